// qmhost's command line: the plug-in module to load and the commands to run on it,
// given one by one or as a scenario script (--script FILE).
#pragma once

#include "platform/exception.h"

#include <string>
#include <utility>
#include <vector>

namespace qm::host {

// A command line that qmhost cannot run; the message says why.
QM_DECLARE_EXCEPTION(EUsageError, Exception);

enum class Command {
  Click,      // tsxOnLeftClick
  RightClick, // tsxOnRightClick
  Deactivate, // tsxDeactivate
  Automation, // qmAutomation with the argument that follows "auto"
};

struct Invocation {
  bool help = false;
  bool version = false;
  std::string modulePath;
  std::vector<Command> commands;
  // The text of each Automation command, in order: the argument after "auto"
  // (auto 'click Form1.Hide1'), or the rest of an argument that starts with "auto "
  // ('auto click Form1.Hide1').
  std::vector<std::string> automation;
  // The scenario script given with --script, which takes the place of commands.
  std::string scriptPath;
  // The scene file given with --scene, loaded before anything else.
  std::string scenePath;
  // OBJ files given with --import, imported before the first step, in order.
  std::vector<std::string> imports;
  // --shading, --frames, --cell-size as render-option settings ("shading", "flat").
  std::vector<std::pair<std::string, std::string>> renderOptions;
  // The contact sheet that --render asks for after the last step.
  std::string renderPath;
  // --unregistered: the steps run without tsxGetData first, as a host that calls a
  // plug-in out of order would; the plug-in then reports its errors and raises them.
  bool unregistered = false;
};

// Parses the arguments after the program name: MODULE [OPTION...] [COMMAND...],
// --help or --version. An argument that starts with "-" and is no option is an error.
Invocation ParseArguments(const std::vector<std::string>& arguments);

// The usage text: the forms, the options and the script commands.
std::string Usage();

// The command's word on the command line ("click").
const char* CommandWord(Command command);

// What --version answers.
std::string VersionText();

} // namespace qm::host
