/*
 * Parses a scene file's JSON text into a Scene and refuses anything it does not understand, naming
 * the file, the path to the value and the node it lies in. ParseSceneJson runs the nlohmann parser
 * with a PathTracker callback, which keeps a stack of open objects and lists so that duplicate
 * keys and parser range errors can be placed. Reader then walks the finished document from the
 * root through nodes, recorded members, keys and faces. Besides the file name, Reader's only state
 * is a flag that records whether any mesh uses a vertex block; it is checked once all nodes are
 * read.
 */
#include "io/scene_json.h"

#include <nlohmann/json.hpp>

#include "io/memory_reserve.h"
#include "io/name_bytes.h"
#include "io/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace qm::io {

namespace {

// Numbers read straight into floats (the lexer uses strtof), so that a decimal in a
// file becomes the float nearest it, with no rounding through double first.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The kinds searched when matching a node's "kind". The word comes through KindWord, so it matches
// what is written out.
constexpr std::array kKinds{NodeKind::Mesh, NodeKind::Group, NodeKind::Light, NodeKind::Camera,
                            NodeKind::Marker};

// A place in the file: its path from the root ("nodes[2].vertices[5]") and the name
// of the node it lies in, once that is known.
struct Place {
  std::string path;
  std::string node;

  // Member and Index carry the node name along, so a place inside a group's children still names
  // the group until the child's own name has been read.
  Place Member(const std::string& key) const {
    return {path.empty() ? key : path + "." + key, node};
  }
  Place Index(std::size_t index) const { return {path + "[" + std::to_string(index) + "]", node}; }
};

// Turns a parsed document into a Scene. Each read method either returns a checked value or throws
// through Fail, so a Scene is returned only whole.
class Reader {
public:
  explicit Reader(const std::string& fileName) : file_(fileName) {}

  // Example: place {"nodes[1].scale", "Cube"} with "expected a number" gives "F: nodes[1].scale:
  // expected a number (node "Cube")". An empty path or node drops its part.
  [[noreturn]] void Fail(const Place& place, const std::string& what) const {
    std::string message = file_ + ": ";
    if (!place.path.empty()) message += place.path + ": ";
    message += what;
    if (!place.node.empty()) message += " (node \"" + place.node + "\")";
    throw ESceneFileError(message);
  }

  // Order matters: the version is read first because "vertexFile" is allowed only from version 3,
  // so a file with no "version" cannot name one. The block check comes last because usesBlocks_ is
  // set while nodes are read.
  Scene ReadScene(const Json& root) const {
    if (!root.is_object()) Fail({}, "expected an object with \"nodes\" (and \"frameRate\")");
    RefuseUnknown(root, {}, {"version", "frameRate", "nodes", "vertexFile"}, "a scene");
    Scene scene;
    std::int64_t fileVersion = 1;
    if (const auto version = root.find("version"); version != root.end()) {
      const Place where = Place{}.Member("version");
      // Non-integers, 0 and negatives are refused; 2.0 is a float in this Json type and is refused
      // too.
      if (!version->is_number_integer() || version->get<std::int64_t>() < 1)
        Fail(where, "expected the format's version, a whole number from 1");
      fileVersion = version->get<std::int64_t>();
      // A newer file may hold what this reader would drop without a word.
      if (fileVersion > kSceneFormatVersion)
        Fail(where, "version " + std::to_string(fileVersion) +
                        " is newer than this qmhost reads (up to " +
                        std::to_string(kSceneFormatVersion) + ")");
    }
    if (const auto file = root.find("vertexFile"); file != root.end()) {
      const Place where = Place{}.Member("vertexFile");
      if (fileVersion < kVertexFileFormatVersion)
        Fail(where, "a vertex file needs the format's version " +
                        std::to_string(kVertexFileFormatVersion));
      scene.vertexFile = Text(*file, where);
      // A name in the scene file's folder, never a path that reaches elsewhere.
      if (scene.vertexFile->empty() || scene.vertexFile->find('/') != std::string::npos ||
          scene.vertexFile->find('\\') != std::string::npos || *scene.vertexFile == "." ||
          *scene.vertexFile == "..")
        Fail(where, "expected a file name in the scene file's folder");
    }
    if (const auto rate = root.find("frameRate"); rate != root.end()) {
      const float value = Number(*rate, Place{}.Member("frameRate"));
      if (!(value > 0)) Fail(Place{}.Member("frameRate"), "must be above 0");
      scene.frameRate = value;
    }
    scene.nodes = Nodes(Required(root, {}, "nodes"), Place{}.Member("nodes"), 0);
    if (usesBlocks_ && !scene.vertexFile)
      Fail({}, "meshes with a \"vertexBlock\" need the scene's \"vertexFile\"");
    return scene;
  }

private:
  std::vector<Node> Nodes(const Json& list, const Place& place, int depth) const {
    if (!list.is_array()) Fail(place, "expected a list of nodes");
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < list.size(); ++i)
      nodes.push_back(ReadNode(list[i], place.Index(i), depth));
    return nodes;
  }

