// Host functions over the scene as a whole: version, main window, walks,
// selection, making, grouping, copying, adding and deleting nodes, redrawing.
#include "api/call.h"
#include "api/typed_exports.h"

#include <cmath>

using namespace qm::standin;

namespace {

// The scene walks give a null node past the last sibling or for a node with no children; that null
// is passed on as a null handle.
tsxSOBJ* HandleOrNull(const Node* node) { return node == nullptr ? nullptr : node->Handle(); }

// The eight corners of a box centred on the origin, x changing fastest.
std::vector<tsxVec3f> BoxCorners(float sizeX, float sizeY, float sizeZ) {
  std::vector<tsxVec3f> corners;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the corner index pick the sign on x, y and z. For example, corner 5
    // (binary 101) with sizes 2, 4, 6 gives (1, -2, 3).
    corners.push_back({(corner & 1 ? 0.5f : -0.5f) * sizeX, (corner & 2 ? 0.5f : -0.5f) * sizeY,
                       (corner & 4 ? 0.5f : -0.5f) * sizeZ});
  }
  return corners;
}

} // namespace

QM_STANDIN_EXPORT void tsxGetTsVersionNbrs(short* version, short* revision) {
  Call call("tsxGetTsVersionNbrs", [&] {
    return Arguments{FormatOut(version), FormatOut(revision)};
  });
  // Both out-pointers are written even when the call is failing, with a version of 0. A null
  // out-pointer fails the call only after the other one is written.
  const short reported = call.Failing() ? 0 : static_cast<short>(StandinVersion());
  if (version != nullptr) *version = reported;
  if (revision != nullptr) *revision = 0;
  if (version == nullptr || revision == nullptr) {
    call.Fail(CallStatus::BadArgument, "null out-pointer");
  }
  call.Result([&] { return "version " + FormatNumber(reported) + ", revision 0"; });
}
QM_STANDIN_CHECK_SIGNATURE(tsxGetTsVersionNbrs);

QM_STANDIN_EXPORT tsxHWND tsxGetMainViewHwnd(void) {
  Call call("tsxGetMainViewHwnd", [&] { return Arguments{}; });
  if (call.Failing()) return nullptr;
  // The log shows a fixed label, not the window value itself.
  call.Result("main view");
  return MainViewWindow();
}
QM_STANDIN_CHECK_SIGNATURE(tsxGetMainViewHwnd);

QM_STANDIN_EXPORT tsxGNODE* tsxSceneGetFirstNode(void) {
  Call call("tsxSceneGetFirstNode", [&] { return Arguments{}; });
  if (call.Failing()) return nullptr;
  const auto& topLevel = TheHost().scene.TopLevel();
  // A walk starts at the first top-level node; an empty scene answers null.
  tsxSOBJ* first = topLevel.empty() ? nullptr : NodeHandle(topLevel.front());
  call.Result([&] { return DescribeNode(first); });
  return first;
}
QM_STANDIN_CHECK_SIGNATURE(tsxSceneGetFirstNode);

QM_STANDIN_EXPORT tsxGNODE* tsxGNodeGetNext(tsxGNODE* node) {
  Call call("tsxGNodeGetNext", [&] { return Arguments{DescribeNode(node)}; });
  if (call.Failing()) return nullptr;
  Node* current = call.GNode(node);
  if (current == nullptr) return nullptr;
  // This continues the sibling walk. When GNode refuses the handle, the function returns null
  // before any result is logged.
  tsxSOBJ* next = HandleOrNull(TheHost().scene.Next(*current));
  call.Result([&] { return DescribeNode(next); });
  return next;
}
QM_STANDIN_CHECK_SIGNATURE(tsxGNodeGetNext);

QM_STANDIN_EXPORT tsxGNODE* tsxGNodeGetFirstChild(tsxGNODE* group) {
  Call call("tsxGNodeGetFirstChild", [&] { return Arguments{DescribeNode(group)}; });
  if (call.Failing()) return nullptr;
  Node* parent = call.GNode(group);
  if (parent == nullptr) return nullptr;
  tsxSOBJ* first = HandleOrNull(TheHost().scene.FirstChild(*parent));
  call.Result([&] { return DescribeNode(first); });
  return first;
}
QM_STANDIN_CHECK_SIGNATURE(tsxGNodeGetFirstChild);

QM_STANDIN_EXPORT tsxSOBJ* tsxGetCurrentSelection(void) {
  Call call("tsxGetCurrentSelection", [&] { return Arguments{}; });
  if (call.Failing()) return nullptr;
  const ObjectId selected = TheHost().scene.Selection();
  // Id 0 means nothing is selected, the same value tsxSelectSobj passes to Select for a null
  // object.
  tsxSOBJ* handle = selected == 0 ? nullptr : NodeHandle(selected);
  call.Result([&] { return DescribeNode(handle); });
  return handle;
}
QM_STANDIN_CHECK_SIGNATURE(tsxGetCurrentSelection);

