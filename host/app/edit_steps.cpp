#include "app/edit_steps.h"

#include "app/host_steps.h"
#include "io/number_text.h"
#include "io/obj_import.h"
#include "io/scene_host.h"

#include <algorithm>
#include <cmath>

namespace qm::host {

namespace {

// The widest frame range that Play will step through; it is a float so that it compares directly
// with a frame difference.
constexpr float kMaxPlayedFrames = 100000;

std::string KeyCountText(const standin::Control& host, tsxSOBJ* node) {
  return CountText(host.LocationKeys(node).size(), "location key", "location keys");
}

// Uses exact float equality: a key at 10 matches 10.0 but not 10.0001.
bool HasLocationKeyAt(const standin::Control& host, tsxSOBJ* node, float time) {
  for (const standin::LocationKey& key : host.LocationKeys(node)) {
    if (key.time == time) return true;
  }
  return false;
}

} // namespace

void ImportMeshes(standin::Control& host, const Step& step, const std::string& folder,
                  std::ostream& out) {
  // If reading the file throws, no mesh has been added yet.
  const std::vector<io::Node> meshes = io::ReadObjFile(ResolvePath(folder, step.argument));
  out << "import " << step.argument << ": " << CountText(meshes.size(), "mesh", "meshes") << "\n";
  for (const io::Node& mesh : meshes) {
    io::AddNode(host, mesh);
    out << "  mesh " << mesh.name << " (" << CountText(mesh.vertices.size(), "vertex", "vertices")
        << ", " << CountText(mesh.faces.size(), "face", "faces") << ")\n";
  }
}

void DeleteNode(standin::Control& host, const Step& step, std::ostream& out) {
  // FindAnyNode searches the top level first, then below each top-level node, depth-first.
  host.Delete(FindAnyNode(host, step.argument));
  out << "delete " << step.argument << ": done\n";
}

void RenameNode(standin::Control& host, const Step& step, std::ostream& out) {
  // The node is looked up by step.name and renamed to step.other, while step.argument is echoed as
  // written.
  host.Rename(FindAnyNode(host, step.name), step.other);
  out << "rename " << step.argument << ": done\n";
}

void SetFrame(standin::Control& host, const Step& step, std::ostream& out) {
  // Prints ActiveTime() as read back from the host, not the number that was requested.
  host.SetActiveTime(step.numbers.at(0));
  out << "frame " << step.argument << ": active time " << io::FloatText(host.ActiveTime()) << "\n";
}

void SetFrameRate(standin::Control& host, const Step& step, std::ostream& out) {
  host.SetFrameRate(step.numbers.at(0));
  out << "frame-rate " << step.argument << ": " << io::FloatText(host.FrameRate())
      << " frames a second\n";
}

void PutKey(standin::Control& host, const Step& step, std::ostream& out) {
  tsxSOBJ* node = FindAnyNode(host, step.name);
  const std::vector<float>& n = step.numbers;
  // The numbers are the frame first, then X, Y and Z.
  host.AddLocationKey(node, n.at(0), {n.at(1), n.at(2), n.at(3)});
  out << "key-put " << step.argument << ": " << KeyCountText(host, node) << "\n";
}

void MoveKey(standin::Control& host, const Step& step, std::ostream& out) {
  tsxSOBJ* node = FindAnyNode(host, step.name);
  const float from = step.numbers.at(0);
  const float to = step.numbers.at(1);
  // A copy, so that `key` stays valid after the remove and add below change the node's keys.
  const std::vector<standin::LocationKey> keys = host.LocationKeys(node);
  const auto key = std::find_if(keys.begin(), keys.end(),
                                [from](const standin::LocationKey& k) { return k.time == from; });
  if (key == keys.end())
    throw EHostStepError("\"" + step.name + "\" has no location key at " + io::FloatText(from));
  // Dropping one key onto another would lose it without a word; a user removes it first.
  if (from != to && HasLocationKeyAt(host, node, to))
    throw EHostStepError("\"" + step.name + "\" already has a location key at " +
                         io::FloatText(to));
  // Removing before adding means that when `from` equals `to`, the same key is put back rather
  // than added twice.
  host.RemoveLocationKey(node, from);
  host.AddLocationKey(node, to, key->location);
  out << "key-move " << step.argument << ": " << KeyCountText(host, node) << "\n";
}

void RemoveKey(standin::Control& host, const Step& step, std::ostream& out) {
  tsxSOBJ* node = FindAnyNode(host, step.name);
  const float time = step.numbers.at(0);
  if (!HasLocationKeyAt(host, node, time))
    throw EHostStepError("\"" + step.name + "\" has no location key at " + io::FloatText(time));
  host.RemoveLocationKey(node, time);
  out << "key-remove " << step.argument << ": " << KeyCountText(host, node) << "\n";
}

void Play(standin::Control& host, const Step& step, std::ostream& out) {
  tsxSOBJ* mesh = FindMesh(host, step.name);
  // Listed frames join the keyed times, so the range covers both; e.g. keys at 0 and 24 with frame
  // 30 listed run from 0 to 30.
  std::vector<float> frames = step.numbers;
  for (const standin::VertexKey& key : host.VertexKeys(mesh))
    frames.push_back(key.time);
  // floor and ceil widen fractional ends to whole frames, so keys at 0.5 and 9.2 run from 0 to 10.
  const float first = std::floor(*std::min_element(frames.begin(), frames.end()));
  const float last = std::ceil(*std::max_element(frames.begin(), frames.end()));
  // The plug-in's frames run from 0 to 99999; a longer range is no animation to play.
  if (last - first > kMaxPlayedFrames)
    throw EHostStepError("frames " + io::FloatText(first) + " to " + io::FloatText(last) +
                         " are more than play runs through (" +
                         std::to_string(static_cast<int>(kMaxPlayedFrames)) + ")");
  out << "play " << step.name << ": frames " << io::FloatText(first) << " to "
      << io::FloatText(last) << " at " << io::FloatText(host.FrameRate()) << " frames a second\n";
  // Every whole frame in the range is made active in order, as playback would, but a frame is
  // printed only when it equals a listed number exactly, so a listed frame is printed only if it
  // is a whole number.
  for (float frame = first; frame <= last; ++frame) {
    host.SetActiveTime(frame);
    if (std::find(step.numbers.begin(), step.numbers.end(), frame) == step.numbers.end()) continue;
    out << "  frame " << io::FloatText(frame) << ":\n";
    // Each line gets two more spaces on top of the two that VertexLines gives, so that it sits
    // under its frame header.
    for (const std::string& line : VertexLines(host.AnimatedVertices(mesh, frame)))
      out << "  " << line << "\n";
  }
}

} // namespace qm::host
