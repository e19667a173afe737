// The engine's view of the control panel: each read and write goes straight to the
// panel's controls, so the engine sees them as they stand and keeps nothing of them.
#pragma once

#include <string>

#include "scene/scene_panel.h"

namespace qm {

class TForm1;

namespace ui {

class PanelPort final : public scene::ScenePanel {
public:
  explicit PanelPort(TForm1& panel) : panel_(panel) {}

  morph::PanelFlags& Flags() override;
  const morph::PanelFlags& Flags() const override;
  std::string Caption(int channel) const override;
  void ShowCaptured(int channel, const std::string& name) override;
  void EnableSelectButton(int channel) override;
  int SliderValue(int channel) const override;
  bool DeltaMode(int channel) const override;
  void ShowAnimatedName(const std::string& name) override;

  void SetSliderValue(int channel, int value) override;
  std::int32_t CurrentFrame() const override;
  std::string FrameText() const override;
  std::int32_t FirstFrame() const override;
  std::int32_t LastFrame() const override;
  void SetCurrentFrame(std::int32_t frame) override;
  void ShowKeyIndicator(bool shown) override;
  void ShowTimeCode(const std::string& text) override;

  void OfferSubstitute(int channel, const std::string& name) override;
  void ShowSetUp(const std::string& infoName) override;

private:
  TForm1& panel_;
};

// Runs an engine operation on a port over the panel and gives back its answer: the
// whole of a handler that only hands the operation the panel.
template <class Operation> auto RunOn(TForm1& panel, Operation operation) {
  PanelPort port(panel);
  return operation(port);
}

} // namespace ui
} // namespace qm
