/*
 * Turns scenario text into steps. One table pairs each command word with its StepKind, the shape
 * of its argument and its help form. ParseLine matches a line's first word against that table and
 * checks the spacing, then TakeApart splits the argument into the step's numbers, name and other
 * fields; argument errors are rewrapped with the line's place. ReadScript reads a file for
 * ParseScript, ScriptFromCommands builds steps from command-line words, and AddOptionSteps adds
 * the options' steps around either script.
 */
#include "app/script.h"

#include "app/echo_text.h"

#include "app/step_arguments.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

namespace qm::host {

namespace {

// How a command's argument is taken apart (see step_arguments.h).
enum class Shape {
  None,           // no argument
  Text,           // the rest of the line, required
  OptionalText,   // the rest of the line, possibly empty
  Number,         // one number
  NumbersAndName, // `numbers` numbers, then a name
  Arrow,          // LEFT -> RIGHT
  FramesAndName,  // 0,10,20 NAME
  CountWordName,  // a count, a word of `words`, a name
  WordAndName,    // a word of `words`, then a name
};

// One row of the command table. The fields numbers and words matter only to the shapes that read
// them.
struct CommandInfo {
  const char* word;
  StepKind kind;
  Shape shape;
  const char* form; // the argument's form, for messages and --help
  // How many numbers a NumbersAndName argument starts with. CountWordName always takes one number,
  // whatever this field says.
  std::size_t numbers = 0;
  // The words that a WordAndName or CountWordName argument accepts before its name.
  std::vector<std::string> words = {};
};

const std::vector<CommandInfo>& Commands() {
  // The table is built once, on first use. Its order is the order of --help, and ParseLine and
  // StepWord each take the first row that matches.
  static const std::vector<CommandInfo> commands{
      {"stage", StepKind::Stage, Shape::Text, "TEXT"},
      {"click", StepKind::Click, Shape::None, ""},
      {"rightclick", StepKind::RightClick, Shape::None, ""},
      {"deactivate", StepKind::Deactivate, Shape::None, ""},
      {"auto", StepKind::Automation, Shape::Text, "COMMAND"},
      {"scene", StepKind::Scene, Shape::Text, "FILE"},
      {"import", StepKind::Import, Shape::Text, "FILE"},
      {"select", StepKind::Select, Shape::Text, "NAME"},
      {"delete", StepKind::Delete, Shape::Text, "NAME"},
      {"rename", StepKind::Rename, Shape::Arrow, "NAME -> NEW NAME"},
      {"frame", StepKind::Frame, Shape::Number, "FRAME"},
      {"frame-rate", StepKind::FrameRate, Shape::Number, "FRAMES PER SECOND"},
      {"key-put", StepKind::KeyPut, Shape::NumbersAndName, "FRAME X Y Z NAME", 4},
      {"key-move", StepKind::KeyMove, Shape::NumbersAndName, "FROM TO NAME", 2},
      {"key-remove", StepKind::KeyRemove, Shape::NumbersAndName, "FRAME NAME", 1},
      {"play", StepKind::Play, Shape::FramesAndName, "FRAME,FRAME,... NAME"},
      {"print-mesh", StepKind::PrintMesh, Shape::Text, "NAME"},
      {"print-scene", StepKind::PrintScene, Shape::None, ""},
      {"save", StepKind::Save, Shape::Text, "FILE"},
      {"export-animation", StepKind::ExportAnimation, Shape::Arrow, "NAME -> FILE.glb"},
      {"export-setup", StepKind::ExportSetup, Shape::Text, "FILE.glb"},
      {"render-option",
       StepKind::RenderOption,
       Shape::WordAndName,
       "shading|frames|cell|columns|animated VALUE",
       0,
       {"shading", "frames", "cell", "columns", "animated"}},
      {"render", StepKind::Render, Shape::Text, "FILE.png"},
      {"expect", StepKind::Expect, Shape::Text, "TEXT"},
      // An empty reply is worth checking: most commands answer with one.
      {"expect-reply", StepKind::ExpectReply, Shape::OptionalText, "[TEXT]"},
      {"expect-vertex", StepKind::ExpectVertex, Shape::NumbersAndName, "INDEX X Y Z NAME", 4},
      {"expect-location", StepKind::ExpectLocation, Shape::NumbersAndName, "X Y Z NAME", 3},
      {"expect-keys",
       StepKind::ExpectKeys,
       Shape::CountWordName,
       "COUNT location|vertex NAME",
       1,
       {"location", "vertex"}},
      {"expect-visible",
       StepKind::ExpectVisible,
       Shape::WordAndName,
       "yes|no NAME",
       0,
       {"yes", "no"}},
      {"expect-node", StepKind::ExpectNode, Shape::Text, "NAME"},
  };
  return commands;
}

// Takes the argument apart as the command's shape says, into the step.
void TakeApart(const CommandInfo& command, Step& step) {
  // For example "key-put FRAME X Y Z NAME": the form that every argument error of this command
  // quotes.
  const std::string form = std::string(command.word) + " " + command.form;
  const std::string& argument = step.argument;
  switch (command.shape) {
  case Shape::None:
  case Shape::Text:
  // These shapes keep the whole argument in step.argument and leave the other fields empty.
  case Shape::OptionalText: break;
  case Shape::Number: {
    float number = 0;
    if (!ParseFloat(argument, number)) throw EStepArgumentError("expected " + form);
    step.numbers = {number};
    break;
  }
  case Shape::NumbersAndName: {
    NumbersAndName split = SplitNumbersAndName(argument, command.numbers, form);
    step.numbers = std::move(split.numbers);
    step.name = std::move(split.name);
    break;
  }
  case Shape::Arrow: std::tie(step.name, step.other) = SplitArrow(argument, form); break;
  case Shape::FramesAndName: {
    const std::size_t space = argument.find(' ');
    // A space at the very end leaves no name, so "play 0,10 " is rejected.
    if (space == std::string::npos || space + 1 == argument.size())
      throw EStepArgumentError("expected " + form);
    // The frames are the whole numbers before the first space. Everything after that space,
    // further spaces included, is the name.
    for (int frame : ParseFrameList(std::string_view(argument).substr(0, space), form))
      step.numbers.push_back(static_cast<float>(frame));
    step.name = argument.substr(space + 1);
    break;
  }
  case Shape::CountWordName: {
    NumbersAndName split = SplitNumbersAndName(argument, 1, form);
    // A whole number that an int holds, checked without casting: the cast of a float
    // beyond the int's range is undefined (float(INT_MAX) is 2^31, the first beyond it).
    const float count = split.numbers[0];
    // The negated test also rejects NaN, because NaN fails every comparison.
    if (!(count >= 0 && count < static_cast<float>(std::numeric_limits<int>::max())) ||
        count != std::trunc(count))
      throw EStepArgumentError("expected " + form);
    step.numbers = std::move(split.numbers);
    // What follows the count must be a word from the list and then a name, as in "3 vertex Cube".
    std::tie(step.other, step.name) = SplitWordAndName(split.name, command.words, form);
    break;
  }
  case Shape::WordAndName:
    std::tie(step.other, step.name) = SplitWordAndName(argument, command.words, form);
    break;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line of a script, without its LF; nothing for a blank line or a comment.
std::optional<Step> ParseLine(std::string_view line, const std::string& where) {
  // A CRLF line loses its CR, so Windows line ends parse the same as LF.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.find('\0') != std::string_view::npos)
    throw EScriptError(where + ": the line holds a NUL byte");
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start]))
    ++start;
  line.remove_prefix(start);
  // Leading spaces and tabs are dropped before this test, so an indented "#" line is a comment
  // too.
  if (line.empty() || line.front() == '#') return std::nullopt;

