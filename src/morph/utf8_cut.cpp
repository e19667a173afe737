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

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Walk back from the cut over at most three continuation bytes to the lead byte
  // of the character the cut falls in.
  std::size_t start = maxBytes;
  std::size_t back = 0;
  while (start > 0 && back < 3 && IsContinuation(static_cast<unsigned char>(text[start - 1]))) {
    --start;
    ++back;
  }
  if (start == 0) return text.substr(0, maxBytes);
  const std::size_t lead = start - 1;
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[lead]));
  // A sequence that ends before the cut is whole; one that runs past it is dropped.
  if (length > 0 && lead + length > maxBytes) return text.substr(0, lead);
  return text.substr(0, maxBytes);
}

} // namespace qm