  // Kind and name are read before anything else so later messages can name the node. Unknown
  // members are refused per kind before any value is read, so "children" on a mesh fails as "a
  // mesh has no such member". `place` is a copy, so its node name reaches only this node and its
  // descendants.
  Node ReadNode(const Json& value, Place place, int depth) const {
    if (!value.is_object()) Fail(place, "expected a node, an object with \"kind\" and \"name\"");
    Node node;
    const Json& kind = Required(value, place, "kind");
    const auto word = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](NodeKind each) { return kind == KindWord(each); });
    if (word == kKinds.end())
      Fail(place.Member("kind"),
           "expected \"mesh\", \"group\", \"light\", \"camera\" or \"marker\"");
    node.kind = *word;
    node.name = Name(value, place);
    place.node = node.name;

    std::set<std::string> known{"kind",    "name",   "nameBytes",    "location",  "scale",
                                "visible", "script", "locationKeys", "vertexKeys"};
    if (node.kind == NodeKind::Mesh) known.insert({"vertices", "vertexBlock", "faces"});
    if (node.kind == NodeKind::Group) known.insert("children");
    RefuseUnknown(value, place, known, std::string("a ") + KindWord(node.kind));

    if (const auto at = value.find("location"); at != value.end())
      node.location = Vector(*at, place.Member("location"));
    // A mesh gets its vertices either from a block in the vertex file or inline. The block branch
    // reads only "first" and "count"; "faces" are read on the inline branch, against the inline
    // vertex count.
    if (node.kind == NodeKind::Mesh && value.contains("vertexBlock")) {
      const Place where = place.Member("vertexBlock");
      if (value.contains("vertices")) Fail(where, "a mesh has \"vertices\" or a block, not both");
      const Json& block = value["vertexBlock"];
      if (!block.is_object()) Fail(where, "expected {\"first\": F, \"count\": N}");
      RefuseUnknown(block, where, {"first", "count"}, "a vertex block");
      node.block = VertexBlock{Whole(Required(block, where, "first"), where.Member("first")),
                               Whole(Required(block, where, "count"), where.Member("count"))};
      // Checked by ReadScene once all nodes are read. It is mutable because the read methods are
      // const.
      usesBlocks_ = true;
    } else if (node.kind == NodeKind::Mesh) {
      const Place where = place.Member("vertices");
      const Json& list = Required(value, place, "vertices");
      if (!list.is_array()) Fail(where, "expected a list of vertices [x, y, z]");
      for (std::size_t i = 0; i < list.size(); ++i)
        node.vertices.push_back(Vector(list[i], where.Index(i)));
      // Example: with 4 vertices, a corner 4 fails as "vertex 4 is beyond the mesh's 4 vertices".
      if (const auto faces = value.find("faces"); faces != value.end())
        node.faces = Faces(*faces, place.Member("faces"), node.vertices.size());
    }
    if (node.kind == NodeKind::Group) {
      // Depth counts enclosing groups: a top-level group is at 0 and its child groups at 1. Only
      // groups recurse, so only they are limited.
      if (depth >= kMaxGroupDepth)
        Fail(place, "groups nested deeper than " + std::to_string(kMaxGroupDepth));
      node.children =
          Nodes(Required(value, place, "children"), place.Member("children"), depth + 1);
    }
    ReadRecorded(value, place, node);
    return node;
  }

  // The members that a saved scene records.
  void ReadRecorded(const Json& value, const Place& place, Node& node) const {
    if (const auto at = value.find("scale"); at != value.end())
      node.scale = Number(*at, place.Member("scale"));
    if (const auto at = value.find("visible"); at != value.end())
      node.visible = Flag(*at, place.Member("visible"));
    if (const auto at = value.find("script"); at != value.end())
      node.script = Flag(*at, place.Member("script"));
    if (const auto at = value.find("locationKeys"); at != value.end()) {
      const Place where = place.Member("locationKeys");
      if (!at->is_array()) Fail(where, "expected a list of {\"time\", \"location\"} keys");
      for (std::size_t i = 0; i < at->size(); ++i) {
        const Json& key = (*at)[i];
        const Place keyPlace = where.Index(i);
        if (!key.is_object()) Fail(keyPlace, "expected {\"time\": T, \"location\": [x, y, z]}");
        RefuseUnknown(key, keyPlace, {"time", "location"}, "a location key");
        const LocationKey read{
            Number(Required(key, keyPlace, "time"), keyPlace.Member("time")),
            Vector(Required(key, keyPlace, "location"), keyPlace.Member("location"))};
        for (const LocationKey& earlier : node.locationKeys) {
          // The host keeps one location key per time; a second would silently
          // replace the first.
          if (earlier.time == read.time) Fail(keyPlace, "a second location key at that time");
        }
        node.locationKeys.push_back(read);
      }
    }
    if (const auto at = value.find("vertexKeys"); at != value.end()) {
      const Place where = place.Member("vertexKeys");
      if (!at->is_array()) Fail(where, "expected a list of {\"time\", \"index\", \"position\"}");
      for (std::size_t i = 0; i < at->size(); ++i) {
        const Json& key = (*at)[i];
        const Place keyPlace = where.Index(i);
        if (!key.is_object()) Fail(keyPlace, "expected {\"time\", \"index\", \"position\"}");
        RefuseUnknown(key, keyPlace, {"time", "index", "position"}, "a vertex key");
        VertexKey read;
        read.time = Number(Required(key, keyPlace, "time"), keyPlace.Member("time"));
        // Checked here only as a whole number that fits an int. Whether the mesh has that vertex
        // is left to CheckBuildable, which runs after any vertex file has been read.
        read.index = Index(Required(key, keyPlace, "index"), keyPlace.Member("index"));
        read.position = Vector(Required(key, keyPlace, "position"), keyPlace.Member("position"));
        node.vertexKeys.push_back(read);
      }
    }
  }

  // Each face needs at least three corners; a list like [0, 1] fails as a whole before any corner
  // is read.
  std::vector<Face> Faces(const Json& list, const Place& where, std::size_t vertexCount) const {
    if (!list.is_array()) Fail(where, "expected a list of faces, each a list of vertex indices");
    std::vector<Face> faces;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Place facePlace = where.Index(i);
      const Json& corners = list[i];
      if (!corners.is_array() || corners.size() < 3)
        Fail(facePlace, "expected a face, a list of at least three vertex indices");
      Face face;
      for (std::size_t c = 0; c < corners.size(); ++c) {
        const int corner = Index(corners[c], facePlace.Index(c));
        if (static_cast<std::size_t>(corner) >= vertexCount)
          Fail(facePlace.Index(c), "vertex " + std::to_string(corner) + " is beyond the mesh's " +
                                       std::to_string(vertexCount) + " vertices");
        face.push_back(corner);
      }
      faces.push_back(std::move(face));
    }
    return faces;
  }

  // Fails at the enclosing object's place, since a missing member has no place of its own.
  const Json& Required(const Json& object, const Place& place, const char* key) const {
    const auto at = object.find(key);
    if (at == object.end()) Fail(place, std::string("missing \"") + key + "\"");
    return *at;
  }

  void RefuseUnknown(const Json& object, const Place& place, const std::set<std::string>& known,
                     const std::string& what) const {
    // Objects are std::map here, so keys come in sorted order and the alphabetically first unknown
    // member is the one reported.
    for (const auto& [key, value] : object.items()) {
      if (!known.contains(key)) Fail(place.Member(key), what + " has no such member");
    }
  }

  // Floats arrive from the lexer already as float. Integers are converted here, so 16777217
  // becomes 16777216, the nearest float. Any non-finite result is refused.
  float Number(const Json& value, const Place& place) const {
    if (!value.is_number()) Fail(place, "expected a number");
    float number = 0;
    if (value.is_number_float()) {
      number = value.get<float>();
    } else if (value.is_number_unsigned()) {
      number = static_cast<float>(value.get<std::uint64_t>());
    } else {
      number = static_cast<float>(value.get<std::int64_t>());
    }
    if (!std::isfinite(number)) Fail(place, "the number is too large for a float");
    return number;
  }

  // A number, or the text of a value that is not finite ("inf", "-inf", "nan", ...).
  float Coordinate(const Json& value, const Place& place) const {
    // Plain numbers still go through Number and its checks; only strings may carry non-finite
    // values.
    if (!value.is_string()) return Number(value, place);
    const auto number = NonFiniteFromText(value.get<std::string>());
    if (!number)
      Fail(place, "expected a number, or \"inf\", \"-inf\", \"nan\", \"-nan\" or "
                  "\"nan(0xXXXXXXXX)\"");
    return *number;
  }

  Vec3 Vector(const Json& value, const Place& place) const {
    // Exactly three items are required: [1, 2] fails as a whole before any coordinate is read, and
    // each coordinate's error names its own index.
    if (!value.is_array() || value.size() != 3) Fail(place, "expected [x, y, z], three numbers");
    return {Coordinate(value[0], place.Index(0)), Coordinate(value[1], place.Index(1)),
            Coordinate(value[2], place.Index(2))};
  }

  // The parser stores non-negative integers unsigned and negative ones signed. -1 fails the sign
  // test, whose short circuit keeps it from being read as uint64, and 3000000000 fails as above
  // INT_MAX, so the cast below keeps its value.
  int Index(const Json& value, const Place& place) const {
    if (!value.is_number_integer() ||
        (!value.is_number_unsigned() && value.get<std::int64_t>() < 0) ||
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      Fail(place, "expected a vertex index, a whole number from 0");
    }
    return static_cast<int>(value.get<std::uint64_t>());
  }

  // Like Index without the int bound, for vertex block positions and counts.
  std::uint64_t Whole(const Json& value, const Place& place) const {
    if (!value.is_number_integer() ||
        (!value.is_number_unsigned() && value.get<std::int64_t>() < 0))
      Fail(place, "expected a whole number from 0");
    return value.get<std::uint64_t>();
  }

  bool Flag(const Json& value, const Place& place) const {
    if (!value.is_boolean()) Fail(place, "expected true or false");
    return value.get<bool>();
  }

  // "name" (text) or "nameBytes" (hex, for a name that is not UTF-8), one of them.
  std::string Name(const Json& node, const Place& place) const {
    const auto bytes = node.find("nameBytes");
    if (bytes == node.end()) return Text(Required(node, place, "name"), place.Member("name"));
    const Place where = place.Member("nameBytes");
    if (node.contains("name")) Fail(where, "a node has \"name\" or \"nameBytes\", not both");
    if (!bytes->is_string()) Fail(where, "expected the name's bytes in hex, in double quotes");
    const auto name = BytesOfHex(bytes->get<std::string>());
    if (!name) Fail(where, "expected the name's bytes in hex, two digits a byte");
    if (name->find('\0') != std::string::npos) Fail(where, "a name cannot hold a zero byte");
    return *name;
  }

  // Used for both node names and the vertex file name, so a NUL is refused in either.
  std::string Text(const Json& value, const Place& place) const {
    if (!value.is_string()) Fail(place, "expected a text in double quotes");
    std::string text = value.get<std::string>();
    // The host keeps names as C strings: a NUL would cut the name short.
    if (text.find('\0') != std::string::npos) Fail(place, "a name cannot hold \\u0000");
    return text;
  }

  std::string file_;
  // ParseSceneJson makes a fresh Reader for each call, so this starts false for every file.
  mutable bool usesBlocks_ = false;
};

