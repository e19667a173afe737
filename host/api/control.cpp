// The control interface over the one host of this library.
#include "api/host.h"

#include <cmath>
#include <string>

namespace qm::standin {

namespace {

// Each override works on the one host that TheHost gives, without going through Call, so none of
// these requests is logged; unknown or deleted handles, non-finite numbers and bad indices throw
// EStandinError.
class HostControl final : public Control {
public:
  void Reset() override { TheHost().Reset(); }
  int Version() const override { return StandinVersion(); }
  tsxHWND MainViewWindow() const override { return standin::MainViewWindow(); }
  void LendMainViewWindow(tsxHWND window) override { standin::LendMainViewWindow(window); }

  tsxSOBJ* CreatePolyhedron(const std::string& name,
                            const std::vector<tsxVec3f>& vertices) override {
    return TheScene().CreatePolyhedron(name, vertices).Handle();
  }

  tsxSOBJ* CreateGroup(const std::string& name, const std::vector<tsxSOBJ*>& children) override {
    std::vector<ObjectId> ids;
    // Known rather than Live, so deleted children are accepted; an unknown handle throws before
    // the group is made.
    for (tsxSOBJ* child : children)
      ids.push_back(Known(child).id);
    return TheScene().CreateGroup(name, ids).Handle();
  }

  tsxSOBJ* CreateLight(const std::string& name) override {
    return TheScene().CreateLeaf(NodeKind::Light, name).Handle();
  }

  tsxSOBJ* CreateCamera(const std::string& name) override {
    return TheScene().CreateLeaf(NodeKind::Camera, name).Handle();
  }

  tsxSOBJ* CreateMarker(const std::string& name) override {
    return TheScene().CreateLeaf(NodeKind::Marker, name).Handle();
  }

  // Live throws for a deleted node, so a node deleted before it reaches the scene is refused here.
  void AddToScene(tsxSOBJ* node) override { TheScene().AddToScene(Live(node)); }

  // A null handle clears the selection as id 0, which Selection and Parent also read as no node.
  void Select(tsxSOBJ* node) override { TheScene().Select(node == nullptr ? 0 : Live(node).id); }

  void SetLocation(tsxSOBJ* node, tsxVec3f location) override { Live(node).location = location; }

  void AddLocationKey(tsxSOBJ* node, float time, tsxVec3f location) override {
    // A NaN key would break the ordering of the key map. Unlike AddVertexKey, a location key gives
    // the node a script instead of requiring one.
    if (!std::isfinite(time)) throw EStandinError("a key time must be a finite number");
    Script& script = Live(node).script;
    script.present = true;
    // A second key at the same exact time replaces the first.
    script.locationKeys[time] = location;
  }

  void SetFrameRate(float framesPerSecond) override {
    // Zero and negative rates are refused as well as NaN and infinities.
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0.0f) {
      throw EStandinError("a frame rate must be a positive number");
    }
    TheHost().timeline.frameRate = framesPerSecond;
  }

  void SetScale(tsxSOBJ* node, float scale) override {
    if (!std::isfinite(scale)) throw EStandinError("a scale must be a finite number");
    Live(node).scale = scale;
  }

  void SetVisible(tsxSOBJ* node, bool visible) override { Live(node).visible = visible; }

  void GiveScript(tsxSOBJ* node) override { Live(node).script.present = true; }

  void AddVertexKey(tsxSOBJ* node, float time, int index, tsxVec3f position) override {
    Node& mesh = Live(node);
    // The checks run in this order, so a node without a script reports that before its kind; e.g.
    // a 4-vertex mesh takes indices 0 to 3.
    if (!mesh.script.present) throw EStandinError("only a node with a script takes keys");
    if (mesh.kind != NodeKind::Polyhedron) throw EStandinError("only a mesh takes vertex keys");
    if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size())
      throw EStandinError("vertex " + std::to_string(index) + " is not in the mesh");
    if (!std::isfinite(time)) throw EStandinError("a key time must be a finite number");
    mesh.script.SetVertexKey(time, index, position);
  }

