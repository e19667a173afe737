/*
 * Gives each node kind its word in scene files and output; a value outside the five enumerators
 * gets "?".
 */
#include "io/scene_description.h"

namespace qm::io {

const char* KindWord(NodeKind kind) {
  switch (kind) {
  case NodeKind::Mesh: return "mesh";
  case NodeKind::Group: return "group";
  case NodeKind::Light: return "light";
  case NodeKind::Camera: return "camera";
  case NodeKind::Marker: return "marker";
  }
  return "?";
}

} // namespace qm::io
