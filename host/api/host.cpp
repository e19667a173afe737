#include "api/host.h"

namespace qm::standin {

void Host::Reset() {
  scene.Reset();
  frames.Reset();
  timeline = Timeline{};
  log.Clear();
  faults.Clear();
  // Breaches already counted stay counted: a reset must not hide them.
  strict.on = true;
  apiReleased = false;
  sceneDrawCount = 0;
}

void Host::SetActiveTime(float time) {
  timeline.activeTime = time;
  scene.ForEachLive([time](Node& node) {
    if (const auto location = EvaluateLocation(node.script.locationKeys, time)) {
      node.location = *location;
    }
  });
}

Host& TheHost() {
  static Host host;
  return host;
}

namespace {

tsxHWND lentWindow = nullptr;

} // namespace

tsxHWND MainViewWindow() {
  if (lentWindow) return lentWindow;
  // The address of an object of our own: stable, unique in the process, and
  // harmless should anyone look at it.
  static const char window = 0;
  return const_cast<char*>(&window);
}

void LendMainViewWindow(tsxHWND window) { lentWindow = window; }

} // namespace qm::standin
