/*
 * Turns a Scene into JSON text by streaming it, with fixed two-space indentation, into one string
 * buffer: Write puts the header fields, NodeList and WriteNode recurse through the node tree, and
 * static helpers format single values. Each value carries a path such as
 * nodes[0].children[2].location[1] that appears only in error messages, so a refused value names
 * where it sits. Fields at their default are left out, and a mesh either lists its vertices and
 * faces inline or refers to a block of the vertex file, which also sets the version number.
 */
#include "io/scene_writer.h"

#include "io/name_bytes.h"
#include "io/number_text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace qm::io {

namespace {

// Holds the output stream, so each instance serves one Write call; WriteSceneJson makes a fresh
// one every time, and nothing is returned when a helper throws.
class Writer {
public:
  std::string Write(const Scene& scene) {
    // A scene that names a vertex file gets the vertex-file version, since its meshes may hold
    // blocks in place of vertices.
    const int version = scene.vertexFile ? kVertexFileFormatVersion : kFacesFormatVersion;
    out_ << "{\n  \"version\": " << version << ",\n";
    if (scene.frameRate)
      out_ << "  \"frameRate\": " << Number(*scene.frameRate, "frameRate") << ",\n";
    if (scene.vertexFile)
      out_ << "  \"vertexFile\": " << Text(*scene.vertexFile, "vertexFile") << ",\n";
    out_ << "  \"nodes\": [";
    NodeList(scene.nodes, "nodes", 2);
    out_ << "]\n}\n";
    return out_.str();
  }

private:
  // Writes only the elements between brackets that the caller opens and closes: nothing for an
  // empty list, giving "[]", otherwise each node on its own line at indent + 2 and a final newline
  // so the closing bracket lines up under its key.
  void NodeList(const std::vector<Node>& nodes, const std::string& path, int indent) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      out_ << (i == 0 ? "\n" : ",\n");
      WriteNode(nodes[i], path + "[" + std::to_string(i) + "]", indent + 2);
    }
    if (!nodes.empty()) out_ << "\n" << Pad(indent);
  }

  void WriteNode(const Node& node, const std::string& path, int indent) {
    const std::string pad = Pad(indent + 2);
    out_ << Pad(indent) << "{\n";
    out_ << pad << "\"kind\": \"" << KindWord(node.kind) << "\",\n";
    // Valid UTF-8 names go out as JSON strings; any other bytes are kept exactly as hex under a
    // different key.
    if (IsUtf8(node.name)) {
      out_ << pad << "\"name\": " << Text(node.name, path + ".name") << ",\n";
    } else {
      out_ << pad << "\"nameBytes\": \"" << HexOfBytes(node.name) << "\",\n";
    }
    out_ << pad << "\"location\": " << Vector(node.location, path + ".location");
    // Only values other than the defaults (scale 1, visible, no script) are written, so a plain
    // node stays short.
    if (node.scale != 1)
      out_ << ",\n" << pad << "\"scale\": " << Number(node.scale, path + ".scale");
    if (!node.visible) out_ << ",\n" << pad << "\"visible\": false";
    if (node.script) out_ << ",\n" << pad << "\"script\": true";
    if (!node.locationKeys.empty()) {
      out_ << ",\n" << pad << "\"locationKeys\": [";
      for (std::size_t i = 0; i < node.locationKeys.size(); ++i) {
        const LocationKey& key = node.locationKeys[i];
        const std::string at = path + ".locationKeys[" + std::to_string(i) + "]";
        out_ << (i == 0 ? "\n" : ",\n") << pad << "  {\"time\": " << Number(key.time, at + ".time")
             << ", \"location\": " << Vector(key.location, at + ".location") << "}";
      }
      out_ << "\n" << pad << "]";
    }
    if (!node.vertexKeys.empty()) {
      out_ << ",\n" << pad << "\"vertexKeys\": [";
      for (std::size_t i = 0; i < node.vertexKeys.size(); ++i) {
        const VertexKey& key = node.vertexKeys[i];
        const std::string at = path + ".vertexKeys[" + std::to_string(i) + "]";
        out_ << (i == 0 ? "\n" : ",\n") << pad << "  {\"time\": " << Number(key.time, at + ".time")
             << ", \"index\": " << key.index
             << ", \"position\": " << Vector(key.position, at + ".position") << "}";
      }
      out_ << "\n" << pad << "]";
    }
    // A large mesh whose vertices went to the vertex file writes only the range it occupies there.
    if (node.kind == NodeKind::Mesh && node.block) {
      out_ << ",\n"
           << pad << "\"vertexBlock\": {\"first\": " << node.block->first
           << ", \"count\": " << node.block->count << "}";
    } else if (node.kind == NodeKind::Mesh) {
      out_ << ",\n" << pad << "\"vertices\": [";
      for (std::size_t i = 0; i < node.vertices.size(); ++i) {
        out_ << (i == 0 ? "\n" : ",\n") << pad << "  "
             << Vector(node.vertices[i], path + ".vertices[" + std::to_string(i) + "]");
      }
      if (!node.vertices.empty()) out_ << "\n" << pad;
      out_ << "]";
      if (!node.faces.empty()) {
        out_ << ",\n" << pad << "\"faces\": [";
        for (std::size_t i = 0; i < node.faces.size(); ++i) {
          out_ << (i == 0 ? "\n" : ",\n") << pad << "  [";
          for (std::size_t c = 0; c < node.faces[i].size(); ++c)
            out_ << (c == 0 ? "" : ", ") << node.faces[i][c];
          out_ << "]";
        }
        out_ << "\n" << pad << "]";
      }
    }
    // Every group writes this key, so a group without children gets "children": [].
    if (node.kind == NodeKind::Group) {
      out_ << ",\n" << pad << "\"children\": [";
      NodeList(node.children, path + ".children", indent + 2);
      out_ << "]";
    }
    out_ << "\n" << Pad(indent) << "}";
  }

  static std::string Pad(int indent) { return std::string(static_cast<std::size_t>(indent), ' '); }

  static std::string Number(float value, const std::string& path) {
    // Infinity and NaN have no JSON form, so a non-finite scalar stops the whole write, and the
    // path in the message shows which field held it.
    if (!std::isfinite(value))
      throw ESceneFileError(path + ": " + FloatText(value) +
                            " cannot be written: JSON has no such number");
    // "-0" would read back as the integer 0; "-0.0" keeps the sign.
    if (value == 0 && std::signbit(value)) return "-0.0";
    return FloatText(value);
  }

  // A coordinate: a number, or where JSON has none (the host holds infinities and
  // NaN as a blend leaves them) its text in double quotes.
  static std::string Coordinate(float value, const std::string& path) {
    if (std::isfinite(value)) return Number(value, path);
    std::string text("\"");
    text += NonFiniteText(value);
    text += "\"";
    return text;
  }

  static std::string Vector(const Vec3& v, const std::string& path) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "[" + text.
    std::string text("[");
    text += Coordinate(v[0], path + "[0]");
    text += ", ";
    text += Coordinate(v[1], path + "[1]");
    text += ", ";
    text += Coordinate(v[2], path + "[2]");
    text += "]";
    return text;
  }

  static std::string Text(const std::string& text, const std::string& path) {
    try {
      // The JSON library adds the quotes and escapes; dump throws type_error for bytes that are
      // not valid UTF-8.
      return nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
      // IsUtf8 and the JSON library disagree: refused rather than written wrong.
      throw ESceneFileError(path + ": the name is not UTF-8 text, which JSON needs");
    }
  }

  std::ostringstream out_;
};

} // namespace

std::string WriteSceneJson(const Scene& scene) { return Writer().Write(scene); }

} // namespace qm::io
