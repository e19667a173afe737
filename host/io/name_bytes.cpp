/*
 * Checks whether a name's bytes are well-formed UTF-8 and converts bytes to and from hex; IsUtf8
 * decides whether a name can go into JSON as text, and the hex pair carries any other name and
 * gives it back byte for byte.
 */
#include "io/name_bytes.h"

#include <cstdint>

namespace qm::io {

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The sequence's length, the lead's bits of the code point, and the smallest code
    // point that needs that length (anything less is an overlong form).
    int length = 4;
    // These defaults describe a four-byte sequence and are kept only when the lead is 0xF0 to
    // 0xF7.
    std::uint32_t code = lead & 0x07u;
    std::uint32_t least = 0x10000;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
      least = 0x800;
    } else if ((lead & 0xF8) != 0xF0) {
      return false; // a continuation byte without a lead, or 0xF8 to 0xFF
    }
    // A sequence cut short by the end of the text is refused before any byte past the end is read.
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      // For "\xC3\xA9" the lead leaves 0x03 and the next byte adds 0x29, giving 0xE9, at least
      // 0x80 and accepted; "\xC0\xAF" gives 0x2F, below 0x80, an overlong form.
      code = code << 6 | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string HexOfBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::optional<std::string> BytesOfHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Upper-case digits are read as well, though HexOfBytes writes lower case.
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

} // namespace qm::io
