#include "monkey.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <random>
#include <sstream>

#include "control_driver.h"
#include "monkey_checks.h"
#include "monkey_watch.h"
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

// The rows of the original and the first three targets, the Update item and the
// chooser's New: what a user of a morph works with most, and what brings the blend
// into play.
const std::vector<ControlInfo>& ChannelControls() {
  static const std::vector<ControlInfo> controls = [] {
    std::vector<ControlInfo> chosen;
    for (const ControlInfo& c : Catalog()) {
      bool row = c.name == "Update2";
      for (int k = 0; k <= 3; ++k)
        for (const char* kind : {"btnsel", "bar", "box"})
          row = row || c.name == Channel(kind, k);
      if ((c.form == "Form1" && row) || (c.form == "Form2" && c.name == "Button1"))
        chosen.push_back(c);
    }
    return chosen;
  }();
  return controls;
}

MonkeyStep ControlStep(std::mt19937& random) {
  const auto& catalog = Number(random, 0, 1) == 0 ? ChannelControls() : Catalog();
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

// `made`: the meshes added so far; a step names one of the last eight (or one that
// does not exist yet, which the step passes by).
MonkeyStep HostStep(std::mt19937& random, int& made) {
  const std::string mesh = std::to_string(Number(random, std::max(made - 8, 0), made));
  switch (Number(random, 0, 9)) {
  case 0:
  case 1: ++made; return "host add " + std::to_string(Number(random, 3, 4));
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
  explicit MonkeyRun(MonkeyCounts* counts) : counts_(counts) {}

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
    result_ = 0;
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
      result_ = session_.Try(step, reply);
      if (step == "click Form1.SelectAnimatedObject1") NoteUserBinding();
      // The diagnostic button (behind the header, out of a user's reach) keys and moves
      // a vertex of whatever is selected, by design.
      if (step == "click Form1.BitBtn4") NoteGiven(session_.Host().Selection());
      NoteTolerance(step, reply);
    }
  }

  // The delta tolerance, followed as the user sets it: the dialog takes the oldest
  // queued answer, and a new panel starts again at 10.
  void NoteTolerance(const MonkeyStep& step, std::string& reply) {
    if (result_ != 0) return;
    if (step.rfind("answer ", 0) == 0) answers_.push_back(step.substr(7));
    if (step == "answer-cancel") answers_.push_back(std::nullopt);
    if (step == "click Form1.AdjustDeltaTolerance1") {
      std::optional<std::string> answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      tolerance_ = ToleranceAfterAnswer(tolerance_, answer);
    }
    if (step == "close Form1" && session_.Try("forms", reply) == 0 &&
        reply.find("Form1") == std::string::npos)
      tolerance_ = 10.0f;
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
      // Appended, not "M" + text: GCC 12 warns falsely (-Wrestrict) on a literal
      // prefixed to a temporary string.
      std::string name = "M";
      name += std::to_string(meshes_.size());
      meshes_.push_back({session_.AddMesh(name, vertices), vertices});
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
    watch_.Scan();
    if (!host.StrictFailures().empty()) return "strict host: " + host.StrictFailures().front();
    for (const Mesh& mesh : meshes_)
      if (!mesh.boundByUser && host.Vertices(mesh.handle) != mesh.vertices)
        return "the plug-in wrote into " + host.Name(mesh.handle) + ", which it was never given";
    std::string dump;
    if (session_.Try("dump Form1", dump) != 0) {
      shown_.reset();
      return std::nullopt;
    }
    PanelView view;
    if (auto broken = CheckControls(dump, view)) return broken;
    if (auto broken = CheckNulls(step, view)) return broken;
    shown_ = view;
    return CheckBlendOf(step, view);
  }

  // The channel nulls against the captions: every set-up named during the step, and
  // the one the plug-in names when a capture changed a caption or the user asked for
  // the names to be brought up to date.
  std::optional<std::string> CheckNulls(const MonkeyStep& step, const PanelView& view) {
    // New groups are set-ups only where a set-up can be made: a blend's first copy of
    // an original that is a group is a new group as well.
    std::vector<tsxSOBJ*> named = watch_.RenamedGroups();
    if (step == "click Form2.Button1" || step == "click Form1.NewMorphingInfo1")
      named.insert(named.end(), watch_.NewGroups().begin(), watch_.NewGroups().end());
    const bool captured = step.rfind("click Form1.btnsel", 0) == 0 && result_ == 0 && shown_ &&
                          shown_->captions != view.captions;
    const bool mustBeNamed = captured || (step == "click Form1.Update1" && result_ == 0);
    if (!named.empty()) {
      current_ = named.back();
    } else if (step.find("Form2") != std::string::npos || step.find("Form3") != std::string::npos) {
      // The chooser and the substitute dialog load set-ups without naming them: which
      // one the plug-in now holds is not known until it names one.
      current_ = nullptr;
    }
    if (counts_ && (!named.empty() || (mustBeNamed && current_))) ++counts_->namingChecks;
    return CheckChannelNulls(view, named, session_.Host(), current_, mustBeNamed);
  }

  std::optional<std::string> CheckBlendOf(const MonkeyStep& step, const PanelView& view) {
    // Only where the blend is the step's last act, so that the weights shown are its own.
    if (step != "click Form1.Update2" && step.rfind("set Form1.bar", 0) != 0) return std::nullopt;

    bool checked = false;
    auto broken = CheckBlend(view, watch_, session_.Host(), tolerance_, checked);
    if (counts_ && !watch_.Drawn().empty())
      ++(checked ? counts_->blendsChecked : counts_->blendsUnknown);
    return broken;
  }

  PluginSession session_;
  SceneWatch watch_{session_.Host()};
  MonkeyCounts* counts_;
  std::vector<Mesh> meshes_;
  int result_ = 0;
  std::deque<std::optional<std::string>> answers_;
  float tolerance_ = 10.0f;
  std::optional<PanelView> shown_;
  tsxSOBJ* current_ = nullptr;
};

} // namespace

std::vector<MonkeyStep> MonkeySteps(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  std::vector<MonkeyStep> steps = {"host add 3", "host add 3", "host select 0", "icon",
                                   "click Form2.Button1"};
  int made = 2;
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
      steps.push_back(HostStep(random, made));
    }
  }
  return steps;
}

std::optional<MonkeyFailure> RunMonkey(const std::vector<MonkeyStep>& steps, MonkeyCounts* counts) {
  MonkeyRun run(counts);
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
