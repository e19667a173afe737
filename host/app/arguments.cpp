/*
 * Turns qmhost's arguments into an Invocation. A --help or --version in first place ends parsing;
 * otherwise the first argument is the module, and the rest are options and commands. Options take
 * the next argument as their value. Commands are kept in order, and the text of each automation
 * command goes in a parallel list. Every bad command line throws EUsageError with the reason, and
 * user text is echoed through EchoText so that the message stays one printable line.
 */
#include "app/arguments.h"

#include "app/echo_text.h"

#include "app/script.h"

#include <array>
#include <map>
#include <utility>

namespace qm::host {

namespace {

// The table is read both ways: word to Command while parsing, and Command to word in CommandWord;
// the text for "auto" comes from the following argument.
constexpr std::array<std::pair<const char*, Command>, 4> kCommands{{
    {"click", Command::Click},
    {"rightclick", Command::RightClick},
    {"deactivate", Command::Deactivate},
    {"auto", Command::Automation},
}};

// The picture options and the render-option each stands for.
const std::map<std::string, std::string> kPictureOptions{
    {"--shading", "shading"}, {"--frames", "frames"}, {"--cell-size", "cell"}};

} // namespace

// A linear search over the four entries; "?" is returned only for a value outside them.
const char* CommandWord(Command command) {
  for (const auto& [word, known] : kCommands) {
    if (known == command) return word;
  }
  return "?";
}

std::string Usage() {
  return "usage: qmhost MODULE [OPTION]... [click|rightclick|deactivate|auto COMMAND]...\n"
         "       qmhost MODULE [OPTION]... --script FILE\n"
         "       qmhost --help | --version\n"
         "\n"
         "Loads the plug-in MODULE into the stand-in host, registers it and runs the\n"
         "commands, or the scenario script FILE, on it.\n"
         "\n"
         "options:\n"
         "  --script FILE      run the scenario script FILE\n"
         "  --scene FILE       load the scene file before the first step\n"
         "  --import FILE.obj  import the OBJ file's meshes before the first step (repeatable)\n"
         "  --render FILE.png  draw the contact sheet after the last step\n"
         "  --shading MODE     flat or smooth (the default) shading in pictures\n"
         "  --frames LIST      the animated object's frames in pictures: all, or 0,10,20\n"
         "  --cell-size PIXELS the size of each picture on the sheet (96 to 1024, 320)\n"
         "  --unregistered     run the steps without registering the plug-in first\n"
         "  --help, -h         show this text\n"
         "  --version          show qmhost's version\n"
         "\n"
         "commands on the command line: click, rightclick, deactivate, auto COMMAND\n"
         "\n"
         "script commands (docs/scenarios.md):\n" +
         CommandHelp();
}

// A trailing line feed is added so that callers can print the text as it is.
std::string VersionText() { return std::string("qmhost ") + QM_VERSION + "\n"; }

Invocation ParseArguments(const std::vector<std::string>& arguments) {
  Invocation invocation;
  // Only the first position counts; --help further on is rejected below.
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
    invocation.help = true;
    return invocation;
  }
  if (!arguments.empty() && arguments[0] == "--version") {
    invocation.version = true;
    return invocation;
  }
  // An empty first argument is treated as no module at all.
  if (arguments.empty() || arguments[0].empty()) throw EUsageError("no plug-in module given");
  if (arguments[0].starts_with("-")) {
    // A module whose name starts with "-" can still be given as ./-name.
    throw EUsageError(arguments[0] == "--script" || arguments[0] == "--import" ||
                              arguments[0] == "--scene"
                          ? "the plug-in module comes before " + arguments[0]
                          : "unknown option: " + EchoText(arguments[0]));
  }
  // The module path is kept exactly as given; nothing here checks that it exists.
  invocation.modulePath = arguments[0];
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--unregistered") {
      invocation.unregistered = true;
      continue;
    }
    // A picture option stores its render-option key with the value, e.g. --cell-size 512 becomes
    // ("cell", "512"); repeats are all kept, in order.
    if (const auto setting = kPictureOptions.find(arguments[i]); setting != kPictureOptions.end()) {
      // The pre-increment moves on to the value, and an empty value counts as missing.
      if (++i == arguments.size() || arguments[i].empty())
        throw EUsageError(setting->first + " needs a value after it");
      invocation.renderOptions.emplace_back(setting->second, arguments[i]);
      continue;
    }
    if (arguments[i] == "--script" || arguments[i] == "--import" || arguments[i] == "--render" ||
        arguments[i] == "--scene") {
      // The option is copied before ++i moves arguments[i] on to the value.
      const std::string option = arguments[i];
      if (++i == arguments.size() || arguments[i].empty())
        throw EUsageError(option + " needs a file after it");
      // --import may repeat, while --render, --scene and --script may each appear only once.
      if (option == "--import") {
        invocation.imports.push_back(arguments[i]);
        continue;
      }
      if (option == "--render" || option == "--scene") {
        // One reference serves both single-use options, so they share the "given twice" check.
        std::string& path = option == "--render" ? invocation.renderPath : invocation.scenePath;
        if (!path.empty()) throw EUsageError(option + " given twice");
        path = arguments[i];
        continue;
      }
      if (!invocation.scriptPath.empty()) throw EUsageError("--script given twice");
      invocation.scriptPath = arguments[i];
      continue;
    }
    // These are valid only as the first argument.
    if (arguments[i] == "--help" || arguments[i] == "-h" || arguments[i] == "--version")
      throw EUsageError(arguments[i] + " stands alone, without a module");
    if (arguments[i].starts_with("-"))
      throw EUsageError("unknown option: " + EchoText(arguments[i]));
    // "auto COMMAND" also works as one argument, as a script writes it most easily.
    if (arguments[i].starts_with("auto ")) {
      // 'auto click Form1.Hide1' gives Automation with the text 'click Form1.Hide1', dropping the
      // five bytes of "auto ".
      invocation.commands.push_back(Command::Automation);
      invocation.automation.push_back(arguments[i].substr(5));
      continue;
    }
    bool known = false;
    // There is no break, but the words are distinct, so at most one can match.
    for (const auto& [word, command] : kCommands) {
      if (arguments[i] == word) {
        invocation.commands.push_back(command);
        known = true;
      }
    }
    if (!known) throw EUsageError("unknown command: " + EchoText(arguments[i]));
    // Only after a bare "auto" is the text taken from the next argument; it is taken whatever it
    // holds, even when it is empty or starts with "-".
    if (invocation.commands.back() == Command::Automation) {
      if (++i == arguments.size()) throw EUsageError("auto needs the automation command after it");
      invocation.automation.push_back(arguments[i]);
    }
  }
  // One source of steps: a script mixed with commands would leave their order to guess.
  if (!invocation.scriptPath.empty() && !invocation.commands.empty())
    throw EUsageError("give either commands or --script FILE, not both");
  return invocation;
}

} // namespace qm::host
