// Fuzz target: the host program's OBJ importer. Checked, in a strict host: a file
// that cannot be imported is refused with a message naming it; a file that can
// gives meshes whose faces have at least three corners, each a vertex of the mesh,
// and the host builds every one of them as it was imported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "input_lines.h"
#include "io/obj_import.h"
#include "io/scene_host.h"

namespace {

using qm::fuzz::Fail;

void CheckFaces(const qm::io::Node& mesh) {
  for (const qm::io::Face& face : mesh.faces) {
    if (face.size() < 3) Fail("a face of \"" + mesh.name + "\" has fewer than three corners");
    for (int corner : face)
      if (corner < 0 || static_cast<std::size_t>(corner) >= mesh.vertices.size())
        Fail("a face of \"" + mesh.name + "\" names vertex " + std::to_string(corner) + " of " +
             std::to_string(mesh.vertices.size()));
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<qm::io::Node> meshes;
  try {
    meshes = qm::io::ParseObj(std::string(qm::fuzz::AsText(data, size)), "fuzz.obj");
  } catch (const qm::io::EObjImportError& error) {
    if (!error.Message().starts_with("fuzz.obj"))
      Fail("the message does not name the file: " + error.Message());
    return 0;
  }
  qm::standin::Control& host = qm::fuzz::Host();
  host.Reset();
  for (const qm::io::Node& mesh : meshes) {
    if (mesh.kind != qm::io::NodeKind::Mesh) Fail("\"" + mesh.name + "\" is not a mesh");
    CheckFaces(mesh);
    tsxSOBJ* built = qm::io::AddNode(host, mesh);
    if (host.Vertices(built).size() != mesh.vertices.size() || host.Faces(built) != mesh.faces)
      Fail("the host did not build \"" + mesh.name + "\" as it was imported");
  }
  qm::fuzz::CheckStrictHost("importing");
  return 0;
}
