// The real module, loaded by path into this process beside a stand-in host, as a
// host application loads it: registration, the level check, load errors, and errors
// raised again across the module's boundary.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "loaded_library.h"
#include "standin_control.h"
#include "stderr_capture.h"

namespace qm {
namespace {

using test::LoadedLibrary;
using Block = std::array<unsigned char, 100>;

std::string HostPath(const std::string& variant) {
  // "default" selects the configured host; any other variant is a tsxapi.dll in its own directory
  // under the hosts directory.
  if (variant == "default") return QM_STANDIN_DEFAULT_HOST;
  return std::string(QM_STANDIN_HOSTS_DIR) + "/" + variant + "/tsxapi.dll";
}

// The plug-in module with its four entry points.
struct Module {
  // Members are initialized in declaration order, so the library is loaded before the four entry
  // points are looked up in it.
  LoadedLibrary library{QM_MODULE_PATH};
  int (*getData)(void*, int) = library.Function<int (*)(void*, int)>("tsxGetData");
  int (*leftClick)() = library.Function<int (*)()>("tsxOnLeftClick");
  void (*rightClick)() = library.Function<void (*)()>("tsxOnRightClick");
  void (*deactivate)() = library.Function<void (*)()>("tsxDeactivate");
};

// A uniform fill shows afterwards which bytes registration wrote and which it left untouched.
Block Pattern() {
  Block block;
  block.fill(0xC3);
  return block;
}

// The expected block after registration: two texts copied with their terminators at offsets 0 and
// 32, and four bytes at the end; every other byte keeps the fill.
Block Registered() {
  Block block = Pattern();
  std::memcpy(block.data(), "Quillmere", 10);
  std::memcpy(block.data() + 32, "Ardwynne", 9);
  block[96] = 2;
  block[97] = 0;
  block[98] = 2;
  block[99] = 0;
  return block;
}

// The CR and LF escapes appear as literal backslash sequences, because the headless box writes the
// report on a single line.
std::string Report(const std::string& type, const std::string& text) {
  // As the headless message box writes it: one line, CR and LF escaped.
  return "Unhandled exception in \"\" tSX plugin.\\r\\nThe exception is classified as: "
         "\\r\\n\\r\\n" +
         type + " : " + text;
}

class ModuleRegistration : public ::testing::Test {
protected:
  void UseHost(const std::string& variant) {
    // The old host is released before the next one is loaded, so each variant is the only
    // tsxapi.dll in the process.
    host_.reset();
    host_ = std::make_unique<LoadedLibrary>(HostPath(variant));
    control_ = host_->Function<standin::ControlEntry>(standin::kControlEntryName)();
    control_->SetCallLogging(true); // the tests read what the host was asked
    control_->Reset();
  }
  // The number of times the module asked the host for its version, counted from the call log.
  int AskedVersion() const {
    int asked = 0;
    for (const auto& call : control_->Calls())
      asked += call.function == "tsxGetTsVersionNbrs";
    return asked;
  }

  std::unique_ptr<LoadedLibrary> host_;
  standin::Control* control_ = nullptr;
  // Captures what the module writes to stderr for the whole test.
  test::StderrCapture stderr_;
};

TEST_F(ModuleRegistration, GoodHostGetsTheBlockTwiceAlikeWithAFreshBindingEachTime) {
  UseHost("default");
  Module module;
  Block first = Pattern(), second = Pattern();
  EXPECT_EQ(module.getData(first.data(), 0), 0);
  EXPECT_EQ(module.getData(second.data(), 0), 0);
  EXPECT_EQ(first, Registered());
  EXPECT_EQ(second, Registered());
  // Two registrations mean two version queries: the module binds afresh for each call instead of
  // reusing the first binding.
  EXPECT_EQ(AskedVersion(), 2);
  EXPECT_TRUE(stderr_.Messages().empty());
}

TEST_F(ModuleRegistration, AcceptedHostsByVersionAndExports) {
  for (const char* variant : {"v310", "v420-no-saveas", "v500", "default"}) {
    UseHost(variant);
    Module module;
    Block block = Pattern();
    EXPECT_EQ(module.getData(block.data(), 0), 0) << variant;
    EXPECT_EQ(block, Registered()) << variant;
  }
  EXPECT_TRUE(stderr_.Messages().empty());
}

TEST_F(ModuleRegistration, OldHostsGetTheVersionMessageAndAnUntouchedBlock) {
  struct Case {
    const char* variant;
    const char* installed;
  };
  // The installed version is given as the message formats it, with a leading space.
  const Case cases[] = {{"v300", " 3.00"}, {"v305", " 3.00"}, {"no-version", " 0.00"}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    UseHost(c.variant);
    Module module;
    Block block = Pattern();
    EXPECT_EQ(module.getData(block.data(), 0), -1) << c.variant;
    EXPECT_EQ(block, Pattern()) << c.variant;
    expected.push_back(std::string("This Plugin requires trueSpace version  3.10, but version ") +
                       c.installed + " is installed.");
    // The module let go of the library: once the host drops it, it is gone.
    host_.reset();
    // Once the test drops the host, the library must be gone, which holds only if the module
    // released its own hold after refusing.
    EXPECT_FALSE(test::IsLoaded("tsxapi.dll")) << c.variant;
  }
  EXPECT_EQ(stderr_.Messages(), expected);
}

TEST_F(ModuleRegistration, MissingLibraryIsReportedWithTheSystemsText) {
  // No UseHost here, so no host library can be found.
  ASSERT_FALSE(test::IsLoaded("tsxapi.dll"));
  Module module;
  Block block = Pattern();
  EXPECT_EQ(module.getData(block.data(), 0), -1);
  EXPECT_EQ(block, Pattern());
  EXPECT_EQ(stderr_.Messages(),
            std::vector<std::string>{Report(
                "Exception", "Error 2 initializing tSX API in Plugin: tsxapi.dll: cannot open "
                             "shared object file: No such file or directory")});
}

TEST_F(ModuleRegistration, ErrorsInClicksAreReportedThenRaisedTowardsTheHost) {
  Module module;
  // The click fails because no host has registered the plug-in. The error is reported to stderr
  // and then thrown on to the caller.
  EXPECT_THROW(module.leftClick(), std::exception);
  EXPECT_EQ(
      stderr_.Messages(),
      std::vector<std::string>{Report(
          "Exception", "The host API is not loaded: the host has not registered the plug-in")});
  // The right click and deactivation are called unregistered too; the test fails if either throws.
  module.rightClick();
  module.deactivate();
}

TEST_F(ModuleRegistration, UnloadingReleasesTheModuleAndItsHold) {
  UseHost("default");
  {
    Module module;
    Block block = Pattern();
    ASSERT_EQ(module.getData(block.data(), 0), 0);
    // Unloading is checked inside the scope, before the Module and its library handle are
    // destroyed.
    EXPECT_TRUE(module.library.Unload()) << "the module must be able to leave the process";
  }
  host_.reset();
  // With the module unloaded and the host dropped, tsxapi.dll must no longer be loaded.
  EXPECT_FALSE(test::IsLoaded("tsxapi.dll")) << "the module released the API at detach";
}

} // namespace
} // namespace qm
