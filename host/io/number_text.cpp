/*
 * Writes floats as text and keeps values that are not finite by name or by their exact bits, so a
 * NaN's sign and payload survive a save and load; each text NonFiniteText writes,
 * NonFiniteFromText reads back to the same bits.
 */
#include "io/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace qm::io {

std::string FloatText(float value) {
  // Shortest round-trip form; 32 characters hold any float's.
  std::array<char, 32> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // result.ptr marks the end of the written characters; the buffer holds no terminating NUL.
  return std::string(buffer.data(), result.ptr);
}

namespace {

constexpr std::uint32_t kQuietNaN = 0x7FC00000u;
constexpr std::uint32_t kSignBit = 0x80000000u;

} // namespace

std::string NonFiniteText(float value) {
  // An infinity's sign is taken from its value; only NaNs reach the bit tests below.
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (bits == kQuietNaN) return "nan";
  if (bits == (kQuietNaN | kSignBit)) return "-nan";
  std::array<char, 24> text;
  // Eight upper-case hex digits inside "nan(0x" and ")", the exact form NonFiniteFromText checks
  // for.
  std::snprintf(text.data(), text.size(), "nan(0x%08X)", static_cast<unsigned>(bits));
  return text.data();
}

std::optional<float> NonFiniteFromText(std::string_view text) {
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  if (text == "nan") return std::bit_cast<float>(kQuietNaN);
  if (text == "-nan") return std::bit_cast<float>(kQuietNaN | kSignBit);
  constexpr std::string_view prefix = "nan(0x";
  // The length must be the prefix, eight digits and ")" exactly.
  if (text.size() != prefix.size() + 9 || !text.starts_with(prefix) || text.back() != ')')
    return std::nullopt;
  const std::string_view digits = text.substr(prefix.size(), 8);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const float value = std::bit_cast<float>(bits);
  // Bits that are no NaN are refused, so infinities and finite values keep only their own texts.
  if (!std::isnan(value)) return std::nullopt;
  return value;
}

} // namespace qm::io
