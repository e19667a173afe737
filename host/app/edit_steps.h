// The scenario steps that do what a user does in the host's own windows: import a
// mesh file, delete and rename nodes, set the active frame and the frame rate, edit
// a node's location keys as in the keyframe editor, and play the animation. Each
// writes its lines to `out` and throws a qm::Exception when it cannot be done.
#pragma once

#include "api/standin_control.h"
#include "app/script.h"

#include <ostream>

namespace qm::host {

// import FILE: the OBJ file's meshes join the scene's top level (the path is looked
// up from `folder`, as scene files are).
void ImportMeshes(standin::Control& host, const Step& step, const std::string& folder,
                  std::ostream& out);
// delete NAME, rename NAME -> NEW NAME.
void DeleteNode(standin::Control& host, const Step& step, std::ostream& out);
void RenameNode(standin::Control& host, const Step& step, std::ostream& out);
// frame FRAME, frame-rate FPS.
void SetFrame(standin::Control& host, const Step& step, std::ostream& out);
void SetFrameRate(standin::Control& host, const Step& step, std::ostream& out);
// key-put FRAME X Y Z NAME, key-move FROM TO NAME, key-remove FRAME NAME.
void PutKey(standin::Control& host, const Step& step, std::ostream& out);
void MoveKey(standin::Control& host, const Step& step, std::ostream& out);
void RemoveKey(standin::Control& host, const Step& step, std::ostream& out);
// play FRAMES NAME: the active time runs frame by frame over the keyed range (and the
// listed frames), and the mesh is printed as the host shows it at each listed frame.
void Play(standin::Control& host, const Step& step, std::ostream& out);

} // namespace qm::host
