// What the native backend keeps about the windows it made: which window belongs to
// which form or control, and the GDI objects it draws with. Control state itself
// stays in the model; this is only the bridge between handles and components.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "widgets/colors.h"
#include "widgets/form.h"

namespace qm::widgets::win32 {

struct FormWindow {
  HWND window = nullptr;
  HMENU menu = nullptr;
  // Menu command ids are indexes into this list, offset by kFirstMenuId.
  std::vector<MenuItem*> menuCommands;
  // The window of each control that has one; a spin edit's arrows are `buddies`.
  std::unordered_map<const Component*, HWND> controls;
  std::unordered_map<const Component*, HWND> buddies;
};

inline constexpr UINT kFirstMenuId = 100;

struct NativeState {
  HINSTANCE instance = nullptr;
  bool classesRegistered = false;
  std::unordered_map<const Form*, FormWindow> forms;
  std::unordered_map<HWND, Form*> formOf;
  std::unordered_map<HWND, Control*> controlOf;
  // Set while the backend itself moves or changes a window, so that the
  // notifications this causes are not taken for the user's doing.
  int syncing = 0;
  // Fonts by face, height and style; the face each requested face resolves to; the
  // font each caption in its box is drawn with (fonts.h).
  std::map<std::string, HFONT> fonts;
  std::map<std::string, std::string> faces;
  std::map<std::string, HFONT> fitted;
  std::map<COLORREF, HBRUSH> brushes;
};

// The state of the installed native backend; null when none is installed.
NativeState* State();
void SetState(NativeState* state);

// The GDI colour of a model colour (system colours by their index).
COLORREF ToColorRef(ColorRef color);
HBRUSH BrushFor(ColorRef color);

// The window of a control, or of a container (null: the form itself).
HWND WindowOf(const Control* control);
HWND ContainerWindow(const Control& control);

// Window procedure shared by form windows and the panels and group boxes.
LRESULT CALLBACK ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Subclass procedure of edit fields: reports the mouse going down and focus loss.
LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr const char* kFormClass = "QmMorphForm";
inline constexpr const char* kContainerClass = "QmMorphContainer";
inline constexpr const char* kInputBoxClass = "QmMorphInputBox";

} // namespace qm::widgets::win32
