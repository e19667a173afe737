#include "monkey_checks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "control_driver.h"
#include "plugin_session.h"
#include "reference_blend.h"

namespace qm::test {
namespace {

constexpr const char* kUnselected = "Unselected";
constexpr const char* kUnsupported = "Unsupported Object";

// A text property of the dump, its escapes undone; nothing when the line has none.
std::optional<std::string> Text(const std::string& line, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const auto at = line.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::string text;
  for (std::size_t i = at + key.size(); i < line.size(); ++i) {
    if (line[i] == '"') return text;
    if (line[i] != '\\' || i + 1 == line.size()) {
      text += line[i];
      continue;
    }
    const char escaped = line[++i];
    text += escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped;
  }
  return std::nullopt;
}

bool SameFloat(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Describe(const tsxVec3f& v) {
  std::ostringstream text;
  text.precision(9);
  text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return text.str();
}

// The object that a caption names: null for "Unsupported Object" (no object the test
// makes is anything but a G-node, so only an empty selection gives it), the one object
// other than the animated object that has borne the caption (a blend that ran wrote
// into none of its inputs, and a first blend names its copy after the original), or
// nothing when that is not one object.
std::optional<tsxSOBJ*> Named(const std::string& caption, const SceneWatch& watch,
                              tsxSOBJ* animated) {
  if (caption == kUnsupported) return nullptr;
  std::optional<tsxSOBJ*> named;
  for (tsxSOBJ* bearer : watch.BearersOf(caption)) {
    if (bearer == animated) continue;
    if (named) return std::nullopt;
    named = bearer;
  }
  return named;
}

} // namespace

std::optional<std::string> CheckControls(const std::string& dump, PanelView& view) {
  std::map<std::string, std::string> lines;
  std::istringstream stream(dump);
  for (std::string line; std::getline(stream, line);)
    lines[line.substr(0, line.find(' '))] = line;
  long sum = 0;
  for (int k = 0; k < kMonkeyChannels; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const std::string& bar = lines[Channel("bar", k)];
    const long position = std::stol(Property(bar, "Position"));
    if (position < std::stol(Property(bar, "Min")) || position > std::stol(Property(bar, "Max")))
      return "slider out of range: " + bar;
    view.positions[slot] = position;
    sum += position;
    view.captions[slot] = Text(lines[Channel("btnsel", k)], "Caption").value_or("");
    view.delta[slot] = Property(lines[Channel("box", k)], "Checked") == "1";
  }
  for (int k = 0; k < kMonkeyChannels; ++k) {
    const std::string caption = Property(lines[Channel("val", k)], "Caption");
    const long share = sum == 0 ? 0 : view.positions[static_cast<std::size_t>(k)] * 100 / sum;
    // Appended, not "\"" + text: GCC 12 warns falsely (-Wrestrict) on a literal
    // prefixed to a temporary string.
    std::string shown = "\"";
    shown += std::to_string(share);
    shown += '"';
    if (caption != shown)
      return "share label " + Channel("val", k) + " shows " + caption + ", the sliders give " +
             std::to_string(share);
  }
  const std::string& frame = lines["currframe"];
  const long value = std::stol(Property(frame, "Value"));
  if (value < std::stol(Property(frame, "Min")) || value > std::stol(Property(frame, "Max")))
    return "frame out of range: " + frame;
  return std::nullopt;
}

std::optional<std::string> CheckChannelNulls(const PanelView& view,
                                             const std::vector<tsxSOBJ*>& named,
                                             const standin::Control& host, tsxSOBJ* current,
                                             bool mustBeNamed) {
  std::vector<tsxSOBJ*> groups = named;
  if (mustBeNamed && current && !host.IsDeleted(current)) groups.push_back(current);
  for (tsxSOBJ* group : groups) {
    const auto children = host.Children(group);
    // Only whole set-ups: the test deletes no single channel null.
    if (children.size() != kMonkeyChannels) continue;
    for (int k = 0; k < kMonkeyChannels; ++k) {
      const std::string expected =
          "Ch" + std::to_string(k) + "-" + view.captions[static_cast<std::size_t>(k)];
      const std::string name = host.Name(children[static_cast<std::size_t>(k)]);
      // Names beyond the host's 254 bytes are cut; the test's names are short.
      if (expected.size() <= 254 && name != expected)
        return "channel null " + std::to_string(k) + " of " + host.Name(group) + " is named \"" +
               name + "\" while its row shows \"" + view.captions[static_cast<std::size_t>(k)] +
               "\"";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckBlend(const PanelView& view, const SceneWatch& watch,
                                      const standin::Control& host, float deltaTolerance,
                                      bool& checked) {
  checked = false;
  const auto& drawn = watch.Drawn();
  if (drawn.empty()) return std::nullopt; // no blend ran to its end
  if (drawn.size() > 1) return "one blend drew " + std::to_string(drawn.size()) + " objects";
  tsxSOBJ* animated = drawn.front();
  if (view.captions[0] == kUnselected) return "a blend ran with no original captured";
  const auto original = Named(view.captions[0], watch, animated);
  if (!original) return std::nullopt;
  if (!*original || host.IsDeleted(*original) ||
      host.Kind(*original) != standin::NodeKind::Polyhedron)
    return "a blend ran with no original in the scene";

  const std::vector<tsxVec3f> originalVertices = host.Vertices(*original);
  morph::BlendInput input;
  input.original = originalVertices.data();
  input.vertexCount = static_cast<int>(originalVertices.size());
  input.deltaTolerance = deltaTolerance;
  std::vector<std::vector<tsxVec3f>> targets(kMonkeyChannels);
  for (int k = 0; k < kMonkeyChannels; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    input.sliders[slot] = static_cast<std::int32_t>(view.positions[slot]);
    input.delta[slot] = view.delta[slot];
    if (k == 0 || view.captions[slot] == kUnselected) continue;
    const auto target = Named(view.captions[slot], watch, animated);
    if (!target) {
      if (view.positions[slot] >= 1) return std::nullopt; // takes part, and is not known
      continue;
    }
    // An object that has left the scene or no longer has the original's vertex count
    // takes no part: as a channel that holds nothing.
    if (!*target || host.IsDeleted(*target) || host.Kind(*target) != standin::NodeKind::Polyhedron)
      continue;
    targets[slot] = host.Vertices(*target);
    if (targets[slot].size() == originalVertices.size()) input.targets[slot] = targets[slot].data();
  }

  std::vector<tsxVec3f> expected(originalVertices.size());
  morph::test::ReferenceBlend(input, expected.data());
  const std::vector<tsxVec3f> written = host.Vertices(animated);
  if (written.size() < expected.size())
    return "the animated object has " + std::to_string(written.size()) +
           " vertices, the original " + std::to_string(expected.size());
  checked = true;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const tsxVec3f& a = written[i];
    const tsxVec3f& b = expected[i];
    if (!SameFloat(a.x, b.x) || !SameFloat(a.y, b.y) || !SameFloat(a.z, b.z))
      return "blended vertex " + std::to_string(i) + " is " + Describe(a) +
             ", the weights shown give " + Describe(b);
  }
  return std::nullopt;
}

float ToleranceAfterAnswer(float current, const std::optional<std::string>& answer) {
  if (!answer) return current; // Cancel keeps the initial text, the value as it was
  std::size_t i = answer->find_first_not_of(' ');
  if (i == std::string::npos) return current;
  const bool negative = (*answer)[i] == '-';
  if ((*answer)[i] == '-' || (*answer)[i] == '+') ++i;
  const bool hex = i < answer->size() && (*answer)[i] == '$';
  if (hex) ++i;
  if (i == answer->size()) return current;
  std::int64_t value = 0;
  for (; i < answer->size(); ++i) {
    const char c = (*answer)[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return current;
    value = value * (hex ? 16 : 10) + digit;
    if (value > (hex ? 0xFFFFFFFFLL : 0x80000000LL)) return current;
  }
  if (hex) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  if (negative) value = -value;
  if (value > 0x7FFFFFFFLL) return current;
  return value < 0 || value > 1000 ? 10.0f : static_cast<float>(value);
}

} // namespace qm::test
