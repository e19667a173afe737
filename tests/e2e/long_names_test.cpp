// Names longer than the 254 bytes that the host's name buffer takes: the plug-in cuts
// them at a character boundary, so that no name it shows or gives ends in half a
// character.
#include <gtest/gtest.h>

#include <string>

#include "plugin_session.h"

namespace qm {
namespace {

// Whether `text` ends with a whole UTF-8 character (or with plain ASCII).
bool EndsWhole(const std::string& text) {
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
    --start;
  if (start == 0) return text.empty();
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return text.size() - (start - 1) == length;
}

TEST(LongNames, ALongAccentedNameIsCutAtACharacterBoundaryWhereverItGoes) {
  test::PluginSession session;
  std::string name = "x";
  for (int i = 0; i < 300; ++i)
    name += "\xC3\xA9";
  tsxSOBJ* face = session.AddMesh("Face", {{0, 0, 0}});
  session.OpenWithNewSetup();
  session.Capture(0, face);
  session.Capture(1, session.AddMesh(name, {{1, 0, 0}}));

  const std::string caption = session.Get("Form1.btnsel1.Caption");
  EXPECT_EQ(caption.size(), 253u) << "x and 126 whole characters";
  EXPECT_TRUE(EndsWhole(caption));
  for (tsxSOBJ* null : session.Host().Children(session.Host().FindTopLevel("QM-Morph"))) {
    const std::string nullName = session.Host().Name(null);
    EXPECT_LE(nullName.size(), 254u);
    EXPECT_TRUE(EndsWhole(nullName)) << nullName.size();
  }
}

} // namespace
} // namespace qm