  // The command word ends at the first space or tab. rest starts one character after it, so any
  // further blanks stay in the argument.
  const std::size_t end = line.find_first_of(" \t");
  const std::string_view word = line.substr(0, end);
  const std::string_view rest =
      end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  for (const CommandInfo& command : Commands()) {
    if (word != command.word) continue;
    // A command without an argument accepts trailing spaces and tabs, but nothing else.
    if (command.shape == Shape::None) {
      for (char c : rest) {
        if (!IsBlank(c)) throw EScriptError(where + ": " + command.word + " takes no argument");
      }
      return Step{command.kind, "", where};
    }
    // A tab after the word is refused for commands that take an argument. rest keeps everything
    // after the single space, so "select  Cube" names " Cube".
    if (end != std::string_view::npos && line[end] != ' ')
      throw EScriptError(where + ": separate " + command.word + " from its argument by one space");
    // Only expect-reply may end right after its word; its rest is then empty, which checks for an
    // empty reply.
    if (command.shape != Shape::OptionalText && rest.empty())
      throw EScriptError(where + ": " + command.word + " needs an argument after one space");
    Step step{command.kind, std::string(rest), where};
    try {
      TakeApart(command, step);
    } catch (const EStepArgumentError& error) {
      // The file and line are put in front of an argument error, so every parse failure reaches
      // main as an EScriptError.
      throw EScriptError(where + ": " + error.Message());
    }
    return step;
  }
  throw EScriptError(where + ": unknown command \"" + EchoText(word) + "\"");
}

} // namespace

