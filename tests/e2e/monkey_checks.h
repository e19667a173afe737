// The invariants of the random-use test: the panel's controls against each other, the
// channel nulls against the captions, and every blend against a second evaluation of
// the weights shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "monkey_watch.h"
#include "standin_control.h"

namespace qm::test {

inline constexpr int kMonkeyChannels = 20;

// The channel rows of the control panel, read from `dump Form1`.
struct PanelView {
  std::array<long, kMonkeyChannels> positions{};
  std::array<std::string, kMonkeyChannels> captions;
  std::array<bool, kMonkeyChannels> delta{};
};

// Reads the rows and checks the controls: every slider within its range, every share
// label the sliders' share, the frame within its range.
std::optional<std::string> CheckControls(const std::string& dump, PanelView& view);

// Every set-up `named` during the step, and `current` (the set-up that the plug-in
// names, when the test knows it) where `mustBeNamed`: child k bears "Ch" k "-" and
// the caption of channel k.
std::optional<std::string> CheckChannelNulls(const PanelView& view,
                                             const std::vector<tsxSOBJ*>& named,
                                             const standin::Control& host, tsxSOBJ* current,
                                             bool mustBeNamed);

// After a step whose last act was a blend (the Update item, or a slider with Auto
// Update): the one drawn object holds, bit for bit, the blend of the captured objects
// with the weights, boxes and tolerance shown, computed apart from the plug-in.
// `checked` says whether every object that takes part could be told by its caption
// (a caption that more than one object has borne cannot).
std::optional<std::string> CheckBlend(const PanelView& view, const SceneWatch& watch,
                                      const standin::Control& host, float deltaTolerance,
                                      bool& checked);

// The delta tolerance after the dialog took `answer` (nothing: Cancel): a whole
// number as the framework reads one, outside 0 to 1000 the default 10; a text that
// is no number leaves it as it was.
float ToleranceAfterAnswer(float current, const std::optional<std::string>& answer);

} // namespace qm::test
