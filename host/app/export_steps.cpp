#include "app/export_steps.h"

#include "app/host_steps.h"
#include "app/setup_objects.h"
#include "io/gltf_export.h"
#include "io/number_text.h"

namespace qm::host {

namespace {

// The mesh's name, plain vertices and faces as it stands now, which serve as the base shape for
// both exports.
io::ExportMesh MeshOf(const standin::Control& host, tsxSOBJ* mesh) {
  return {host.Name(mesh), PlainVertices(host.Vertices(mesh)), host.Faces(mesh)};
}

} // namespace

void ExportAnimation(const standin::Control& host, const Step& step, std::ostream& out) {
  tsxSOBJ* mesh = FindMesh(host, step.name);
  std::vector<io::RecordedFrame> frames;
  // VertexKeyFrames gives each key time once, in ascending order, so duplicate keys make a single
  // frame.
  for (float time : VertexKeyFrames(host, mesh))
    frames.push_back({time, PlainVertices(host.AnimatedVertices(mesh, time))});
  // Writes to step.other, while export-setup writes to step.argument.
  io::ExportAnimationGlb(MeshOf(host, mesh), frames, host.FrameRate(), step.other);
  out << "export-animation " << step.argument << ": "
      << CountText(frames.size(), "keyed frame", "keyed frames") << " at "
      << io::FloatText(host.FrameRate()) << " frames a second\n";
}

void ExportSetup(const standin::Control& host, const Step& step, std::ostream& out) {
  const SetupObjects setup = FindSetup(host);
  std::vector<io::MorphShape> targets;
  for (const SetupChannel& target : setup.targets)
    targets.push_back({target.name, PlainVertices(host.Vertices(target.object))});
  io::ExportSetupGlb(MeshOf(host, setup.original.object), targets, step.argument);
  out << "export-setup " << step.argument << ": " << setup.original.name << " and "
      << CountText(targets.size(), "target", "targets") << "\n";
  for (const SetupChannel& target : setup.targets)
    out << "  channel " << target.channel << ": " << target.name << "\n";
}

} // namespace qm::host
