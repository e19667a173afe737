/*
 * Caps a system error text and trims its tail for use inside the plug-in's messages.
 */
#include "platform/system_text.h"

namespace qm::platform {

std::string TidySystemText(std::string text) {
  if (text.size() > kSystemTextMaxChars) text.resize(kSystemTextMaxChars);
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    // Bytes from 0x80 up count as text, so a trailing UTF-8 character is kept.
    if (c > ' ' && c != '.' && c != 0x7F) break;
    text.pop_back();
  }
  return text;
}

} // namespace qm::platform
