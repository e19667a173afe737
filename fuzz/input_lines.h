// Fuzz inputs that are read as lines of text, so that the committed corpora can be
// written and read by hand and a failing input read as the steps it took.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::fuzz {

// The input's bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view{}
                   : std::string_view(reinterpret_cast<const char*>(data), size);
}

// The lines of `text` (split at LF, a final CR kept), at most `limit` of them: a
// target's work grows with its steps, and a fuzzer gains nothing from inputs that
// time out.
inline std::vector<std::string> InputLines(std::string_view text, std::size_t limit) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < limit) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// `text` up to its first NUL: what a host or a C caller can pass of it.
inline std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

} // namespace qm::fuzz
