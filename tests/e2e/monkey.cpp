#include "monkey.h"

#include <algorithm>
#include <exception>
#include <map>
#include <random>
#include <sstream>

#include "control_driver.h"
#include "plugin_session.h"

namespace qm::test {
namespace {

// Every control of the four windows, read once from a session in which each window
// has been shown.
const std::vector<ControlInfo>& Catalog() {
  static const std::vector<ControlInfo> catalog = [] {
    PluginSession session;
    session.OpenWithNewSetup();
    std::string reply;
    session.Try("click Form1.About1", reply);
    std::vector<ControlInfo> all;
    for (const char* form : {"Form1", "Form2", "Form3", "about"}) {
      const auto controls = ActionableControls(session, form);
      all.insert(all.end(), controls.begin(), controls.end());
    }
    return all;
  }();
  return catalog;
}

const char* const kTexts[] = {
    "",   "0", "7", "-5", "99999", "123456", "abc", "M1", "QM-Morph", "Ch3-M2", "x\xC3\xA9\xC3\xA9",
    "$1F"};
const char* const kForms[] = {"Form1", "Form2", "Form3", "about"};

template <class T, std::size_t N> const T& Pick(const T (&items)[N], std::mt19937& random) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int Number(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

MonkeyStep ControlStep(std::mt19937& random) {
  const auto& catalog = Catalog();
  const ControlInfo& c =
      catalog[std::uniform_int_distribution<std::size_t>(0, catalog.size() - 1)(random)];
  const std::string address = c.form + "." + c.name;
  if (c.kind == "Slider")
    return "set " + address + " " + std::to_string(Number(random, c.min - 2, c.max + 2));
  if (c.kind == "SpinEdit" || c.kind == "Edit")
    return "typeleave " + address + " " + Pick(kTexts, random);
  if (c.kind == "ListBox") return "choose " + address + " " + std::to_string(Number(random, -1, 4));
  return "click " + address;
}

MonkeyStep HostStep(std::mt19937& random) {
  const std::string mesh = std::to_string(Number(random, 0, 7));
  switch (Number(random, 0, 9)) {
  case 0:
  case 1: return "host add " + std::to_string(Number(random, 3, 4));
  case 2:
  case 3:
  case 4: return "host select " + mesh;
  case 5: return "host select-none";
  case 6: return "host delete " + mesh;
  case 7: return "host rename " + mesh + " " + Pick(kTexts, random);
  case 8: return "host key " + mesh + " " + std::to_string(Number(random, 0, 30));
  default: return Number(random, 0, 9) == 0 ? "host new-scene" : "host select " + mesh;
  }
}

// One session and what the monkey knows of the scene it made.
class MonkeyRun {
public:
  std::optional<std::string> Step(const MonkeyStep& step) {
    try {
      Apply(step);
    } catch (const std::exception& error) {
      return "an error escaped: " + std::string(error.what());
    }
    return Check(step);
  }

  ~MonkeyRun() { session_.Host().ClearStrictFailures(); }

private:
  struct Mesh {
    tsxSOBJ* handle;
    std::vector<tsxVec3f> vertices; // as made: only a mesh bound by the user may change
    bool boundByUser = false;
  };

  void Apply(const MonkeyStep& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    std::string reply;
    if (verb == "host") return ApplyHost(words);
    if (verb == "icon") {
      session_.ClickIcon();
    } else if (verb == "typeleave") {
      std::string address;
      words >> address;
      std::string text;
      std::getline(words, text);
      session_.Try("type " + address + " " + (text.empty() ? "" : text.substr(1)), reply);
      session_.Try("leave " + address, reply);
    } else {
      session_.Try(step, reply);
      if (step == "click Form1.SelectAnimatedObject1") NoteUserBinding();
      // The diagnostic button (behind the header, out of a user's reach) keys and moves
      // a vertex of whatever is selected, by design.
      if (step == "click Form1.BitBtn4") NoteGiven(session_.Host().Selection());
    }
  }

  void ApplyHost(std::istringstream& words) {
    auto& host = session_.Host();
    std::string verb;
    int index = -1;
    words >> verb >> index;
    Mesh* mesh = index >= 0 && static_cast<std::size_t>(index) < meshes_.size()
                     ? &meshes_[static_cast<std::size_t>(index)]
                     : nullptr;
    const bool live = mesh && !host.IsDeleted(mesh->handle);
    if (verb == "add") {
      std::vector<tsxVec3f> vertices;
      for (int i = 0; i < index; ++i)
        vertices.push_back({float(meshes_.size()), float(i), float(i * i)});
      meshes_.push_back(
          {session_.AddMesh("M" + std::to_string(meshes_.size()), vertices), vertices});
    } else if (verb == "select" && live) {
      host.Select(mesh->handle);
    } else if (verb == "select-none") {
      host.Select(nullptr);
    } else if (verb == "delete" && live) {
      host.Delete(mesh->handle);
    } else if (verb == "rename" && live) {
      std::string name;
      std::getline(words, name);
      host.Rename(mesh->handle, name.empty() ? "" : name.substr(1));
    } else if (verb == "key" && live) {
      int frame = 0;
      words >> frame;
      host.AddLocationKey(mesh->handle, float(frame), {1, 2, 3});
    } else if (verb == "new-scene") {
      // A host that keeps what the user discarded for its undo: every object of the
      // old scene is deleted, and its handles still name it.
      for (tsxSOBJ* node : host.TopLevel())
        host.Delete(node);
    }
  }

  void NoteGiven(tsxSOBJ* node) {
    for (Mesh& mesh : meshes_)
      if (mesh.handle == node) mesh.boundByUser = true;
  }

  void NoteUserBinding() {
    tsxSOBJ* selected = session_.Host().Selection();
    std::string shown;
    if (session_.Try("get Form1.finalname.Text", shown) != 0) return;
    for (Mesh& mesh : meshes_)
      if (mesh.handle == selected && session_.Host().Name(selected) == shown)
        mesh.boundByUser = true;
  }

  std::optional<std::string> Check(const MonkeyStep& step) {
    auto& host = session_.Host();
    if (!host.StrictFailures().empty()) return "strict host: " + host.StrictFailures().front();
    for (const Mesh& mesh : meshes_)
      if (!mesh.boundByUser && host.Vertices(mesh.handle) != mesh.vertices)
        return "the plug-in wrote into " + host.Name(mesh.handle) + ", which it was never given";
    std::string dump;
    if (session_.Try("dump Form1", dump) != 0) return std::nullopt;
    return CheckPanel(dump, step);
  }

  static std::string Property(const std::string& line, const std::string& name) {
    const std::string key = " " + name + "=";
    const auto at = line.find(key);
    if (at == std::string::npos) return "";
    const auto start = at + key.size();
    return line.substr(start, line.find(' ', start) - start);
  }

  std::optional<std::string> CheckPanel(const std::string& dump, const MonkeyStep&) {
    std::map<std::string, std::string> lines;
    std::istringstream stream(dump);
    for (std::string line; std::getline(stream, line);)
      lines[line.substr(0, line.find(' '))] = line;
    std::vector<long> positions;
    for (int k = 0; k < 20; ++k) {
      const std::string& line = lines[Channel("bar", k)];
      const long position = std::stol(Property(line, "Position"));
      if (position < std::stol(Property(line, "Min")) ||
          position > std::stol(Property(line, "Max")))
        return "slider out of range: " + line;
      positions.push_back(position);
    }
    long sum = 0;
    for (long p : positions)
      sum += p;
    for (int k = 0; k < 20; ++k) {
      const std::string caption = Property(lines[Channel("val", k)], "Caption");
      const long share = sum == 0 ? 0 : positions[static_cast<std::size_t>(k)] * 100 / sum;
      if (caption != "\"" + std::to_string(share) + "\"")
        return "share label " + Channel("val", k) + " shows " + caption + ", the sliders give " +
               std::to_string(share);
    }
    const std::string& frame = lines["currframe"];
    const long value = std::stol(Property(frame, "Value"));
    if (value < std::stol(Property(frame, "Min")) || value > std::stol(Property(frame, "Max")))
      return "frame out of range: " + frame;
    return std::nullopt;
  }

  PluginSession session_;
  std::vector<Mesh> meshes_;
};

} // namespace

std::vector<MonkeyStep> MonkeySteps(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  std::vector<MonkeyStep> steps = {"host add 3", "host add 3", "host select 0", "icon",
                                   "click Form2.Button1"};
  while (static_cast<int>(steps.size()) < count) {
    const int roll = Number(random, 0, 99);
    if (roll < 60) {
      steps.push_back(ControlStep(random));
    } else if (roll < 64) {
      steps.push_back("icon");
    } else if (roll < 67) {
      steps.push_back("close " + std::string(Pick(kForms, random)));
    } else if (roll < 70) {
      steps.push_back(Number(random, 0, 1) ? "answer-cancel"
                                           : "answer " + std::string(Pick(kTexts, random)));
    } else if (roll < 72) {
      steps.push_back("messages");
    } else {
      steps.push_back(HostStep(random));
    }
  }
  return steps;
}

std::optional<MonkeyFailure> RunMonkey(const std::vector<MonkeyStep>& steps) {
  MonkeyRun run;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (auto broken = run.Step(steps[i])) return MonkeyFailure{i, *broken};
  }
  return std::nullopt;
}

namespace {

// The same fault, whatever the handles and frames it met: the text up to the first
// parenthesis.
bool SameFailure(const std::string& a, const std::string& b) {
  return a.substr(0, a.find('(')) == b.substr(0, b.find('('));
}

} // namespace

std::vector<MonkeyStep> ShrinkMonkey(std::vector<MonkeyStep> steps) {
  const auto original = RunMonkey(steps);
  if (!original) return steps;
  // Removing a chunk is kept when the rest still fails the same way; chunks halve
  // down to one step.
  for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < steps.size();) {
      std::vector<MonkeyStep> rest(steps.begin(), steps.begin() + static_cast<long>(start));
      const std::size_t end = std::min(steps.size(), start + chunk);
      rest.insert(rest.end(), steps.begin() + static_cast<long>(end), steps.end());
      if (auto failure = RunMonkey(rest); failure && SameFailure(failure->what, original->what)) {
        rest.resize(failure->step + 1);
        steps = rest;
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return steps;
}

} // namespace qm::test
