/*
 * Checks that system message text is cut to kSystemTextMaxChars characters first and then loses
 * trailing blanks, control characters and full stops, while stops inside the text stay.
 */
#include "platform/system_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::platform {
namespace {

TEST(TidySystemText, DropsTrailingBlanksControlsAndFullStops) {
  const struct {
    const char* name;
    std::string text;
    std::string tidy;
  } cases[] = {
      {"windows_line_end", "Module not found.\r\n", "Module not found"},
      {"several_stops_and_blanks", "Done . .. \t", "Done"},
      {"inner_stops_kept", "v3.10 is old.", "v3.10 is old"},
      {"nothing_left", " .\r\n", ""},
      {"already_tidy", "No such file or directory", "No such file or directory"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TidySystemText(c.text), c.tidy) << c.name;
}

TEST(TidySystemText, CutsTo256CharactersBeforeTidying) {
  // The cut falls on blanks and a stop, which the tidying then removes too.
  const std::string text = std::string(250, 'a') + "    . bbbb";
  // The text is 260 characters; cutting at 256 keeps the 250 a's plus four blanks, a stop and a
  // blank, which the tidying then strips.
  EXPECT_EQ(TidySystemText(text), std::string(250, 'a'));
  EXPECT_EQ(TidySystemText(std::string(300, 'x')).size(), kSystemTextMaxChars);
}

} // namespace
} // namespace qm::platform
