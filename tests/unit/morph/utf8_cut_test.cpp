/*
 * Checks that cutting UTF-8 text to a byte limit drops any character the limit would split, keeps
 * every other byte (including bytes that form no valid sequence), and that DropCutCharacter
 * removes only a trailing sequence left incomplete.
 */
#include "morph/utf8_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: the text, the byte limit applied to it, and the bytes expected to remain.
struct CutCase {
  const char* what;
  std::string text;
  std::size_t maxBytes;
  std::string kept;
};

TEST(CutAtCharacter, NeverEndsInsideACharacterAndKeepsEverythingElse) {
  const std::string e = "\xC3\xA9";            // é, two bytes
  const std::string euro = "\xE2\x82\xAC";     // €, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E"; // 𝄞, four bytes
  const CutCase cases[] = {
      {"short text is whole", "abc", 10, "abc"},
      {"exact fit", "x" + e, 3, "x" + e},
      {"cut after the lead byte drops it", "x" + e, 2, "x"},
      {"cut inside a three-byte character", "ab" + euro, 4, "ab"},
      {"cut after a whole three-byte character", "ab" + euro + "c", 5, "ab" + euro},
      {"cut inside a four-byte character", clef + clef, 7, clef},
      {"ascii cut anywhere", "abcdef", 3, "abc"},
      {"bytes that are no UTF-8 are cut as bytes", "a\xFF\xFF\xFF", 2, "a\xFF"},
      {"stray continuation bytes are cut as bytes", "\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},
      {"nothing kept", e, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(qm::CutAtCharacter(c.text, c.maxBytes)), c.kept) << c.what;
}

TEST(DropCutCharacter, DropsOnlyASequenceThatTheEndCutsShort) {
  EXPECT_EQ(qm::DropCutCharacter("ab\xC3"), "ab");
  EXPECT_EQ(qm::DropCutCharacter("ab\xE2\x82"), "ab");
  EXPECT_EQ(qm::DropCutCharacter("ab\xE2\x82\xAC"), "ab\xE2\x82\xAC");
  // A continuation byte with no lead byte before it begins no sequence, so nothing is dropped.
  EXPECT_EQ(qm::DropCutCharacter("ab\x80"), "ab\x80") << "a stray byte is no cut character";
  EXPECT_EQ(qm::DropCutCharacter(""), "");
}

TEST(CutAtCharacter, ALongAccentedNameFitsTheHostsBufferWithoutALoneByte) {
  std::string name = "x";
  for (int i = 0; i < 300; ++i)
    name += "\xC3\xA9";
  // At 254 bytes the 127th é would need bytes 254 and 255, so the cut leaves its lead byte 0xC3
  // alone and that byte is dropped.
  const std::string kept(qm::CutAtCharacter(name, 254));
  EXPECT_EQ(kept.size(), 253u); // "x" and 126 whole characters
  EXPECT_EQ(static_cast<unsigned char>(kept.back()), 0xA9);
}

} // namespace
