/*
 * Takes a step's argument apart: finite floats, a run of numbers followed by a name, the two sides
 * of " -> ", a word from a fixed list followed by a name, and a comma-separated frame list. The
 * splitters consume a string_view piece by piece. On the first piece that doesn't fit they call
 * Refuse, which throws EStepArgumentError with "expected " plus the form text the caller passes
 * for its message.
 */
#include "app/step_arguments.h"

#include <charconv>
#include <cmath>

namespace qm::host {

namespace {

[[noreturn]] void Refuse(const std::string& form) { throw EStepArgumentError("expected " + form); }

// The next space-separated word of `rest`, which then starts after the space.
std::string_view TakeWord(std::string_view& rest) {
  const std::size_t end = rest.find(' ');
  const std::string_view word = rest.substr(0, end);
  // With no space left, the whole rest is the word and rest becomes empty; two spaces in a row
  // give an empty word, which ParseFloat refuses.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return word;
}

} // namespace

bool ParseFloat(std::string_view text, float& value) {
  if (text.starts_with('+')) return false;
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be the number: "1.5x" stops before the "x" and is refused, as are
  // infinities and NaN. On failure `value` keeps what it held.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

NumbersAndName SplitNumbersAndName(std::string_view argument, std::size_t count,
                                   const std::string& form) {
  NumbersAndName result;
  for (std::size_t i = 0; i < count; ++i) {
    float number = 0;
    if (!ParseFloat(TakeWord(argument), number)) Refuse(form);
    result.numbers.push_back(number);
  }
  // After `count` numbers, the rest, spaces included, is the name: "1 2 3 Left Eye" with count 3
  // gives 1, 2, 3 and "Left Eye". An empty rest is refused.
  if (argument.empty()) Refuse(form);
  result.name = std::string(argument);
  return result;
}

std::pair<std::string, std::string> SplitArrow(std::string_view argument, const std::string& form) {
  const std::size_t arrow = argument.find(" -> ");
  // Both sides must be non-empty: " -> B" and "A -> " are refused. Only the first arrow splits, so
  // "A -> B -> C" gives "A" and "B -> C".
  if (arrow == std::string_view::npos || arrow == 0 || arrow + 4 >= argument.size()) Refuse(form);
  return {std::string(argument.substr(0, arrow)), std::string(argument.substr(arrow + 4))};
}

std::pair<std::string, std::string> SplitWordAndName(std::string_view argument,
                                                     const std::vector<std::string>& words,
                                                     const std::string& form) {
  const std::string word(TakeWord(argument));
  bool known = false;
  for (const std::string& candidate : words)
    known = known || candidate == word;
  // The word must equal one of `words` exactly, and a name must follow it.
  if (!known || argument.empty()) Refuse(form);
  return {word, std::string(argument)};
}

std::vector<int> ParseFrameList(std::string_view text, const std::string& form) {
  std::vector<int> frames;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    int frame = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), frame);
    // Each item must be a whole non-negative int: "0,5,12" gives 0, 5 and 12. Empty text, an empty
    // item ("1,,2" or a trailing comma), "-1" and "1.5" are all refused.
    if (item.empty() || error != std::errc() || end != item.data() + item.size() || frame < 0)
      Refuse(form);
    frames.push_back(frame);
    if (comma == std::string_view::npos) return frames;
    text.remove_prefix(comma + 1);
  }
}

} // namespace qm::host