// Follows the parser through the document, so that an error the parser raises
// about a value can name its place, and to refuse a member given twice in one
// object, which JSON readers otherwise settle silently by keeping the last.
class PathTracker {
public:
  // Holds the Reader by reference only to raise errors through its Fail; the Reader has to outlive
  // it, as in ParseSceneJson.
  explicit PathTracker(const Reader& reader) : reader_(reader) {}

  // Returns true for every event, so the parser keeps every value; only keys are checked. In {"a":
  // 1, "a": 2} the second key event finds "a" already in its frame's set and fails at "a". Each
  // object has its own set, so sibling objects may share members.
  bool Event(nlohmann::json::parse_event_t event, Json& parsed) {
    using Kind = nlohmann::json::parse_event_t;
    switch (event) {
    case Kind::object_start: frames_.push_back(Frame{false, 0, {}, {}}); break;
    case Kind::array_start: frames_.push_back(Frame{true, 0, {}, {}}); break;
    case Kind::key: {
      Frame& frame = frames_.back();
      frame.key = parsed.get<std::string>();
      if (!frame.keys.insert(frame.key).second) reader_.Fail(Current(), "given twice");
      break;
    }
    // A finished object or list is itself one element of its parent, so after the pop the parent
    // list's index moves on.
    case Kind::object_end:
    case Kind::array_end:
      frames_.pop_back();
      ElementDone();
      break;
    case Kind::value: ElementDone(); break;
    }
    return true;
  }

