// What set-up loading and object lookup need of the control panel beyond the channel
// animation's reads: offering a substitute for a missing object, and making the
// set-up's controls available once there is a set-up.
#pragma once

#include <string>

#include "animation/animation_panel.h"

namespace qm::scene {

class ScenePanel : public animation::AnimationPanel {
public:
  // Opens the substitute dialog for channel k, whose stored object `name` is not in
  // the scene; the user's choice there captures into the channel later.
  virtual void OfferSubstitute(int channel, const std::string& name) = 0;
  // Shows the morph information object's name and makes available what needs a
  // set-up: Update, the record button, the transport group, the frame field, the
  // unset button, page 2, "Update Info In KFE" and "Animate From KFE Channels".
  virtual void ShowSetUp(const std::string& infoName) = 0;

protected:
  ~ScenePanel() = default;
};

} // namespace qm::scene
