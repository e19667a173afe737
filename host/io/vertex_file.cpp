#include "io/vertex_file.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace qm::io {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the vertex file is little-endian, as the floats are written as they lie");
static_assert(sizeof(Vec3) == 12, "a vertex is three floats with no padding");

constexpr char kMagic[4] = {'Q', 'M', 'V', 'B'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 16;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void EachMesh(std::vector<Node>& nodes, const std::function<void(Node&)>& visit) {
  for (Node& node : nodes) {
    if (node.kind == NodeKind::Mesh) visit(node);
    EachMesh(node.children, visit);
  }
}

std::string SystemError() { return std::strerror(errno); }

} // namespace

bool MoveVerticesToFile(Scene& scene, const std::string& path, const std::string& sceneFile) {
  std::uint64_t total = 0;
  EachMesh(scene.nodes, [&](Node& node) {
    if (node.vertices.size() >= kVerticesForABlock) total += node.vertices.size();
  });
  if (total == 0) return false;

  errno = 0;
  File file(std::fopen(path.c_str(), "wb"), &std::fclose);
  auto fail = [&](const std::string& why) {
    throw ESceneFileError(sceneFile + ": its vertex file cannot be written: " + why);
  };
  if (!file) fail(SystemError());
  char header[kHeaderSize];
  std::memcpy(header, kMagic, 4);
  std::memcpy(header + 4, &kVersion, 4);
  std::memcpy(header + 8, &total, 8);
  if (std::fwrite(header, 1, kHeaderSize, file.get()) != kHeaderSize) fail(SystemError());

  std::uint64_t next = 0;
  EachMesh(scene.nodes, [&](Node& node) {
    if (node.vertices.size() < kVerticesForABlock) return;
    const std::size_t count = node.vertices.size();
    if (std::fwrite(node.vertices.data(), sizeof(Vec3), count, file.get()) != count)
      fail(SystemError());
    node.block = VertexBlock{next, count};
    next += count;
    std::vector<Vec3>().swap(node.vertices); // written: free them now
  });
  if (std::fflush(file.get()) != 0) fail(SystemError());
  return true;
}

void ReadVertexBlocks(Scene& scene, const std::string& path, const std::string& sceneFile) {
  const std::string named = sceneFile + ": vertex file " + path;
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw ESceneFileError(named + ": cannot be read: " + SystemError());
  char header[kHeaderSize];
  std::uint32_t version = 0;
  std::uint64_t total = 0;
  if (std::fread(header, 1, kHeaderSize, file.get()) != kHeaderSize ||
      std::memcmp(header, kMagic, 4) != 0)
    throw ESceneFileError(named + ": not a vertex file (it must start with \"QMVB\")");
  std::memcpy(&version, header + 4, 4);
  std::memcpy(&total, header + 8, 8);
  if (version != kVersion)
    throw ESceneFileError(named + ": version " + std::to_string(version) +
                          ", but only version 1 can be read");
  if (std::fseek(file.get(), 0, SEEK_END) != 0)
    throw ESceneFileError(named + ": cannot be read: " + SystemError());
  const long size = std::ftell(file.get());
  if (size < 0 || total > (static_cast<std::uint64_t>(size) - kHeaderSize) / sizeof(Vec3) ||
      static_cast<std::uint64_t>(size) != kHeaderSize + total * sizeof(Vec3))
    throw ESceneFileError(named + ": its length does not match the " + std::to_string(total) +
                          " vertices its header announces");

  EachMesh(scene.nodes, [&](Node& node) {
    if (!node.block) return;
    const VertexBlock block = *node.block;
    if (block.first > total || block.count > total - block.first)
      throw ESceneFileError(named + ": holds " + std::to_string(total) +
                            " vertices, too few for the block of mesh \"" + node.name + "\"");
    node.vertices.resize(block.count);
    const auto offset = static_cast<long>(kHeaderSize + block.first * sizeof(Vec3));
    if (std::fseek(file.get(), offset, SEEK_SET) != 0 ||
        std::fread(node.vertices.data(), sizeof(Vec3), block.count, file.get()) != block.count)
      throw ESceneFileError(named + ": cannot be read: " + SystemError());
    node.block.reset();
  });
  scene.vertexFile.reset();
}

} // namespace qm::io
