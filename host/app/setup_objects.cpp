/*
 * Finds the morph set-up in the host's scene and resolves each of its channel nulls to the
 * top-level mesh that the null's name points to. IsSetupGroup picks a candidate group by its kind,
 * its number of children and its first child's name. FindSetup then walks that group's first
 * twenty children in channel order and takes each object name with ChannelObjectName. It skips
 * channels marked as holding nothing, and it checks each named mesh against channel 0's vertex
 * count. Any null or object that doesn't fit throws EHostStepError, naming the group, the channel
 * and the null.
 */
#include "app/setup_objects.h"

#include "app/host_steps.h"

namespace qm::host {

namespace {

bool HoldsNoObject(const std::string& name) {
  return name == "Unselected" || name == "Unsupported Object";
}

// Only the first child's name is tested here; the other nulls are checked in FindSetup, which
// throws on a bad one rather than passing over the group.
bool IsSetupGroup(const standin::Control& host, tsxSOBJ* node) {
  if (host.Kind(node) != standin::NodeKind::Group) return false;
  const std::vector<tsxSOBJ*> nulls = host.Children(node);
  return nulls.size() >= static_cast<std::size_t>(kSetupChannels) &&
         host.Name(nulls[0]).starts_with("Ch0-");
}

} // namespace

std::string ChannelObjectName(int channel, const std::string& nullName) {
  const std::string prefix = "Ch" + std::to_string(channel) + "-";
  // Example: channel 3 with "Ch3-Smile" gives "Smile", while "Ch30-Smile" does not start with
  // "Ch3-" and gives "", as does a null named exactly "Ch3-".
  return nullName.starts_with(prefix) ? nullName.substr(prefix.size()) : "";
}

SetupObjects FindSetup(const standin::Control& host) {
  for (tsxSOBJ* group : host.TopLevel()) {
    // Only the first group that passes IsSetupGroup is used: a later set-up is never reached, even
    // when a channel of this one throws.
    if (!IsSetupGroup(host, group)) continue;
    SetupObjects setup;
    setup.group = host.Name(group);
    const std::vector<tsxSOBJ*> nulls = host.Children(group);
    std::size_t vertexCount = 0;
    for (int channel = 0; channel < kSetupChannels; ++channel) {
      const std::string nullName = host.Name(nulls[static_cast<std::size_t>(channel)]);
      const std::string name = ChannelObjectName(channel, nullName);
      const std::string where = "the set-up \"" + setup.group + "\", channel " +
                                std::to_string(channel) + " (\"" + nullName + "\")";
      if (name.empty()) throw EHostStepError(where + ": not named as a channel null");
      if (HoldsNoObject(name)) {
        if (channel == 0) throw EHostStepError(where + ": no original captured");
        continue;
      }
      tsxSOBJ* object = host.FindTopLevel(name);
      if (object == nullptr || host.Kind(object) != standin::NodeKind::Polyhedron)
        throw EHostStepError(where + ": the scene has no top-level mesh \"" + name + "\"");
      const std::size_t count = host.Vertices(object).size();
      // Channel 0 comes first and must hold an object, so vertexCount is set before any target is
      // compared with it.
      if (channel == 0) vertexCount = count;
      if (count != vertexCount)
        throw EHostStepError(where + ": \"" + name + "\" has " + std::to_string(count) +
                             " vertices, the original " + std::to_string(vertexCount));
      const SetupChannel held{channel, name, object};
      if (channel == 0) {
        setup.original = held;
      } else {
        setup.targets.push_back(held);
      }
    }
    return setup;
  }
  throw EHostStepError("the scene holds no morph set-up (a group of twenty channel nulls)");
}

} // namespace qm::host
