// A PNG of a window as it is on the screen, for a person to look at.
#pragma once

#include <windows.h>

#include <string>

namespace qm::native_test {

// Brings the window to the front, lets it paint, and writes what the screen shows
// of its outer rectangle to `path`. False when the picture could not be taken.
bool SaveWindowPicture(HWND window, const std::string& path);

} // namespace qm::native_test
