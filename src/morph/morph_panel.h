// What the morph engine needs of the control panel. The panel's controls stay the one
// record of a set-up (a channel is captured while its select button's caption is not
// "Unselected", the sliders hold the weights, the "D" boxes the delta modes); the
// engine reads and writes them through this port while an operation runs and keeps
// nothing of them afterwards. ui/ implements it over the real window, tests over a
// plain fake.
#pragma once

#include <optional>
#include <string>

#include "morph/channel_count.h"
#include "morph/delta_tolerance.h"
#include "shell/tsx_types.h"

namespace qm {

// The caption of the select button of a channel that holds no object.
inline constexpr const char* kUnselected = "Unselected";

namespace morph {

// The panel's flags: plain values that no control shows, started afresh with every
// new panel.
struct PanelFlags {
  bool animbound = false;         // an animated object is bound
  bool loadingsetup = false;      // a stored set-up is being loaded
  bool animatingchannels = false; // Animate From KFE Channels is running
  // The sliders are being set from the keys at the current frame: their changes
  // update the share labels but run no blend, whatever Auto Update says.
  bool readingback = false;
  float deltatolerance = kDefaultDeltaTolerance; // whole number 0 to 1000
  tsxVec3f originlocation{0.0f, 0.0f, 0.0f};     // where a new animated object goes
};

// The text that an operation gives back when it refuses; the caller shows it.
using Refusal = std::optional<std::string>;

class MorphPanel {
public:
  virtual PanelFlags& Flags() = 0;
  virtual const PanelFlags& Flags() const = 0;

  // The caption of channel k's select button. Raises an error for a channel outside
  // 0 to 19.
  virtual std::string Caption(int channel) const = 0;
  // True when channel k holds an object: its caption is not "Unselected".
  bool IsCaptured(int channel) const { return Caption(channel) != kUnselected; }
  // Shows a captured object's name on the channel's select button and makes its
  // slider available.
  virtual void ShowCaptured(int channel, const std::string& name) = 0;
  virtual void EnableSelectButton(int channel) = 0;
  void EnableSelectButtons() {
    for (int k = 0; k < kChannelCount; ++k)
      EnableSelectButton(k);
  }

  // The weight on channel k's slider, and its delta mode (the "D" box).
  virtual int SliderValue(int channel) const = 0;
  virtual bool DeltaMode(int channel) const = 0;

  // Shows the animated object's name.
  virtual void ShowAnimatedName(const std::string& name) = 0;

protected:
  ~MorphPanel() = default;
};

} // namespace morph
} // namespace qm
