// The morph set-up stored in the host's scene, as qmhost's exports and pictures
// read it: the group of twenty channel nulls named "Ch" + channel + "-" + the name
// of the object the channel holds, and the top-level objects those names give.
#pragma once

#include "api/standin_control.h"

#include <string>
#include <vector>

namespace qm::host {

struct SetupChannel {
  int channel = 0; // 0 the original, 1 to 19 the targets
  std::string name;
  tsxSOBJ* object = nullptr; // a top-level mesh
};

struct SetupObjects {
  std::string group;                 // the set-up group's name
  SetupChannel original;             // channel 0
  std::vector<SetupChannel> targets; // the captured targets, by channel
};

// The number of channels of a set-up.
inline constexpr int kSetupChannels = 20;

// The object name that the null of `channel` carries, or "" when the name does not
// start with "Ch" + channel + "-" as a set-up's nulls do.
std::string ChannelObjectName(int channel, const std::string& nullName);

// The first top-level group that holds a set-up (at least twenty children, the first
// named "Ch0-..."), with the objects its channels hold: each a top-level mesh of
// that exact name with the original's vertex count. Channels showing "Unselected" or
// "Unsupported Object" hold none. Throws EHostStepError when there is no set-up, no
// original, or a channel's object is missing or does not fit.
SetupObjects FindSetup(const standin::Control& host);

} // namespace qm::host
