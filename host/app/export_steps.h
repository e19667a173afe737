// The scenario steps that export glTF files (docs/export.md): the recorded
// animation of a mesh, and the morph set-up stored in the scene.
#pragma once

#include "api/standin_control.h"
#include "app/script.h"

#include <ostream>

namespace qm::host {

// export-animation NAME -> FILE.glb: the mesh's vertex keys as morph targets and a
// weights animation. The file is taken from the working folder.
void ExportAnimation(const standin::Control& host, const Step& step, std::ostream& out);

// export-setup FILE.glb: the set-up's original with its captured targets.
void ExportSetup(const standin::Control& host, const Step& step, std::ostream& out);

} // namespace qm::host
