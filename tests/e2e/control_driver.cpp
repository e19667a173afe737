/*
 * Finds the forms and controls of a running plug-in session by parsing the session's text replies,
 * and drives them as a user would. VisibleForms reads the "forms" reply, and ActionableControls
 * reads one form's dump, keeping only controls of the listed kinds with their Min and Max.
 * UseControl turns one ControlInfo into a command chosen by its kind and sends it with Try, so a
 * refusal is returned rather than thrown. The caller owns the random generator, so the same seed
 * replays the same actions.
 */
#include "control_driver.h"

#include <set>
#include <sstream>

namespace qm::test {

std::string Property(const std::string& line, const std::string& name) {
  // The leading space keeps a longer name from matching, so " Min=" does not match "XMin=".
  const std::string key = " " + name + "=";
  const auto at = line.find(key);
  if (at == std::string::npos) return "";
  const auto start = at + key.size();
  // With no later space, find gives npos and the substring runs to the end: for "Bar1 Slider Min=0
  // Max=100", "Max" gives "100".
  return line.substr(start, line.find(' ', start) - start);
}

namespace {

// An absent property ("") counts as 0; any other text goes to std::stoi, which throws unless it
// starts with a number.
int Number(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

// Typed texts a user might try in a field: numbers in and out of range, words,
// empty, long and odd text.
std::string RandomText(std::mt19937& random) {
  static const char* const texts[] = {"",          "0",        "1",        "-5",  "99999",
                                      "12",        "abc",      "Cube",     "$1F", " 7",
                                      "x\xC3\xA9", "QM-Morph", "Ch3-Smile"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(texts) - 1);
  return texts[pick(random)];
}

} // namespace

std::vector<std::string> VisibleForms(PluginSession& session) {
  std::vector<std::string> forms;
  std::istringstream lines(session.Do("forms"));
  for (std::string line; std::getline(lines, line);) {
    const auto space = line.find(' ');
    // A form is kept only when everything after its first space is exactly "1".
    if (space != std::string::npos && line.substr(space + 1) == "1")
      forms.push_back(line.substr(0, space));
  }
  return forms;
}

std::vector<ControlInfo> ActionableControls(PluginSession& session, const std::string& form) {
  static const std::set<std::string> kinds = {"Button",   "BitBtn",  "PictureButton",
                                              "CheckBox", "Edit",    "SpinEdit",
                                              "Slider",   "ListBox", "MenuItem"};
  std::vector<ControlInfo> controls;
  std::string dump;
  // When the form cannot be dumped, for example because it is not open, the result is an empty
  // list.
  if (session.Try("dump " + form, dump) != 0) return controls;
  std::istringstream lines(dump);
  std::string line;
  std::getline(lines, line); // the form itself
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    // Min and Max stay 0 unless the line carries them.
    ControlInfo control{form, "", "", 0, 0};
    words >> control.name >> control.kind;
    if (kinds.count(control.kind) == 0) continue;
    control.min = Number(Property(line, "Min"));
    control.max = Number(Property(line, "Max"));
    controls.push_back(control);
  }
  return controls;
}

std::string UseControl(PluginSession& session, const ControlInfo& control, std::mt19937& random) {
  const std::string address = control.form + "." + control.name;
  std::string command;
  if (control.kind == "Slider") {
    // The range reaches two past each bound so that refused positions are tried as well: Min=0,
    // Max=100 picks from -2 to 102.
    std::uniform_int_distribution<int> position(control.min - 2, control.max + 2);
    command = "set " + address + " " + std::to_string(position(random));
  } else if (control.kind == "SpinEdit" || control.kind == "Edit") {
    command = "type " + address + " " + RandomText(random);
    std::string reply;
    // The answer to the typing is dropped; only the leave, which commits the text, is reported.
    session.Try(command, reply);
    command = "leave " + address;
  } else if (control.kind == "ListBox") {
    // The range includes -1 and indices that may be past the list's end.
    std::uniform_int_distribution<int> index(-1, 3);
    command = "choose " + address + " " + std::to_string(index(random));
  } else {
    command = "click " + address;
  }
  std::string reply;
  const int answer = session.Try(command, reply);
  return command + " -> " + std::to_string(answer);
}

} // namespace qm::test
