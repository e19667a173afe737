// The host functions that the plug-in calls, with the contract that every host loading
// the module must keep. Each entry is QM_HOST_FN(name, result type, (parameters)); a
// reader defines QM_HOST_FN and includes this list (so it has no include guard): the
// binding declares its function variables from it, the stand-in host checks its exports
// against it, and docs/host-api.md's table is made from it (cmake/host_api_doc.cmake,
// checked by the test host_api_doc).
//
// For every function below:
// - Thread: the plug-in calls it only on the host's user-interface thread, while the
//   host is inside a call into the plug-in (an entry point, or an event of one of its
//   windows). It never calls a host function from another thread or after
//   tsxGetData's library was released.
// - Handles (tsxSOBJ and its aliases, tsxFRAME) are the host's: the plug-in never frees
//   one, keeps raw handles between calls, and checks before each use that an object is
//   still in the scene where a user could have deleted it meanwhile.
// - Pointers to the plug-in's own variables and buffers are valid for the duration of
//   the call only; the host keeps none of them.
// - Text is 8-bit and NUL-terminated.
//
// Calling convention: C (cdecl on 32-bit Windows), TSXAPI.

// clang-format off

// --- Version and windows ---

// Writes the host's version times 100 (310 for 3.10) into *version and its revision
// into *revision, both the caller's variables. The plug-in sets *version to 0 first,
// so a host that writes nothing reads as version 0.
QM_HOST_FN(tsxGetTsVersionNbrs, void, (short* version, short* revision))
// The host's main view window: the owner of the plug-in's tool windows, valid while the
// host runs.
QM_HOST_FN(tsxGetMainViewHwnd, tsxHWND, (void))

// --- Walking the scene ---

// The first top-level node, null for an empty scene.
QM_HOST_FN(tsxSceneGetFirstNode, tsxGNODE*, (void))
// The next node on the same level (top level, or the children of one group), null at
// the end.
QM_HOST_FN(tsxGNodeGetNext, tsxGNODE*, (tsxGNODE* node))
// 1 for a geometric node (one with a name, a location and a script), 0 otherwise.
QM_HOST_FN(tsxIsGNode, tsxBOOL8, (tsxSOBJ* object))
// 1 while the node is part of the scene, at the top level or inside a group at any
// depth; anything else (0) for one that is not, also for one that the user deleted.
// The plug-in asks it about the handles it keeps (the original, the captured targets,
// the animated object) before each blend and recording, also after the user may have
// deleted them: it relies on the host answering for a deleted node rather than
// failing. Bound in tier 300.
QM_HOST_FN(tsxIsGNodeInScene, tsxBOOL8, (tsxGNODE* node))
// The first child of a group, null when it has none.
QM_HOST_FN(tsxGNodeGetFirstChild, tsxGNODE*, (tsxGNODE* group))
// The object's type code; its low byte is 201 for polyhedra (the channel nulls' cubes).
QM_HOST_FN(tsxSobjGetType, int, (tsxSOBJ* object))

// --- Selection ---

// The selected object, null when nothing is selected.
QM_HOST_FN(tsxGetCurrentSelection, tsxSOBJ*, (void))
// Makes the object the current selection. Called with (object, 0, 1) to select and
// redraw, with (saved, 0, 0) to give a selection back without redrawing.
QM_HOST_FN(tsxSelectSobj, void, (tsxSOBJ* object, int mode, int redraw))

// --- Names and locations ---

// Writes the node's name into the caller's buffer of bufferSize bytes and returns the
// number of characters stored; the caller adds the NUL. The plug-in passes a 255-byte
// buffer and never trusts a returned length beyond 254.
QM_HOST_FN(tsxGNodeGetName, int, (tsxGNODE* node, char* buffer, int bufferSize))
// Gives the node a name. The text lies in a 255-byte buffer of the plug-in's, freed
// after the call: the host copies it.
QM_HOST_FN(tsxGNodeSetName, void, (tsxGNODE* node, const char* name))
// Writes the node's location at the active time into *location; at a location key,
// the keyed location.
QM_HOST_FN(tsxGNodeGetLocation, void, (tsxGNODE* node, tsxVec3f* location))
// Sets the node's location from *location, the caller's variable, which the host
// copies.
QM_HOST_FN(tsxGNodeSetLocation, void, (tsxGNODE* node, tsxVec3f* location))
// Scales the node uniformly by `factor`; called with space 0.
QM_HOST_FN(tsxGNodeScaleUniform, void, (tsxGNODE* node, float factor, int space))

// --- Meshes ---

