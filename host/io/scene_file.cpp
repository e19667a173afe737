#include "io/scene_file.h"

#include "io/scene_host.h"
#include "io/scene_json.h"
#include "io/scene_writer.h"
#include "io/vertex_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::io {

namespace {

std::string SystemError() { return std::strerror(errno); }

} // namespace

std::string ReadTextFile(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored))
    throw ESceneFileError(path + ": cannot be read: it is a folder");
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ESceneFileError(path + ": cannot be read: " + SystemError());
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw ESceneFileError(path + ": cannot be read: " + SystemError());
  return text.str();
}

Scene LoadSceneFile(standin::Control& host, const std::string& path) {
  Scene scene = ParseSceneJson(ReadTextFile(path), path);
  if (scene.vertexFile) {
    const auto folder = std::filesystem::path(path).parent_path();
    ReadVertexBlocks(scene, (folder / *scene.vertexFile).string(), path);
  }
  CheckBuildable(scene, path);
  BuildSceneReleasingVertices(host, scene);
  return scene;
}

namespace {

// Renames `from` over `to`; on failure removes `from` and throws, naming `path`.
void Replace(const std::string& from, const std::string& to, const std::string& path) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  const std::string why = SystemError();
  std::remove(from.c_str());
  throw ESceneFileError(path + ": cannot be written: " + why);
}

} // namespace

// Large meshes go to the vertex file "NAME.vertices" beside the scene file NAME. Both
// are written to temporary files first; the vertex file is renamed into place before
// the scene file that names it.
void SaveSceneFile(const standin::Control& host, const std::string& path) {
  std::string text;
  const std::string vertexName = std::filesystem::path(path).filename().string() + ".vertices";
  const std::string vertexPath = path + ".vertices";
  const std::string vertexTemporary = vertexPath + ".tmp";
  bool withVertexFile = false;
  try {
    const Scene scene = ReadSceneWithVertexFile(host, vertexTemporary, vertexName, path);
    withVertexFile = scene.vertexFile.has_value();
    text = WriteSceneJson(scene);
  } catch (const ESceneFileError& error) {
    std::remove(vertexTemporary.c_str());
    if (error.Message().starts_with(path + ": ")) throw;
    throw ESceneFileError(path + ": " + error.Message());
  }
  const std::string temporary = path + ".tmp";
  {
    errno = 0;
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) {
      const std::string why = SystemError();
      std::remove(vertexTemporary.c_str());
      throw ESceneFileError(path + ": cannot be written: " + why);
    }
    file << text;
    file.close();
    if (!file) {
      const std::string why = SystemError();
      std::remove(temporary.c_str());
      std::remove(vertexTemporary.c_str());
      throw ESceneFileError(path + ": cannot be written: " + why);
    }
  }
  if (withVertexFile) Replace(vertexTemporary, vertexPath, path);
  Replace(temporary, path, path);
}

} // namespace qm::io
