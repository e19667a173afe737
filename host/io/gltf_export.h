// glTF 2.0 binary files (.glb) of meshes with morph targets, written through
// tinygltf, in the two encodings that qmhost exports (docs/export.md):
//
// - a morph set-up: the original as the base mesh and each captured target as a
//   named morph target, for use in engines;
// - a recorded animation: the animated object's vertex keys as the base mesh, one
//   morph target per keyed frame and a weights animation that gives the recorded
//   mesh at every keyed frame and the host's linear interpolation between them.
//
// Polygons become triangles (fans) and normals are computed. A file is written
// beside its destination first and renamed over it when complete, so that a failed
// export never leaves half a file nor spoils one that was there.
#pragma once

#include "io/scene_description.h"

#include <string>
#include <vector>

namespace qm::io {

// What cannot be exported, or a file that cannot be written; the message names the
// file and what is wrong.
QM_DECLARE_EXCEPTION(EExportError, Exception);

struct ExportMesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Face> faces;
};

// A shape of the base mesh: the same vertices, moved.
struct MorphShape {
  std::string name;
  std::vector<Vec3> vertices;
};

// The mesh at one keyed frame of a recording.
struct RecordedFrame {
  float frame = 0;
  std::vector<Vec3> vertices;
};

// The set-up: `base` with `targets` as morph targets named in the mesh's
// extras.targetNames, every weight 0. Each target needs the base's vertex count.
void ExportSetupGlb(const ExportMesh& base, const std::vector<MorphShape>& targets,
                    const std::string& path);

// The recording: `base` with one morph target per frame (the frame's vertices less
// the base's) and an animation of the weights, one key per frame at frame /
// frameRate seconds, linear, weight 1 for the frame's own target and 0 for the
// others. Frames must be ascending, distinct, 0 or more, with the base's vertex
// count; there must be at least one.
void ExportAnimationGlb(const ExportMesh& base, const std::vector<RecordedFrame>& frames,
                        float frameRate, const std::string& path);

} // namespace qm::io
