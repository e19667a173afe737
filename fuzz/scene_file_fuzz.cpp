// Fuzz target: the stand-in host's scene files, the JSON text and the binary vertex
// file beside it. The input up to the first "QMVB" is the scene file; from there on,
// when it is there, it is the vertex file "fuzz.vertices" (which the scene names as
// "vertexFile"). Checked, in a strict host:
// - a file that cannot be loaded is refused with a message naming it, and the scene
//   the host held (one mesh) is left exactly as it was;
// - a file that loads can be saved, and the saved file loads and saves again to the
//   same text: nothing that a scene file brought in is lost or changed by a save.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "fuzz_check.h"
#include "input_lines.h"
#include "io/scene_file.h"
#include "io/scene_host.h"
#include "io/scene_writer.h"

namespace {

using qm::fuzz::Fail;
using qm::fuzz::Host;

// A folder of this process's own for the files, removed when the program ends (kept
// alive until then, as the removal runs after static objects are destroyed).
const std::filesystem::path& Folder() {
  static const std::filesystem::path* const folder = [] {
    auto* path =
        new std::filesystem::path(std::filesystem::temp_directory_path() /
                                  ("qm-fuzz-scene-" + std::to_string(static_cast<long>(getpid()))));
    std::filesystem::create_directories(*path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return path;
  }();
  return *folder;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) Fail("cannot write " + path.string());
}

std::string SceneText() { return qm::io::WriteSceneJson(qm::io::ReadScene(Host())); }

// Saves the host's scene to `path` and returns the file's text.
std::string Save(const std::string& path) {
  try {
    qm::io::SaveSceneFile(Host(), path);
  } catch (const qm::io::ESceneFileError& error) {
    Fail("a scene that loaded cannot be saved: " + error.Message());
  }
  return qm::io::ReadTextFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qm::fuzz::AsText(data, size);
  const std::size_t split = input.find("QMVB");
  const std::string scenePath = (Folder() / "fuzz.json").string();
  const std::filesystem::path vertexPath = Folder() / "fuzz.vertices";
  Write(scenePath, input.substr(0, split));
  std::filesystem::remove(vertexPath);
  if (split != std::string_view::npos) Write(vertexPath, input.substr(split));

  Host().Reset();
  qm::standin::Control& host = Host();
  host.AddToScene(host.CreatePolyhedron("Kept", {{1, 2, 3}, {4, 5, 6}}));
  const std::string before = SceneText();
  try {
    qm::io::LoadSceneFile(host, scenePath);
  } catch (const qm::io::ESceneFileError& error) {
    if (!error.Message().starts_with(scenePath + ": "))
      Fail("the message does not name the file: " + error.Message());
    if (SceneText() != before) Fail("a refused file changed the scene: " + error.Message());
    qm::fuzz::CheckStrictHost("a refused file");
    return 0;
  }
  qm::fuzz::CheckStrictHost("loading");
  // Saved twice under one name, so that both texts name the same vertex file.
  const std::string savedPath = (Folder() / "saved.json").string();
  const std::string saved = Save(savedPath);
  qm::io::LoadSceneFile(host, savedPath);
  if (Save(savedPath) != saved) Fail("a saved scene loads back differently:\n" + saved);
  std::filesystem::remove(savedPath);
  std::filesystem::remove(savedPath + ".vertices");
  return 0;
}
