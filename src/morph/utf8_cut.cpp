#include "morph/utf8_cut.h"

namespace qm {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length that a lead byte announces, 0 for a byte that leads nothing.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

} // namespace

std::string_view DropCutCharacter(std::string_view text) {
  // Walk back over at most three continuation bytes to the lead byte of the last
  // character.
  std::size_t start = text.size();
  std::size_t back = 0;
  while (start > 0 && back < 3 && IsContinuation(static_cast<unsigned char>(text[start - 1]))) {
    --start;
    ++back;
  }
  if (start == 0) return text;
  const std::size_t lead = start - 1;
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[lead]));
  // A sequence that needs more bytes than are left was cut short: drop it whole.
  if (length > 0 && lead + length > text.size()) return text.substr(0, lead);
  return text;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  return DropCutCharacter(text.substr(0, maxBytes));
}

} // namespace qm
