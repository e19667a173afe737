// Text from the user (a script line, an argument) repeated in an error message: cut
// so that a huge input makes a short line, and with control bytes written out so that
// the message stays one printable line.
#pragma once

#include <string>
#include <string_view>

namespace qm::host {

inline constexpr std::size_t kEchoBytes = 60;

// `text` with backslash and bytes below 0x20 or 0x7F written as \\ and \xNN, cut after
// kEchoBytes bytes of it (at a character boundary) with "... (N bytes)" saying how
// long it was.
std::string EchoText(std::string_view text);

} // namespace qm::host