  void SetFaces(tsxSOBJ* node, const std::vector<Face>& faces) override {
    Node& mesh = Live(node);
    if (mesh.kind != NodeKind::Polyhedron) throw EStandinError("only a mesh has faces");
    // Every face is checked before any is stored, so a bad face leaves the old faces in place.
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (faces[i].size() < 3)
        throw EStandinError("face " + std::to_string(i) + " has fewer than three corners");
      for (int corner : faces[i]) {
        if (corner < 0 || static_cast<std::size_t>(corner) >= mesh.vertices.size())
          throw EStandinError("face " + std::to_string(i) + " names vertex " +
                              std::to_string(corner) + ", which the mesh does not have");
      }
    }
    mesh.faces = faces;
  }

  void Delete(tsxSOBJ* node) override { TheScene().Delete(Live(node)); }

  void Rename(tsxSOBJ* node, const std::string& name) override {
    // Only NUL is refused here; no length limit is applied, so long names can be set.
    if (name.find('\0') != std::string::npos) throw EStandinError("a name cannot hold a NUL");
    Live(node).name = name;
  }

  void SetActiveTime(float time) override {
    if (!std::isfinite(time)) throw EStandinError("a time must be a finite number");
    TheHost().SetActiveTime(time);
  }

  void RemoveLocationKey(tsxSOBJ* node, float time) override {
    // erase answers how many entries went, so 0 means no key at exactly that time; Known then
    // gives the same node's name for the message.
    if (Live(node).script.locationKeys.erase(time) == 0)
      throw EStandinError("the node " + Known(node).name + " has no location key at that time");
  }

  std::vector<tsxSOBJ*> TopLevel() const override { return Handles(TheScene().TopLevel()); }
  std::vector<tsxSOBJ*> Children(tsxSOBJ* node) const override {
    return Handles(Known(node).children);
  }
  tsxSOBJ* Parent(tsxSOBJ* node) const override {
    const ObjectId parent = Known(node).parent;
    // Id 0 stands for no parent, as it does for no selection.
    return parent == 0 ? nullptr : NodeHandle(parent);
  }

  tsxSOBJ* FindTopLevel(const std::string& name) const override {
    // When top-level names repeat, the first in TopLevel order wins.
    for (ObjectId id : TheScene().TopLevel()) {
      if (TheScene().Find(id)->name == name) return NodeHandle(id);
    }
    return nullptr;
  }

  // Queries use Known, so deleted nodes can still be inspected after the plug-in has run.
  bool IsDeleted(tsxSOBJ* node) const override { return Known(node).deleted; }
  NodeKind Kind(tsxSOBJ* node) const override { return Known(node).kind; }
  std::string Name(tsxSOBJ* node) const override { return Known(node).name; }
  tsxVec3f Location(tsxSOBJ* node) const override { return Known(node).location; }
  float Scale(tsxSOBJ* node) const override { return Known(node).scale; }
  bool Visible(tsxSOBJ* node) const override { return Known(node).visible; }
  std::vector<tsxVec3f> Vertices(tsxSOBJ* node) const override { return Known(node).vertices; }
  std::vector<Face> Faces(tsxSOBJ* node) const override { return Known(node).faces; }
  bool HasScript(tsxSOBJ* node) const override { return Known(node).script.present; }
  int DrawCount(tsxSOBJ* node) const override { return Known(node).drawCount; }

  std::vector<LocationKey> LocationKeys(tsxSOBJ* node) const override {
    std::vector<LocationKey> keys;
    for (const auto& [time, location] : Known(node).script.locationKeys) {
      keys.push_back({time, location});
    }
    return keys;
  }

  std::vector<VertexKey> VertexKeys(tsxSOBJ* node) const override {
    std::vector<VertexKey> keys;
    for (const auto& [time, atTime] : Known(node).script.vertexKeys) {
      for (const IndexedPosition& key : atTime)
        keys.push_back({time, key.index, key.position});
    }
    return keys;
  }

  std::vector<tsxVec3f> AnimatedVertices(tsxSOBJ* node, float time) const override {
    const Node& mesh = Known(node);
    // Evaluates at any time without changing the node; vertices without keys keep their rest
    // positions.
    return EvaluateVertices(mesh.vertices, mesh.script.vertexKeys, time);
  }

  tsxSOBJ* Selection() const override {
    const ObjectId selected = TheScene().Selection();
    return selected == 0 ? nullptr : NodeHandle(selected);
  }
  float ActiveTime() const override { return TheHost().timeline.activeTime; }
  float FrameRate() const override { return TheHost().timeline.frameRate; }
  bool Playing() const override { return TheHost().timeline.playing; }
  int PlayCount() const override { return TheHost().timeline.playCount; }
  int SceneDrawCount() const override { return TheHost().sceneDrawCount; }
  std::size_t PendingFrames() const override { return TheHost().frames.PendingCount(); }

  void SetCallLogging(bool on) override { TheHost().log.Enable(on); }
  std::vector<CallRecord> Calls() const override { return TheHost().log.Records(); }
  void ClearCalls() override { TheHost().log.Clear(); }

  // The armed fault is applied by Call::Strike when the named function is next called.
  void InjectFault(const std::string& function, FaultSpec fault) override {
    TheHost().faults.Arm(function, fault);
  }
  void SetLongNameFault(bool on) override { TheHost().faults.longNameFault = on; }
  void ClearFaults() override { TheHost().faults.Clear(); }

  void SetStrict(bool on) override { TheHost().strict.on = on; }
  // Once set, every later Call notes the release and, in strict mode, reports it as a breach.
  void SetApiReleased(bool released) override { TheHost().apiReleased = released; }
  std::vector<std::string> StrictFailures() const override { return TheHost().strict.Failures(); }
  void ClearStrictFailures() override { TheHost().strict.Clear(); }

private:
  static Scene& TheScene() { return TheHost().scene; }

  // A node made since the last reset, deleted or not.
  static Node& Known(tsxSOBJ* handle) {
    // A null or unknown handle throws, so every query and edit needs a handle the host made.
    const auto id = NodeIdOf(handle);
    Node* node = id ? TheScene().Find(*id) : nullptr;
    if (node == nullptr) throw EStandinError("the host does not know this handle");
    return *node;
  }

  static Node& Live(tsxSOBJ* handle) {
    // Edits go through here, so a deleted node cannot be changed, put in the scene or deleted
    // again.
    Node& node = Known(handle);
    if (node.deleted) throw EStandinError("the node " + node.name + " was deleted");
    return node;
  }

  static std::vector<tsxSOBJ*> Handles(const std::vector<ObjectId>& ids) {
    std::vector<tsxSOBJ*> handles;
    for (ObjectId id : ids)
      handles.push_back(NodeHandle(id));
    return handles;
  }
};

} // namespace

} // namespace qm::standin

extern "C" qm::standin::Control* qmStandinControl(void) {
  // A function-local static is made on the first call and then shared; it holds no state of its
  // own, so every caller works on the same host.
  static qm::standin::HostControl control;
  return &control;
}
