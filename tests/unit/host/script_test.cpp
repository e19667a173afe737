// Scenario scripts: how lines become steps, the errors that name the line, and the
// checks' comparisons.
#include "app/checks.h"
#include "app/script.h"

#include <gtest/gtest.h>

namespace qm::host {
namespace {

// ParseScript turns script text and its path into a Script: the folder is the path's directory,
// and each step carries a kind, an argument and an origin of the form "file:line". ReadScript does
// the same for a file on disk. ScriptFromCommands builds steps from a list of commands and a list
// of arguments, and labels each step "command N". A line the parser cannot take raises
// EScriptError, and the message begins with that origin. OutputHasLine and Quoted are the helpers
// the checks use to compare a run's printed output and its replies.
TEST(ScriptParser, EveryCommandWithItsArgumentAndItsLine) {
  // Comment lines and blank lines give no step. Leading whitespace, and a trailing tab, space or
  // CR after a bare command, are ignored. The text after the single separating space is kept
  // exactly as written, with its double spaces, its "#" and its trailing space.
  const Script script = ParseScript("# a comment\n"
                                    "\n"
                                    "click\n"
                                    "  rightclick\t \n"
                                    "deactivate\r\n"
                                    "auto type Form1.infoobj  Two  spaces # kept \n"
                                    "scene ../scenes/face.json\n"
                                    "select My Face\n"
                                    "print-mesh Face\n"
                                    "   # an indented comment\n"
                                    "print-scene\n"
                                    "save /tmp/out.json\n"
                                    "expect click: result 0\n"
                                    "expect-reply\n"
                                    "expect-reply 50",
                                    "dir/demo.qms");
  EXPECT_EQ(script.folder, "dir");
  const std::vector<Step> expected = {
      {StepKind::Click, "", "dir/demo.qms:3"},
      {StepKind::RightClick, "", "dir/demo.qms:4"},
      {StepKind::Deactivate, "", "dir/demo.qms:5"},
      {StepKind::Automation, "type Form1.infoobj  Two  spaces # kept ", "dir/demo.qms:6"},
      {StepKind::Scene, "../scenes/face.json", "dir/demo.qms:7"},
      {StepKind::Select, "My Face", "dir/demo.qms:8"},
      {StepKind::PrintMesh, "Face", "dir/demo.qms:9"},
      {StepKind::PrintScene, "", "dir/demo.qms:11"},
      {StepKind::Save, "/tmp/out.json", "dir/demo.qms:12"},
      {StepKind::Expect, "click: result 0", "dir/demo.qms:13"},
      {StepKind::ExpectReply, "", "dir/demo.qms:14"},
      {StepKind::ExpectReply, "50", "dir/demo.qms:15"},
  };
  EXPECT_EQ(script.steps, expected);
  // Empty text gives an empty step list and raises no error.
  EXPECT_TRUE(ParseScript("", "empty.qms").steps.empty());
  // A bare file name has no directory, so the folder is empty.
  EXPECT_EQ(ParseScript("click", "demo.qms").folder, "") << "beside the working folder";
}

TEST(ScriptParser, RefusesLinesItDoesNotUnderstandNamingFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Command names are case-sensitive, and an underscore does not stand for a hyphen. A line of a
  // million bytes is echoed as its first 60 characters, followed by "..." and the full byte count.
  const Case cases[] = {
      {"click\nClick", "s.qms:2: unknown command \"Click\""},
      {"print_scene", "s.qms:1: unknown command \"print_scene\""},
      // What is echoed is cut short and shows control bytes as escapes.
      {"clic\x1b[2Jk\\", "s.qms:1: unknown command \"clic\\x1B[2Jk\\\\\""},
      {std::string(1000000, 'x'),
       "s.qms:1: unknown command \"" + std::string(60, 'x') + "... (1000000 bytes)\""},
      {"click now", "s.qms:1: click takes no argument"},
      {"print-scene all", "s.qms:1: print-scene takes no argument"},
      {"\n\nauto", "s.qms:3: auto needs an argument after one space"},
      {"select ", "s.qms:1: select needs an argument after one space"},
      {"scene", "s.qms:1: scene needs an argument after one space"},
      {"expect", "s.qms:1: expect needs an argument after one space"},
      {"select\tFace", "s.qms:1: separate select from its argument by one space"},
      {std::string("auto get A\0B", 12), "s.qms:1: the line holds a NUL byte"},
      // The steps that take numbers and names say what form they expected.
      {"frame ten", "s.qms:1: expected frame FRAME"},
      {"frame 1e39", "s.qms:1: expected frame FRAME"},
      {"frame-rate nan", "s.qms:1: expected frame-rate FRAMES PER SECOND"},
      {"key-put 10 0 0 Ch1-Smile", "s.qms:1: expected key-put FRAME X Y Z NAME"},
      {"key-put 10 0 0 50", "s.qms:1: expected key-put FRAME X Y Z NAME"},
      {"key-move 10 Ch1", "s.qms:1: expected key-move FROM TO NAME"},
      {"rename Face", "s.qms:1: expected rename NAME -> NEW NAME"},
      {"rename Face -> ", "s.qms:1: expected rename NAME -> NEW NAME"},
      {"play 0,,10 M", "s.qms:1: expected play FRAME,FRAME,... NAME"},
      {"play 0,-1 M", "s.qms:1: expected play FRAME,FRAME,... NAME"},
      {"play 0,10", "s.qms:1: expected play FRAME,FRAME,... NAME"},
      {"expect-keys 2 rotation M", "s.qms:1: expected expect-keys COUNT location|vertex NAME"},
      {"expect-keys 1.5 vertex M", "s.qms:1: expected expect-keys COUNT location|vertex NAME"},
      // Beyond an int's range (found by fuzzing: the check cast it to int).
      {"expect-keys 1e38 vertex M", "s.qms:1: expected expect-keys COUNT location|vertex NAME"},
      {"expect-keys 2147483648 vertex M",
       "s.qms:1: expected expect-keys COUNT location|vertex NAME"},
      {"expect-visible maybe M", "s.qms:1: expected expect-visible yes|no NAME"},
  };
  // Every case must throw, so reaching ADD_FAILURE means the text parsed. The whole message is
  // compared, so the file, the line number and the wording must all match.
  for (const Case& c : cases) {
    try {
      ParseScript(c.text, "s.qms");
      ADD_FAILURE() << c.text;
    } catch (const EScriptError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
}

TEST(ScriptParser, StepsWithNumbersAndNamesAreTakenApart) {
  // key-put reads four numbers, and the rest of the line becomes the name, spaces included. rename
  // splits only at the first " -> ", so later arrows stay in the new name.
  const Script script = ParseScript("key-put 10 0 -0.5 50 Ch1-Big Smile\n"
                                    "rename Old Name -> New -> Name\n"
                                    "play 0,5,25 Face Morph\n"
                                    "expect-keys 3 vertex Face Morph\n",
                                    "s.qms");
  // ASSERT stops the test here, so the indexing below never runs past the end of a shorter list.
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[0].numbers, (std::vector<float>{10, 0, -0.5f, 50}));
  EXPECT_EQ(script.steps[0].name, "Ch1-Big Smile");
  EXPECT_EQ(script.steps[1].name, "Old Name");
  EXPECT_EQ(script.steps[1].other, "New -> Name") << "the first arrow splits";
  EXPECT_EQ(script.steps[2].numbers, (std::vector<float>{0, 5, 25}));
  EXPECT_EQ(script.steps[2].name, "Face Morph");
  // For expect-keys the mode word goes into other, and the name takes the rest of the line.
  EXPECT_EQ(script.steps[3].other, "vertex");
  EXPECT_EQ(script.steps[3].name, "Face Morph");
}

TEST(ScriptParser, ScriptFileThatCannotBeRead) {
  try {
    ReadScript("/nonexistent/demo.qms");
    ADD_FAILURE();
  } catch (const EScriptError& error) {
    // The message adds the system's error text to the path.
    EXPECT_EQ(std::string(error.what()),
              "/nonexistent/demo.qms: cannot read the script: No such file or directory");
  }
  // A directory cannot be read as a script either; only the exception type is checked here.
  EXPECT_THROW(ReadScript("/tmp"), EScriptError);
}

TEST(ScriptParser, CommandLineCommandsBecomeSteps) {
  // Arguments are used in order, only by commands that take one: the two Automation steps take
  // "forms" and "get Form1.Height", while Click and Deactivate take nothing.
  const Script script = ScriptFromCommands(
      {Command::Click, Command::Automation, Command::Deactivate, Command::Automation},
      {"forms", "get Form1.Height"});
  EXPECT_EQ(script.steps,
            (std::vector<Step>{{StepKind::Click, "", "command 1"},
                               {StepKind::Automation, "forms", "command 2"},
                               {StepKind::Deactivate, "", "command 3"},
                               {StepKind::Automation, "get Form1.Height", "command 4"}}));
}

TEST(ScriptChecks, ALineOfTheOutputMatchesWholeLeavingOutItsIndentation) {
  // The second line is indented with spaces and the third with a tab. Both must still match
  // without that leading whitespace.
  const std::string output = "print-mesh Face: 2 vertices\n  0 1 2\n\t-0.5 1e-06 3\n";
  EXPECT_TRUE(OutputHasLine(output, "print-mesh Face: 2 vertices"));
  EXPECT_TRUE(OutputHasLine(output, "0 1 2"));
  EXPECT_TRUE(OutputHasLine(output, "-0.5 1e-06 3"));
  EXPECT_FALSE(OutputHasLine(output, "0 1")) << "a part of a line is not the line";
  EXPECT_FALSE(OutputHasLine(output, "0 1 2 ")) << "nor is more than the line";
  EXPECT_FALSE(OutputHasLine(output, "")) << "the end of the text is no empty line";
  EXPECT_FALSE(OutputHasLine("", "x"));
  // Splitting at each newline gives an empty line between the two newlines, so an empty expected
  // line matches there.
  EXPECT_TRUE(OutputHasLine("a\n\nb", "")) << "an empty line in the middle is one";
}

TEST(ScriptChecks, QuotedKeepsEveryReplyOnOneLine) {
  // The reply is wrapped in double quotes, and newline, CR, quote and backslash become
  // two-character escapes. A reply of several lines therefore prints as one line, and an empty
  // reply prints as "".
  EXPECT_EQ(Quoted("Form1 1\nForm2 0"), "\"Form1 1\\nForm2 0\"");
  EXPECT_EQ(Quoted("a\"b\\c\r"), "\"a\\\"b\\\\c\\r\"");
  EXPECT_EQ(Quoted(""), "\"\"");
}

} // namespace
} // namespace qm::host
