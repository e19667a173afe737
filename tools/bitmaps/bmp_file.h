// Windows bitmap files with a 256-colour palette, as resource compilers take them.
#pragma once

#include <cstdint>
#include <vector>

#include "widgets/picture.h"

namespace qm::tools {

// The bytes of an 8-bit BMP file of `picture` (alpha ignored): a 256-entry palette
// of the picture's colours in the order they first appear (the unused entries
// black), rows bottom-up, each padded to four bytes. Raises qm::Exception for a
// picture of more than 256 colours or none at all.
std::vector<std::uint8_t> EightBitBmp(const widgets::Picture& picture);

} // namespace qm::tools
