// Fuzz target: loading a stored set-up. Each input builds a scene in the stand-in host
// (groups of polyhedra, lights, cameras and markers with any names, the objects the
// names refer to, keys), then the user and the host act on it: the icon, the
// chooser's Load, the substitute dialog, every control of the panel, and the host
// deleting, renaming and selecting objects between them. The host is strict: a bad
// handle from the plug-in fails the input.
//
// One step a line; the first byte says what, the second is a parameter, the rest is
// a name:
//
//   p N NAME   a polyhedron of N vertices (N the byte's value modulo 10), waiting to be
//              grouped
//   l/c/m x NAME   a light, a camera, a marker, waiting likewise
//   g x NAME   a group of everything waiting, itself waiting
//   G x NAME   a group of everything waiting, put in the scene
//   M N NAME   a polyhedron of N vertices, put in the scene
//   k T NAME   a location key at time T (the byte's value) on the last node of that name
//   s x NAME   the host selects the last node of that name (none when there is none)
//   d x NAME   the host deletes the last node of that name
//   r x NAME   the host renames the last node made to NAME
//   @          the user clicks the icon (what is waiting goes into the scene first)
//   !COMMAND   an automation command, as the user acts on the windows
//   ?ANSWER    the answer to the next input box ("?" alone cancels it)
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fresh_plugin.h"
#include "input_lines.h"
#include "widgets/dialogs.h"

namespace {

using qm::fuzz::Host;

constexpr std::size_t kMaxSteps = 200;
// Longer than the 254 bytes the host takes, so that cut names are tried too.
constexpr std::size_t kMaxName = 300;

class SceneSteps {
public:
  explicit SceneSteps(qm::fuzz::PluginRun& plugin) : plugin_(plugin) {}

  void Run(const std::string& line, int number) {
    const char what = line[0];
    if (what == '!') {
      PutWaitingInScene();
      plugin_.Automate(line.substr(1));
      return;
    }
    if (what == '?') {
      qm::widgets::QueueInputAnswer(line.size() > 1 ? std::optional(line.substr(1)) : std::nullopt);
      return;
    }
    if (what == '@') {
      PutWaitingInScene();
      plugin_.ClickIcon();
      return;
    }
    const auto parameter = static_cast<unsigned char>(line.size() > 1 ? line[1] : '0');
    const std::string name = line.size() > 2 ? qm::fuzz::UpToNul(line.substr(2, kMaxName)) : "";
    try {
      HostStep(what, parameter, name, number);
    } catch (const qm::standin::EStandinError&) {
      // The step asked the stand-in for something a host cannot do (a key on a
      // deleted node): it is this program's request, not the plug-in's fault.
    }
  }

private:
  void HostStep(char what, unsigned char parameter, const std::string& name, int number) {
    qm::standin::Control& host = Host();
    switch (what) {
    case 'p': Made(name, waiting_.emplace_back(Mesh(name, parameter % 10, number))); break;
    case 'l': Made(name, waiting_.emplace_back(host.CreateLight(name))); break;
    case 'c': Made(name, waiting_.emplace_back(host.CreateCamera(name))); break;
    case 'm': Made(name, waiting_.emplace_back(host.CreateMarker(name))); break;
    case 'g':
    case 'G': {
      std::erase_if(waiting_, [&](tsxSOBJ* node) { return host.IsDeleted(node); });
      tsxSOBJ* group = host.CreateGroup(name, waiting_);
      waiting_.clear();
      Made(name, group);
      if (what == 'g') {
        waiting_.push_back(group);
      } else {
        host.AddToScene(group);
      }
      break;
    }
    case 'M': {
      tsxSOBJ* mesh = Mesh(name, parameter % 10, number);
      Made(name, mesh);
      host.AddToScene(mesh);
      break;
    }
    case 'k':
      if (tsxSOBJ* node = Named(name)) host.AddLocationKey(node, parameter, {1, 2, 3});
      break;
    case 's': host.Select(Named(name)); break;
    case 'd':
      if (tsxSOBJ* node = Named(name)) host.Delete(node);
      break;
    case 'r':
      if (last_) host.Rename(last_, name);
      break;
    default: break;
    }
  }

  static tsxSOBJ* Mesh(const std::string& name, int vertices, int number) {
    std::vector<tsxVec3f> points;
    for (int i = 0; i < vertices; ++i)
      points.push_back(
          {static_cast<float>(i), static_cast<float>(number % 7), static_cast<float>(vertices)});
    return Host().CreatePolyhedron(name, points);
  }
  void Made(const std::string& name, tsxSOBJ* node) {
    named_[name] = node;
    last_ = node;
  }
  tsxSOBJ* Named(const std::string& name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
  }
  void PutWaitingInScene() {
    for (tsxSOBJ* node : waiting_) {
      try {
        Host().AddToScene(node);
      } catch (const qm::standin::EStandinError&) {
        // Deleted while it waited.
      }
    }
    waiting_.clear();
  }

  qm::fuzz::PluginRun& plugin_;
  std::vector<tsxSOBJ*> waiting_;
  std::map<std::string, tsxSOBJ*> named_;
  tsxSOBJ* last_ = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::PluginRun plugin;
  SceneSteps steps(plugin);
  int number = 0;
  for (const std::string& line : qm::fuzz::InputLines(qm::fuzz::AsText(data, size), kMaxSteps)) {
    ++number;
    if (line.empty()) continue;
    steps.Run(line, number);
    qm::fuzz::CheckStrictHost(("step " + std::to_string(number)).c_str());
  }
  return 0;
}
