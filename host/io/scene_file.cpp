#include "io/scene_file.h"

#include "io/atomic_file.h"

#include "io/scene_host.h"
#include "io/scene_json.h"
#include "io/scene_writer.h"
#include "io/vertex_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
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
  try {
    Scene scene = ParseSceneJson(ReadTextFile(path), path);
    if (scene.vertexFile) {
      const auto folder = std::filesystem::path(path).parent_path();
      ReadVertexBlocks(scene, (folder / *scene.vertexFile).string(), path);
    }
    CheckBuildable(scene, path);
    BuildSceneReleasingVertices(host, scene);
    return scene;
  } catch (const std::bad_alloc&) {
    // A file too big for the memory there is is a file that cannot be loaded, not a
    // reason to abort the host with the plug-in still loaded.
    throw ESceneFileError(path + ": cannot be loaded: out of memory");
  }
}

// Large meshes go to the vertex file "NAME.vertices" beside the scene file NAME. Both
// are written to temporary files first; the vertex file is renamed into place before
// the scene file that names it.
std::optional<std::string> SaveSceneFile(const standin::Control& host, const std::string& path) {
  const std::string vertexPath = path + ".vertices";
  const std::string vertexTemporary = TemporaryPathFor(vertexPath);
  std::string text;
  bool withVertexFile = false;
  try {
    const Scene scene = ReadSceneWithVertexFile(
        host, vertexTemporary, std::filesystem::path(vertexPath).filename().string(), path);
    withVertexFile = scene.vertexFile.has_value();
    text = WriteSceneJson(scene);
  } catch (const ESceneFileError& error) {
    std::remove(vertexTemporary.c_str());
    if (error.Message().starts_with(path + ": ")) throw;
    throw ESceneFileError(path + ": " + error.Message());
  }
  try {
    WriteAtomically<ESceneFileError>(path, [&](const std::string& temporary) {
      errno = 0;
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      if (!file) throw ESceneFileError(path + ": cannot be written: " + SystemError());
      file << text;
      file.close();
      if (!file) throw ESceneFileError(path + ": cannot be written: " + SystemError());
      // The vertex file takes its place just before the scene file that names it.
      if (withVertexFile && std::rename(vertexTemporary.c_str(), vertexPath.c_str()) != 0)
        throw ESceneFileError(path + ": its vertex file cannot be written: " + SystemError());
    });
  } catch (...) {
    std::remove(vertexTemporary.c_str());
    throw;
  }
  if (!withVertexFile) return std::nullopt;
  return vertexPath;
}

} // namespace qm::io
