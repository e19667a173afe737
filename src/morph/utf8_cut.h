// Cutting text to a number of bytes without splitting a UTF-8 character: the host
// takes names of a fixed number of bytes, and half a character left at the end
// makes a name that no text file can hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

// The longest prefix of `text` of at most `maxBytes` bytes that does not end inside
// a UTF-8 sequence. Bytes that are no UTF-8 at all are left as they are: only a
// sequence that the cut itself would break is dropped whole.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

// `text` without a UTF-8 sequence that its end cuts short (for text that someone else
// has already cut at a byte count).
std::string_view DropCutCharacter(std::string_view text);

} // namespace qm
