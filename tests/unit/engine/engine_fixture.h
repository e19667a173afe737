// The engine's operations in this process, against the default stand-in host bound
// through the plug-in's own binder and a FakePanel: no window, no widget. Module state
// (the channels' objects, the animated object, the set-up) starts empty in every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/channel_nulls.h"
#include "animation/morph_info.h"
#include "engine_state.h"
#include "fake_panel.h"
#include "loaded_library.h"
#include "morph/channel_set.h"
#include "shell/host_api.h"
#include "standin_control.h"

namespace qm::test {

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    host_ = library_.Function<standin::ControlEntry>(standin::kControlEntryName)();
    host_->Reset();
    ASSERT_GE(LoadHostApi(), kApiLevel310);
    ResetModuleState();
  }
  void TearDown() override {
    ResetModuleState();
    ReleaseHostApi();
  }
  static void ResetModuleState() { ResetEngineState(); }

  // A new host, empty module state and a new panel, for the next case of a table.
  void StartAfresh() {
    host_->Reset();
    ResetModuleState();
    panel_ = FakePanel();
  }
  standin::Control& Host() { return *host_; }
  tsxSOBJ* Mesh(const std::string& name, const std::vector<tsxVec3f>& vertices) {
    tsxSOBJ* mesh = host_->CreatePolyhedron(name, vertices);
    host_->AddToScene(mesh);
    return mesh;
  }
  // Selects the object in the host and captures it into the channel, as a select
  // button's press does.
  morph::CaptureResult Capture(int channel, tsxSOBJ* object) {
    host_->Select(object);
    return animation::CaptureIntoChannel(panel_, channel);
  }
  bool Called(const std::string& function) const {
    for (const auto& call : host_->Calls())
      if (call.function == function) return true;
    return false;
  }

  LoadedLibrary library_{QM_STANDIN_DEFAULT_HOST};
  standin::Control* host_ = nullptr;
  FakePanel panel_;
};

} // namespace qm::test