// The polyhedron's vertex count.
QM_HOST_FN(tsxPolyhGetNbrVxs, int, (tsxPOLYHEDRON* polyhedron))
// The host's own array of the polyhedron's vertices, tsxPolyhGetNbrVxs of them; the
// plug-in reads and writes it in place and writing it changes the mesh. The array
// stays the host's and stays valid until the mesh changes in the host (its vertex count,
// its deletion): the plug-in asks for it afresh in every command and keeps it no
// longer than that command.
QM_HOST_FN(tsxPolyhGetVxArray, tsxVec3f*, (tsxPOLYHEDRON* polyhedron))

// --- Making objects ---

// A new cube, not yet in the scene; called with kind 1. The host owns it.
QM_HOST_FN(tsxCreateCube, tsxPOLYHEDRON*, (int kind, float sizeX, float sizeY, float sizeZ))
// Groups the object with the current object and returns the group: the group's first
// child stays first and the object becomes the last.
QM_HOST_FN(tsxGroupAtCurrobj, tsxGROUP*, (tsxSOBJ* object))
// Writes a new copy of the node, not yet in the scene, into *copy (the caller's
// variable); leaves it null when no copy was made. The host owns the copy.
QM_HOST_FN(tsxGNodeCopy, void, (tsxGNODE* node, tsxGNODE** copy))
// Puts the object (with its children) at the scene's top level; called with redraw 1.
QM_HOST_FN(tsxSceneAddObject, void, (tsxSOBJ* object, int redraw))
// Removes the object from its group and the scene; its handle is dead afterwards.
QM_HOST_FN(tsxSobjDelete, void, (tsxSOBJ* object))
// Gives the object an animation script, so that it can take keyframes. Select Animated
// Object calls it for the bound object unless tsxSobjGetPrevTime shows a vertex key
// (23) or location key (3) on it: such an object has a script already. For an object
// whose only keys are of other kinds, or lie below time 0, the plug-in relies on the
// host leaving a script that the object has, with its keys, as it is.
QM_HOST_FN(tsxSobjCreateScript, void, (tsxSOBJ* object))

// --- Keyframes ---

// Sets the active time, in frames.
QM_HOST_FN(tsxAnimSetActiveTime, void, (float time))
// With kind 3: keys the object's location at the active time, replacing a key there.
QM_HOST_FN(tsxSobjSetFrame, void, (tsxSOBJ* object, int kind))
// Removes the object's key of the kind (3 for null keys, 23 for vertex keys) at the
// active time, if there is one.
QM_HOST_FN(tsxSobjUnsetFrame, void, (tsxSOBJ* object, int kind))
// Writes a new empty keyframe of the kind (23) into *frame, the caller's variable, or
// leaves it null. The plug-in owns the frame until it inserts it.
QM_HOST_FN(tsxFrameCreate, void, (tsxFRAME** frame, int kind))
// Copies `size` (12) bytes from `data`, the caller's: one tsxVec3f, little-endian
// floats x, y, z.
QM_HOST_FN(tsxFrameSetData, void, (tsxFRAME* frame, const void* data, int size))
// Inserts the keyframe for vertex `index` at `time` into the object's script; the host
// takes ownership of the frame.
QM_HOST_FN(tsxSobjInsertFrame, void, (tsxSOBJ* object, tsxFRAME* frame, int index, float time))
// The latest key time of the kind strictly before `time` on the object; a negative
// value when there is none. Asked with kind 3 (the channel nulls; the bound animated
// object) and 23 (the bound animated object, with the largest float as the time, to
// learn whether it has any key).
QM_HOST_FN(tsxSobjGetPrevTime, float, (tsxSOBJ* object, int kind, float time))
// The same over the object and all its descendants; -1 when there is none.
QM_HOST_FN(tsxSobjTreeGetPrevTime, float, (tsxSOBJ* object, int kind, float time))
// The earliest key time of the kind strictly after `time` over the object and its
// descendants; -1 when there is none.
QM_HOST_FN(tsxSobjTreeGetNextTime, float, (tsxSOBJ* object, int kind, float time))
// Writes the earliest and latest key times over the object and its descendants into
// the caller's *first and *last.
QM_HOST_FN(tsxSobjTreeGetMinMaxTime, void, (tsxSOBJ* object, float* first, float* last))
// Frames per second.
QM_HOST_FN(tsxAnimGetBaseFramerate, float, (void))
// Starts the host's playback; returns at once.
QM_HOST_FN(tsxAnimPlay, void, (void))

// --- Showing ---

// Hides the node in the views.
QM_HOST_FN(tsxMNodeSetInvisible, void, (tsxMNODE* node))
// Shows the node in the views again.
QM_HOST_FN(tsxMNodeSetVisible, void, (tsxMNODE* node))
// Redraws the scene.
QM_HOST_FN(tsxSceneDraw, void, (void))
// Redraws the node.
QM_HOST_FN(tsxGNodeDraw, void, (tsxGNODE* node))
// clang-format on