  // The place of the value being read: the last key of an object, or the next
  // index of a list.
  Place Current() const {
    // Example: with frames root object (key "nodes"), list (index 1) and object (key "name"), the
    // place is nodes[1].name.
    Place place;
    for (const Frame& frame : frames_)
      place = frame.array ? place.Index(frame.index) : place.Member(frame.key);
    return place;
  }

private:
  // `index` counts a list's finished elements, which is the index of the element being read; `key`
  // is an object's last key and `keys` holds every key seen in it.
  struct Frame {
    bool array;
    std::size_t index = 0;
    std::string key;
    std::set<std::string> keys;
  };

  void ElementDone() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  const Reader& reader_;
  std::vector<Frame> frames_;
};

} // namespace

// The nlohmann parser first builds the whole document while the tracker watches, then Reader
// checks it. Fail is [[noreturn]], so the out_of_range handler also ends the function.
Scene ParseSceneJson(std::string_view text, const std::string& fileName) {
  // Declared first, so that it outlives the document.
  const MemoryReserve reserve(MemoryReserve::ForJsonText(text.size()));
  const Reader reader(fileName);
  PathTracker tracker(reader);
  Json root;
  try {
    root = Json::parse(text.begin(), text.end(),
                       [&tracker](int /*depth*/, nlohmann::json::parse_event_t event,
                                  Json& parsed) { return tracker.Event(event, parsed); });
  } catch (const nlohmann::json::parse_error& error) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep where and what.
    std::string what = error.what();
    // Only a message that starts with "[json." and holds "] " loses its prefix; any other text is
    // kept whole.
    if (const auto tag = what.find("] "); what.starts_with("[json.") && tag != std::string::npos)
      what.erase(0, tag + 2);
    throw ESceneFileError(fileName + ": not valid JSON: " + what);
  } catch (const nlohmann::json::out_of_range&) {
    // The only range the parser checks: a number beyond the float's.
    reader.Fail(tracker.Current(), "the number is too large for a float");
  }
  return reader.ReadScene(root);
}

} // namespace qm::io
