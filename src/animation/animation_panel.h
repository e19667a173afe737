// What the channel animation needs of the control panel beyond the morph engine's
// reads: the sliders written back, the frame field, the key indicator and the time
// code. Like the morph engine's port, a view of the controls while an operation runs.
#pragma once

#include <cstdint>
#include <string>

#include "morph/morph_panel.h"

namespace qm::animation {

class AnimationPanel : public morph::MorphPanel {
public:
  // Moves channel k's slider; its change updates the share labels and, unless the
  // weights are being read back, runs the blend under Auto Update.
  virtual void SetSliderValue(int channel, int value) = 0;

  // The frame field: its value as typed (brought into its range only when the field
  // is left), its text, its range. Setting it clamps into the range; a change of the
  // value shows the time code and reads the weights back (ShowFrame), setting the
  // value it holds runs nothing.
  virtual std::int32_t CurrentFrame() const = 0;
  virtual std::string FrameText() const = 0;
  virtual std::int32_t FirstFrame() const = 0;
  virtual std::int32_t LastFrame() const = 0;
  virtual void SetCurrentFrame(std::int32_t frame) = 0;

  virtual void ShowKeyIndicator(bool shown) = 0;
  virtual void ShowTimeCode(const std::string& text) = 0;

protected:
  ~AnimationPanel() = default;
};

} // namespace qm::animation
