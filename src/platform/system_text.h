// The system's text for an error code, tidied as the plug-in's messages show it.
#pragma once

#include <cstddef>
#include <string>

namespace qm::platform {

// At most this many characters of the system's text are shown.
inline constexpr std::size_t kSystemTextMaxChars = 256;

// `text` cut to kSystemTextMaxChars characters, then with trailing blanks, control
// characters and full stops removed ("Module not found.\r\n" -> "Module not found").
std::string TidySystemText(std::string text);

} // namespace qm::platform
