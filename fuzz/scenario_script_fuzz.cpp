// Fuzz target: qmhost's scenario scripts and command line. The input is parsed as a
// script, and, split at its NUL bytes, as the arguments of a command line. Checked: a
// script or command line that is refused says so in one printable line of bounded
// length, whatever it holds (a script's lines are echoed cut and escaped); every step
// of an accepted script says where it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/arguments.h"
#include "app/script.h"
#include "fuzz_check.h"
#include "input_lines.h"

namespace {

using qm::fuzz::Fail;

// The longest message: the script's name and line, the command's own words, and an
// echo of at most 60 bytes written out four bytes each.
constexpr std::size_t kLongestMessage = 600;

void CheckMessage(const std::string& message) {
  if (message.empty() || message.size() > kLongestMessage)
    Fail("a message of " + std::to_string(message.size()) + " bytes: " + message.substr(0, 200));
  for (char c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      Fail("a message holds a control byte: " + message.substr(0, 200));
}

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start <= text.size() && arguments.size() < 64;) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = qm::fuzz::AsText(data, size);
  try {
    const qm::host::Script script = qm::host::ParseScript(text, "fuzz.qms");
    for (const qm::host::Step& step : script.steps)
      if (!step.where.starts_with("fuzz.qms:")) Fail("a step says it came from " + step.where);
  } catch (const qm::host::EScriptError& error) {
    CheckMessage(error.Message());
  }
  try {
    qm::host::Invocation invocation = qm::host::ParseArguments(Arguments(text));
    qm::host::Script script =
        qm::host::ScriptFromCommands(invocation.commands, invocation.automation);
    qm::host::AddOptionSteps(invocation, script);
  } catch (const qm::host::EUsageError& error) {
    CheckMessage(error.Message());
  } catch (const qm::host::EScriptError& error) {
    CheckMessage(error.Message());
  }
  return 0;
}