const char* StepWord(StepKind kind) {
  for (const CommandInfo& command : Commands()) {
    if (command.kind == kind) return command.word;
  }
  // A kind that has no row in the table gets "?".
  return "?";
}

std::string CommandHelp() {
  std::string help;
  for (const CommandInfo& command : Commands())
    help += "  " + std::string(command.word) + (*command.form ? " " : "") + command.form + "\n";
  return help;
}

Script ParseScript(std::string_view text, const std::string& path) {
  Script script;
  // The scene and import steps look up relative files from this folder.
  script.folder = std::filesystem::path(path).parent_path().string();
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack its LF. A text that ends in LF adds no empty last line, because the
    // loop stops once the text is empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (auto step = ParseLine(line, path + ":" + std::to_string(number)))
      script.steps.push_back(std::move(*step));
  }
  return script;
}

Script ReadScript(const std::string& path) {
  // An error from is_directory is ignored; the open below reports a missing or unreadable file.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored))
    throw EScriptError(path + ": cannot read the script: it is a folder");
  // errno is cleared so that the message carries the open's own error.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EScriptError(path + ": cannot read the script: " + std::strerror(errno));
  std::ostringstream text;
  // The whole file is read as bytes, and ParseScript splits it into lines.
  text << file.rdbuf();
  return ParseScript(text.str(), path);
}

void AddOptionSteps(const Invocation& invocation, Script& script) {
  std::vector<Step> before;
  // Option steps run before the script's own steps, in this order: the scene, then the imports,
  // then the render options. Only render is placed last.
  if (!invocation.scenePath.empty())
    before.emplace_back(StepKind::Scene, std::filesystem::absolute(invocation.scenePath).string(),
                        "option --scene");
  for (const std::string& file : invocation.imports) {
    // The step looks a relative file up from the script's folder; an option's file
    // is the working folder's.
    before.emplace_back(StepKind::Import, std::filesystem::absolute(file).string(),
                        "option --import");
  }
  for (const auto& [option, value] : invocation.renderOptions) {
    // The fields are filled here as TakeApart's WordAndName would fill them: other holds the
    // option word and name holds its value.
    Step step(StepKind::RenderOption, option + " " + value, "option --" + option);
    step.other = option;
    step.name = value;
    before.push_back(std::move(step));
  }
  if (!invocation.renderPath.empty())
    script.steps.emplace_back(StepKind::Render, invocation.renderPath, "option --render");
  script.steps.insert(script.steps.begin(), before.begin(), before.end());
}

Script ScriptFromCommands(const std::vector<Command>& commands,
                          const std::vector<std::string>& automation) {
  Script script;
  std::size_t nextAutomation = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    Step step;
    step.where = "command " + std::to_string(i + 1);
    switch (commands[i]) {
    case Command::Click: step.kind = StepKind::Click; break;
    case Command::RightClick: step.kind = StepKind::RightClick; break;
    case Command::Deactivate: step.kind = StepKind::Deactivate; break;
    case Command::Automation:
      step.kind = StepKind::Automation;
      // Automation commands take their texts in order. One that finds no text left keeps an empty
      // argument.
      if (nextAutomation < automation.size()) step.argument = automation[nextAutomation];
      ++nextAutomation;
      break;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

} // namespace qm::host
