/*
 * Cuts the text at a character boundary within kEchoBytes, escapes backslash and control bytes,
 * and adds the full byte count when anything was cut.
 */
#include "app/echo_text.h"

#include <cstdio>

#include "morph/utf8_cut.h"

namespace qm::host {

std::string EchoText(std::string_view text) {
  const std::string_view kept = CutAtCharacter(text, kEchoBytes);
  std::string echo;
  for (const char c : kept) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      echo += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Four characters and the terminator, e.g. byte 0x0A becomes \x0A.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      echo += escaped;
    } else {
      echo += c;
    }
  }
  if (kept.size() < text.size()) echo += "... (" + std::to_string(text.size()) + " bytes)";
  return echo;
}

} // namespace qm::host
