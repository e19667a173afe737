// A control panel for the engine's operations without a window: plain values in place
// of the controls, and a record of what the operations showed. Like the real panel, a
// change of a slider or of the frame does what the panel's handlers do: a frame change
// reads the weights back, and a slider moved while they are read back runs no blend.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "animation/channel_keys.h"
#include "morph/channel_count.h"
#include "platform/exception.h"
#include "scene/scene_panel.h"

namespace qm::test {

class FakePanel final : public scene::ScenePanel {
public:
  FakePanel() {
    captions.fill(kUnselected);
    sliders.fill(0);
    sliders[0] = 100;
    delta.fill(true);
  }

  morph::PanelFlags& Flags() override { return flags; }
  const morph::PanelFlags& Flags() const override { return flags; }
  std::string Caption(int channel) const override { return captions.at(Slot(channel)); }
  void ShowCaptured(int channel, const std::string& name) override {
    captions.at(Slot(channel)) = name;
    sliderEnabled.at(Slot(channel)) = true;
  }
  void EnableSelectButton(int channel) override { buttonEnabled.at(Slot(channel)) = true; }
  int SliderValue(int channel) const override { return sliders.at(Slot(channel)); }
  bool DeltaMode(int channel) const override { return delta.at(Slot(channel)); }
  void ShowAnimatedName(const std::string& name) override { animatedName = name; }

  void SetSliderValue(int channel, int value) override {
    // The original's slider keeps some weight, as the real one does.
    sliders.at(Slot(channel)) = channel == 0 && value < 1 ? 1 : value;
    slidersSetWhileReadingBack += flags.readingback ? 1 : 0;
  }
  std::int32_t CurrentFrame() const override { return frame; }
  std::string FrameText() const override { return std::to_string(frame); }
  std::int32_t FirstFrame() const override { return 0; }
  std::int32_t LastFrame() const override { return 99999; }
  void SetCurrentFrame(std::int32_t value) override {
    const std::int32_t clamped = value < 0 ? 0 : (value > 99999 ? 99999 : value);
    framesSet.push_back(clamped);
    if (clamped == frame) return;
    frame = clamped;
    animation::ShowFrame(*this);
  }
  void ShowKeyIndicator(bool shown) override { keyIndicator = shown; }
  void ShowTimeCode(const std::string& text) override { timeCode = text; }

  void OfferSubstitute(int channel, const std::string& name) override {
    substitutes.emplace_back(channel, name);
  }
  void ShowSetUp(const std::string& infoName) override { setUpShown = infoName; }

  morph::PanelFlags flags;
  std::array<std::string, morph::kChannelCount> captions{};
  std::array<int, morph::kChannelCount> sliders{};
  std::array<bool, morph::kChannelCount> delta{};
  std::array<bool, morph::kChannelCount> sliderEnabled{};
  std::array<bool, morph::kChannelCount> buttonEnabled{};
  std::int32_t frame = 0;
  std::vector<std::int32_t> framesSet;
  int slidersSetWhileReadingBack = 0;
  bool keyIndicator = false;
  std::string timeCode;
  std::string animatedName;
  std::string setUpShown;
  std::vector<std::pair<int, std::string>> substitutes;

private:
  static std::size_t Slot(int channel) {
    if (channel < 0 || channel >= morph::kChannelCount)
      throw Exception("Channel " + std::to_string(channel) + " does not exist");
    return static_cast<std::size_t>(channel);
  }
};

} // namespace qm::test