// `mode` and `redraw` are logged only: the stand-in has one selection and no views.
QM_STANDIN_EXPORT void tsxSelectSobj(tsxSOBJ* object, int mode, int redraw) {
  Call call("tsxSelectSobj", [&] {
    return Arguments{DescribeNode(object), FormatNumber(mode), FormatNumber(redraw)};
  });
  if (call.Failing()) return;
  // A null object is not an error here: it empties the selection. Any other handle must pass
  // LiveNode, or the selection is left unchanged.
  if (object == nullptr) {
    TheHost().scene.Select(0);
    call.Remark("selection emptied");
    return;
  }
  if (Node* node = call.LiveNode(object)) TheHost().scene.Select(node->id);
}
QM_STANDIN_CHECK_SIGNATURE(tsxSelectSobj);

QM_STANDIN_EXPORT tsxPOLYHEDRON* tsxCreateCube(int kind, float sizeX, float sizeY, float sizeZ) {
  Call call("tsxCreateCube", [&] {
    return Arguments{FormatNumber(kind), FormatNumber(sizeX), FormatNumber(sizeY),
                     FormatNumber(sizeZ)};
  });
  if (call.Failing()) return nullptr;
  // Only non-finite sizes are refused. A zero size gives a flat box, and a negative size gives the
  // same corners with that axis mirrored.
  if (!std::isfinite(sizeX) || !std::isfinite(sizeY) || !std::isfinite(sizeZ)) {
    call.Fail(CallStatus::BadArgument, "a cube size is not a finite number");
    return nullptr;
  }
  // `kind` is logged only; every cube is named Cube and has the eight corners of BoxCorners.
  Node& cube = TheHost().scene.CreatePolyhedron("Cube", BoxCorners(sizeX, sizeY, sizeZ));
  call.Result([&] { return DescribeNode(cube.Handle()); });
  return cube.Handle();
}
QM_STANDIN_CHECK_SIGNATURE(tsxCreateCube);

QM_STANDIN_EXPORT tsxGROUP* tsxGroupAtCurrobj(tsxSOBJ* object) {
  Call call("tsxGroupAtCurrobj", [&] { return Arguments{DescribeNode(object)}; });
  if (call.Failing()) return nullptr;
  Node* node = call.LiveNode(object);
  if (node == nullptr) return nullptr;
  // GroupWithSelection reports a refusal by throwing EStandinError. That becomes a BadArgument
  // failure with its message, so no exception leaves the exported C function.
  try {
    Node& group = TheHost().scene.GroupWithSelection(*node);
    call.Result([&] { return DescribeNode(group.Handle()); });
    return group.Handle();
  } catch (const EStandinError& error) {
    call.Fail(CallStatus::BadArgument, error.what());
    return nullptr;
  }
}
QM_STANDIN_CHECK_SIGNATURE(tsxGroupAtCurrobj);

QM_STANDIN_EXPORT void tsxGNodeCopy(tsxGNODE* node, tsxGNODE** copy) {
  Call call("tsxGNodeCopy", [&] { return Arguments{DescribeNode(node), FormatOut(copy)}; });
  // The out-pointer is cleared before the failing check, and checked before the node, so every
  // early return leaves null there.
  if (copy != nullptr) *copy = nullptr;
  if (call.Failing()) return;
  if (copy == nullptr) {
    call.Fail(CallStatus::BadArgument, "null out-pointer");
    return;
  }
  Node* original = call.GNode(node);
  if (original == nullptr) return;
  *copy = TheHost().scene.Copy(*original).Handle();
  call.Result([&] { return DescribeNode(*copy); });
}
QM_STANDIN_CHECK_SIGNATURE(tsxGNodeCopy);

QM_STANDIN_EXPORT void tsxSceneAddObject(tsxSOBJ* object, int redraw) {
  Call call("tsxSceneAddObject", [&] {
    return Arguments{DescribeNode(object), FormatNumber(redraw)};
  });
  if (call.Failing()) return;
  Node* node = call.LiveNode(object);
  if (node == nullptr) return;
  try {
    // AddToScene answers false for a node already at top level, which is only a remark; a node it
    // refuses throws instead.
    if (!TheHost().scene.AddToScene(*node)) call.Remark("already at top level");
  } catch (const EStandinError& error) {
    call.Fail(CallStatus::BadArgument, error.what());
  }
}
QM_STANDIN_CHECK_SIGNATURE(tsxSceneAddObject);

QM_STANDIN_EXPORT void tsxSobjDelete(tsxSOBJ* object) {
  Call call("tsxSobjDelete", [&] { return Arguments{DescribeNode(object)}; });
  if (call.Failing()) return;
  // Only a handle that LiveNode accepts reaches Delete.
  if (Node* node = call.LiveNode(object)) TheHost().scene.Delete(*node);
}
QM_STANDIN_CHECK_SIGNATURE(tsxSobjDelete);

QM_STANDIN_EXPORT void tsxSceneDraw(void) {
  Call call("tsxSceneDraw", [&] { return Arguments{}; });
  if (call.Failing()) return;
  ++TheHost().sceneDrawCount;
}
QM_STANDIN_CHECK_SIGNATURE(tsxSceneDraw);
