#include "morph/object_name.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "morph/utf8_cut.h"
#include "shell/host_api.h"

namespace qm {
namespace {

constexpr int kNameBufferSize = 255;

} // namespace

std::string GetName(tsxSOBJ* node) {
  if (!node || tsxIsGNode(node) != 1) return kUnsupportedObject;
  std::array<char, kNameBufferSize> buffer{};
  const int stored = tsxGNodeGetName(node, buffer.data(), kNameBufferSize);
  // The host may report more than fits (or less than nothing); the terminator goes
  // inside the buffer in any case.
  const int end = std::clamp(stored, 0, kNameBufferSize - 1);
  buffer[static_cast<std::size_t>(end)] = 0;
  // The host cuts a long name at a byte count, which may fall inside a character.
  const std::string_view name(buffer.data());
  return std::string(end == kNameBufferSize - 1 ? DropCutCharacter(name) : name);
}

void SetName(tsxSOBJ* node, const std::string& name) {
  if (!node) return;
  std::array<char, kNameBufferSize> buffer{};
  // Half a character at the end would leave a name that no text file can hold.
  const std::string_view kept = CutAtCharacter(name, kNameBufferSize - 1);
  std::memcpy(buffer.data(), kept.data(), kept.size());
  tsxGNodeSetName(node, buffer.data());
}

} // namespace qm
