// The engine's module-level state as a module loaded for the first time finds it: no
// channel objects, no animated object, no set-up. Programs that link the plug-in's code
// into their own process (engine tests, fuzz programs) clear it between runs, since
// nothing unloads the module there.
#pragma once

#include "animation/morph_info.h"
#include "morph/channel_set.h"

namespace qm::test {

inline void ResetEngineState() {
  channelobj = {};
  originalvxcount = 0;
  animobj = nullptr;
  morphinfo = nullptr;
  nullobj = {};
}

} // namespace qm::test
