// Scenario scripts: the steps qmhost runs, read from a script file or from the
// command line.
//
// A script has one command a line. Blank lines and lines whose first character
// that is not a space or tab is "#" are skipped; "#" later in a line is part of
// the text. Indentation before the command word is ignored. The command word is
// followed by exactly one space and its argument, which is the rest of the line as
// written (spaces included, a final CR dropped).
//
//   click | rightclick | deactivate     the plug-in's entry points
//   auto COMMAND                        qmAutomation
//   scene FILE                          load a scene file (relative to the script)
//   select NAME                         select the first top-level node of that name
//   print-mesh NAME                     print a top-level mesh's vertices
//   print-scene                         print the top-level nodes
//   save FILE                           write the scene (relative to the working folder)
//   expect TEXT                         the previous command printed a line TEXT
//   expect-reply [TEXT]                 the last auto command's reply is TEXT
//
// and what a user does in the host's own windows, and checks of the host's state;
// docs/scenarios.md lists them all (kCommandHelp below, for --help).
#pragma once

#include "app/arguments.h"
#include "platform/exception.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::host {

// A script that cannot be read or has a line qmhost does not understand; the
// message starts with the script's name and the line: "demo.qms:12: ...".
QM_DECLARE_EXCEPTION(EScriptError, Exception);

enum class StepKind {
  Click,
  RightClick,
  Deactivate,
  Automation,
  Scene,
  Select,
  PrintMesh,
  PrintScene,
  Save,
  Expect,
  ExpectReply,
  Import,
  Delete,
  Rename,
  Frame,
  FrameRate,
  KeyPut,
  KeyMove,
  KeyRemove,
  Play,
  ExpectVertex,
  ExpectLocation,
  ExpectKeys,
  ExpectVisible,
  ExpectNode,
  ExportAnimation,
  ExportSetup,
  RenderOption,
  Render,
  Stage,
};

struct Step {
  Step() = default;
  Step(StepKind kind, std::string argument, std::string where)
      : kind(kind), argument(std::move(argument)), where(std::move(where)) {}

  StepKind kind = StepKind::Click;
  std::string argument; // empty for the commands that take none
  std::string where;    // "demo.qms:12", or "argument 3" for the command line
  // The argument taken apart, for the steps that take numbers and names or two
  // parts: the numbers (frames of play too) in order, the node's name, and the other
  // part (the right side of "A -> B", or a word such as "vertex"). Steps whose
  // argument is one text leave them empty.
  std::vector<float> numbers;
  std::string name;
  std::string other;

  bool operator==(const Step&) const = default;
};

struct Script {
  std::string folder; // where relative scene files are looked up; "" for the working folder
  std::vector<Step> steps;
};

// The command word of a step ("print-mesh").
const char* StepWord(StepKind kind);

// One line per script command with its argument's form, for --help.
std::string CommandHelp();

// Parses a script's text. `path` names the script in messages and gives the folder
// for relative scene files.
Script ParseScript(std::string_view text, const std::string& path);

// Reads and parses a script file.
Script ReadScript(const std::string& path);

// Puts the steps that the command line's options stand for around the script's:
// the scene of --scene, an import per --import and a render-option per picture option before the
// first step (paths from the working folder), and a render for --render after the last.
void AddOptionSteps(const Invocation& invocation, Script& script);

// The steps that qmhost's command-line commands stand for.
Script ScriptFromCommands(const std::vector<Command>& commands,
                          const std::vector<std::string>& automation);

} // namespace qm::host
