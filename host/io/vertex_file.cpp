/*
 * Moves the vertices of large meshes between a scene and a side file of raw floats. On saving, a
 * sink handed to ReadScene writes each large mesh as it arrives and returns its block, while the
 * header goes out first with a count of 0 and is rewritten with the real count at the end. On
 * loading, the header and file length are checked, then each mesh's block is read back into its
 * vertices and every block reference is dropped.
 */
#include "io/vertex_file.h"

#include "io/scene_host.h"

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

// Visits meshes depth first, parents before children, and descends into every node's children
// whatever its kind.
void EachMesh(std::vector<Node>& nodes, const std::function<void(Node&)>& visit) {
  for (Node& node : nodes) {
    if (node.kind == NodeKind::Mesh) visit(node);
    EachMesh(node.children, visit);
  }
}

std::string SystemError() { return std::strerror(errno); }

} // namespace

Scene ReadSceneWithVertexFile(const standin::Control& host, const std::string& path,
                              const std::string& vertexFileName, const std::string& sceneFile) {
  File file(nullptr, &std::fclose);
  std::uint64_t total = 0;
  auto fail = [&](const std::string& why) {
    throw ESceneFileError(sceneFile + ": its vertex file cannot be written: " + why);
  };
  // Called twice: once on opening, with a count of 0, and once after the last block with the final
  // count.
  auto writeHeader = [&] {
    char header[kHeaderSize];
    std::memcpy(header, kMagic, 4);
    std::memcpy(header + 4, &kVersion, 4);
    std::memcpy(header + 8, &total, 8);
    if (std::fseek(file.get(), 0, SEEK_SET) != 0 ||
        std::fwrite(header, 1, kHeaderSize, file.get()) != kHeaderSize)
      fail(SystemError());
  };
  const VertexSink sink = [&](const std::vector<tsxVec3f>& vertices) -> std::optional<VertexBlock> {
    // Small meshes get no block and so keep their vertices in the scene file.
    if (vertices.size() < kVerticesForABlock) return std::nullopt;
    // The file is made only for the first large mesh, so a scene without one leaves no file
    // behind.
    if (!file) {
      errno = 0;
      file.reset(std::fopen(path.c_str(), "wb"));
      if (!file) fail(SystemError());
      writeHeader(); // the count follows once every block is written
    }
    static_assert(sizeof(tsxVec3f) == sizeof(Vec3));
    if (std::fwrite(vertices.data(), sizeof(tsxVec3f), vertices.size(), file.get()) !=
        vertices.size())
      fail(SystemError());
    // Blocks lie end to end: meshes of 70000 and then 100000 vertices get {0, 70000} and {70000,
    // 100000}, and total ends at 170000.
    const VertexBlock block{total, vertices.size()};
    total += vertices.size();
    return block;
  };
  Scene scene = ReadScene(host, sink);
  if (file) {
    writeHeader();
    if (std::fflush(file.get()) != 0) fail(SystemError());
    scene.vertexFile = vertexFileName;
  }
  return scene;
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
  // The first test bounds total before it is multiplied, so total * 12 cannot wrap; then the
  // length must be exact, e.g. 40 bytes for 2 vertices.
  if (size < 0 || total > (static_cast<std::uint64_t>(size) - kHeaderSize) / sizeof(Vec3) ||
      static_cast<std::uint64_t>(size) != kHeaderSize + total * sizeof(Vec3))
    throw ESceneFileError(named + ": its length does not match the " + std::to_string(total) +
                          " vertices its header announces");

  EachMesh(scene.nodes, [&](Node& node) {
    if (!node.block) return;
    const VertexBlock block = *node.block;
    // Written as two tests so first + count never overflows; a block ending exactly at total is
    // accepted.
    if (block.first > total || block.count > total - block.first)
      throw ESceneFileError(named + ": holds " + std::to_string(total) +
                            " vertices, too few for the block of mesh \"" + node.name + "\"");
    node.vertices.resize(block.count);
    const auto offset = static_cast<long>(kHeaderSize + block.first * sizeof(Vec3));
    if (std::fseek(file.get(), offset, SEEK_SET) != 0 ||
        std::fread(node.vertices.data(), sizeof(Vec3), block.count, file.get()) != block.count)
      throw ESceneFileError(named + ": cannot be read: " + SystemError());
    // Clearing each block and, after the walk, the scene's vertex file leaves a scene that holds
    // all its vertices inline.
    node.block.reset();
  });
  scene.vertexFile.reset();
}

} // namespace qm::io
