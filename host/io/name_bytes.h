// Names as scene files keep them. The host takes any bytes but NUL in a name, and
// JSON holds only Unicode text, so a name that is not UTF-8 is written as its bytes
// in hex ("nameBytes") instead of being refused or changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::io {

// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// "caf\xE9" -> "636166e9", two lower-case hex digits a byte.
std::string HexOfBytes(std::string_view bytes);
// The bytes back; nothing for an odd length or a character that is no hex digit.
std::optional<std::string> BytesOfHex(std::string_view hex);

} // namespace qm::io
