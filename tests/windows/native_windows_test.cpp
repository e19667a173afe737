// qmnative: the plug-in's native windows under a real window system (Wine, Xvfb).
//
//   qmnative MODULE SCENE OUT_DIR native|automation
//
// Loads the plug-in into the stand-in host as qmhost does, with a real main window
// lent to it, clicks its icon and runs the demo's workflow on the scene: in the mode
// `native` through the native windows (mouse clicks on the buttons, trackbar moves
// and menu commands as the window system sends them), in the mode `automation`
// through qmAutomation. Either way the scene is then saved to OUT_DIR/demo-MODE.json,
// so that the two runs, and the Linux run of the demo, can be compared byte for byte.
// The mode `native` also checks the windows (class, styles, owner, hit tests,
// dragging, message and input boxes, refused input, closing in any order) and saves
// a PNG of each window into OUT_DIR/screenshots. Prints "ok: ..." or "FAIL: ..." per
// check; the exit status is 0 only when every check held.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/standin_control.h"
#include "app/host_platform.h"
#include "app/host_steps.h"
#include "app/plugin_module.h"
#include "app/script.h"
#include "app/session.h"
#include "screenshot.h"
#include "window_driver.h"

namespace qm::native_test {
namespace {

int failures = 0;

void Check(bool held, const std::string& what) {
  std::cout << (held ? "ok:   " : "FAIL: ") << what << std::endl;
  if (!held) ++failures;
}

enum class StepKind { Button, Menu, Slider };

struct DemoStep {
  const char* select; // the node selected in the host first, or null
  StepKind kind;
  const char* address;
  int value;
};

// The demo scenario's steps (assets/scenarios/demo.qms) after the icon click.
const DemoStep kDemo[] = {
    {nullptr, StepKind::Button, "Form2.Button1", 0},
    {"Face", StepKind::Button, "Form1.btnseloriginal", 0},
    {"Smile", StepKind::Button, "Form1.btnsel1", 0},
    {"BrowsUp", StepKind::Button, "Form1.btnsel2", 0},
    {"JawOpen", StepKind::Button, "Form1.btnsel3", 0},
    {"FaceMorph", StepKind::Menu, "Form1.SelectAnimatedObject1", 0},
    {nullptr, StepKind::Menu, "Form1.AutoUpdate1", 0},
    {nullptr, StepKind::Slider, "Form1.bar1", 50},
    {nullptr, StepKind::Slider, "Form1.bar2", 30},
    {nullptr, StepKind::Slider, "Form1.bar3", 20},
    {nullptr, StepKind::Menu, "Form1.Update2", 0},
};

struct Address {
  std::string form, name;
};

Address Split(const std::string& address) {
  const auto dot = address.find('.');
  return {address.substr(0, dot), address.substr(dot + 1)};
}

class NativeRun {
public:
  NativeRun(standin::Control& host, host::PluginModule& module, HWND mainView)
      : host_(host), mainView_(mainView), driver_([&module](const std::string& c, std::string& r) {
          return module.Automation(c, r);
        }) {}

  WindowDriver& Driver() { return driver_; }
  BoxAnswerer& Boxes() { return boxes_; }

  // A user's click on a control that has a window: the mouse goes down and up over
  // it, as long as nothing else lies on top.
  void ClickControl(const std::string& address) {
    const Address a = Split(address);
    HWND control = driver_.ControlWindow(a.form, a.name);
    const POINT centre = WindowDriver::CentreOf(control);
    if (HWND at = WindowFromPoint(centre); at != control) {
      char name[64];
      GetClassNameA(at, name, sizeof name);
      Check(false, address + ": its window is covered at its centre by a " + name +
                       (IsWindowEnabled(control) ? "" : " (the control is disabled)"));
      return;
    }
    WindowDriver::ClickAt(centre);
  }

  // The window system's WM_COMMAND for a menu item chosen by the user.
  void ChooseMenu(const std::string& address) {
    const Address a = Split(address);
    const UINT id = driver_.MenuCommandId(a.form, a.name);
    SendMessageA(driver_.FormWindow(a.form), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    WindowDriver::Pump();
  }

  // A trackbar dragged to `position`: it moves its thumb and tells its parent.
  void MoveSlider(const std::string& address, int position) {
    const Address a = Split(address);
    HWND slider = driver_.ControlWindow(a.form, a.name);
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(slider));
    SendMessageA(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(slider));
    WindowDriver::Pump();
  }

  void RunDemo(bool native) {
    for (const DemoStep& step : kDemo) {
      if (step.select) host::SelectNode(host_, step.select, log_);
      const std::string address = step.address;
      if (!native) {
        driver_.Ask(step.kind == StepKind::Slider
                        ? "set " + address + " " + std::to_string(step.value)
                        : "click " + address);
        continue;
      }
      switch (step.kind) {
      case StepKind::Button: ClickControl(address); break;
      case StepKind::Menu: ChooseMenu(address); break;
      case StepKind::Slider: MoveSlider(address, step.value); break;
      }
    }
  }

  // Where the centre of a control lies on the screen, from the model's geometry.
  POINT ControlCentre(const std::string& form, const std::string& name) {
    int x = 0, y = 0;
    std::string at = name;
    const int width = std::stoi(driver_.Ask("get " + form + "." + name + ".Width"));
    const int height = std::stoi(driver_.Ask("get " + form + "." + name + ".Height"));
    while (at != "-") {
      x += std::stoi(driver_.Ask("get " + form + "." + at + ".Left"));
      y += std::stoi(driver_.Ask("get " + form + "." + at + ".Top"));
      at = driver_.Ask("get " + form + "." + at + ".Parent");
    }
    return WindowDriver::ScreenPoint(driver_.FormWindow(form), x + width / 2, y + height / 2);
  }

  void CheckToolWindow(const std::string& form) {
    HWND window = driver_.FormWindow(form);
    char name[64];
    GetClassNameA(window, name, sizeof name);
    const auto exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    std::ostringstream what;
    what << form << " is an owned tool window (class " << name << ", extended style 0x" << std::hex
         << exStyle << ", style 0x" << style << ")";
    // The window system adds WS_EX_WINDOWEDGE to every captioned, sizable window.
    Check(std::string(name) == "QmMorphForm" && (exStyle & ~WS_EX_WINDOWEDGE) == 0x10080 &&
              !(style & WS_CHILD) && GetWindow(window, GW_OWNER) == mainView_ &&
              IsWindowVisible(window),
          what.str());
  }

  // Which window takes a press at the control's centre, and what it answers.
  void CheckHitTest(const std::string& form, const std::string& name, bool drags) {
    CheckHitTestAt(form, ControlCentre(form, name), form + "." + name, drags);
  }

  void CheckHitTestAt(const std::string& form, POINT point, const std::string& where, bool drags) {
    HWND at = WindowFromPoint(point);
    const LRESULT hit = SendMessageA(at, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    HWND formWindow = driver_.FormWindow(form);
    POINT client = point;
    ScreenToClient(formWindow, &client);
    const std::string model = driver_.Ask("hittest " + form + " " + std::to_string(client.x) + " " +
                                          std::to_string(client.y));
    Check((hit == HTCAPTION) == drags && (at == formWindow) == drags &&
              (model == "caption") == drags,
          "hit test on " + where + ": " + (drags ? "drags" : "takes the mouse") + " (answer " +
              std::to_string(hit) + ", model " + model + ")");
  }

  void Screenshot(const std::string& form, const std::string& file) {
    const std::string path = outDir_ + "/screenshots/" + file + ".png";
    Check(SaveWindowPicture(driver_.FormWindow(form), path), "screenshot " + path);
  }

  void SetOutDir(std::string dir) { outDir_ = std::move(dir); }

  // The checks on the chooser and the collapsed panel, before the workflow.
  void CheckChooser() {
    for (const char* form : {"Form1", "Form2"})
      CheckToolWindow(form);
    Screenshot("Form1", "panel-collapsed");
    Screenshot("Form2", "chooser");
    CheckCaptionsFit("Form2");
    HWND chooser = driver_.FormWindow("Form2");
    // Right of the list, between the two buttons: bare client area.
    const POINT bare = WindowDriver::ScreenPoint(chooser, 300, 112);
    CheckHitTestAt("Form2", bare, "the chooser's bare client area", true);
    for (const char* control : {"Button2", "ListBox1", "StaticText1"})
      CheckHitTest("Form2", control, false);

    RECT before, after;
    GetWindowRect(chooser, &before);
    WindowDriver::DragFrom(bare, {bare.x + 40, bare.y + 30});
    GetWindowRect(chooser, &after);
    Check(after.left == before.left + 40 && after.top == before.top + 30 &&
              driver_.Ask("get Form2.Left") == std::to_string(after.left) &&
              driver_.Ask("get Form2.Top") == std::to_string(after.top),
          "dragging the chooser by its client area moves it by (40, 30), the model along");

    // Load with nothing chosen: the error's text in a message box.
    boxes_.TakeSeen();
    driver_.Ask("messages");
    ClickControl("Form2.Button2");
    const std::vector<std::string> seen = boxes_.TakeSeen();
    const std::string kept = driver_.Ask("messages");
    Check(seen.size() == 1 && seen[0] == "List index out of bounds (-1)" && kept == seen[0],
          "Load with nothing chosen shows exactly \"List index out of bounds (-1)\" (" +
              std::to_string(seen.size()) + " box(es): " + (seen.empty() ? "" : seen[0]) + ")");
  }

  // The checks on the expanded panel after the workflow, then the other windows.
  void CheckPanel(host::PluginModule& module) {
    CheckHitTest("Form1", "btnsel1", false);  // inside a panel
    CheckHitTest("Form1", "Label1", false);   // window-less, inside a group box
    CheckHitTest("Form1", "btnunset", false); // picture button inside a group box
    Screenshot("Form1", "panel-page1");
    CheckCaptionsFit("Form1");
    ClickControl("Form1.btnpage2");
    Check(driver_.Ask("get Form1.Panel17.Visible") == "1", "the page 2 button shows page 2");
    Screenshot("Form1", "panel-page2");
    ClickControl("Form1.btnpage1");

    // A disabled slider takes no drag.
    const bool disabled = driver_.Ask("get Form1.bar4.Enabled") == "0";
    const RECT bar = WindowRect(driver_.ControlWindow("Form1", "bar4"));
    WindowDriver::DragFrom({bar.left + 10, (bar.top + bar.bottom) / 2},
                           {bar.right - 5, (bar.top + bar.bottom) / 2});
    Check(disabled && driver_.Ask("get Form1.bar4.Position") == "0",
          "a drag on the disabled slider of channel 4 changes nothing");

    CheckFrameField();

    boxes_.TakeSeen();
    boxes_.AnswerInputWith("5");
    ChooseMenu("Form1.AdjustDeltaTolerance1");
    const std::vector<std::string> seen = boxes_.TakeSeen();
    const std::string asked = "input: Enter a tolerance (0-1000) for delta / A higher value "
                              "means more tolerance / ";
    Check(seen.size() == 1 && seen[0].rfind(asked, 0) == 0,
          "Delta Tolerance asks in a native input box, answered by the test (" +
              (seen.empty() ? std::string("none") : seen[0]) + ")");

    ChooseMenu("Form1.About1");
    CheckToolWindow("about");
    CheckHitTest("about", "Label1", true);
    CheckHitTest("about", "Image1", true);
    Screenshot("about", "about");
    CheckCaptionsFit("about");
    CheckLinks();

    CheckSubstitute();
    CloseAll(module);
  }

  // Every visible static text and check box of the form shows its whole caption in
  // the font it was given: no line cut off at the right, no wrapped line below it.
  void CheckCaptionsFit(const std::string& form) {
    std::string cut;
    HDC dc = GetDC(nullptr);
    for (HWND child : ChildWindows(driver_.FormWindow(form))) {
      char kind[64], text[1024];
      GetClassNameA(child, kind, sizeof kind);
      GetWindowTextA(child, text, sizeof text);
      const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
      const bool isStatic = lstrcmpiA(kind, "Static") == 0;
      const bool isCheck = lstrcmpiA(kind, "Button") == 0 && (style & BS_TYPEMASK) == BS_CHECKBOX;
      if ((!isStatic && !isCheck) || !IsWindowVisible(child) || !*text) continue;
      RECT client;
      GetClientRect(child, &client);
      // A check box's mark and the gap after it come before the caption.
      const int room = client.right - (isCheck ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0);
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
      RECT needed{0, 0, room, 0};
      DrawTextA(dc, text, -1, &needed,
                DT_CALCRECT | DT_NOPREFIX | (isStatic ? DT_WORDBREAK : DT_SINGLELINE));
      SelectObject(dc, old);
      if (needed.right > room || needed.bottom > client.bottom) {
        cut += std::string(" [\"") + text + "\" needs " + std::to_string(needed.right) + " x " +
               std::to_string(needed.bottom) + ", has " + std::to_string(room) + " x " +
               std::to_string(client.bottom) + "]";
      }
    }
    ReleaseDC(nullptr, dc);
    Check(cut.empty(), form + ": every static text and check box shows its whole caption" + cut);
  }

  // The about box's links take the press where the rest of the box drags, and a
  // click on one has the system open its address. The test's prefix sends what the
  // system opens for mailto: to the file QM_NATIVE_LINK_LOG names.
  void CheckLinks() {
    HWND box = driver_.FormWindow("about");
    for (const char* link : {"URLLabel1", "URLLabel2"}) {
      const POINT point = ControlCentre("about", link);
      HWND at = WindowFromPoint(point);
      const LRESULT hit = SendMessageA(at, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
      Check(at == box && hit == HTCLIENT, std::string("hit test on about.") + link +
                                              ": takes the mouse (answer " + std::to_string(hit) +
                                              ")");
    }
    const char* log = std::getenv("QM_NATIVE_LINK_LOG");
    if (!log) {
      std::cout << "skip: opening a link (QM_NATIVE_LINK_LOG is not set)" << std::endl;
      return;
    }
    WindowDriver::ClickAt(ControlCentre("about", "URLLabel2"));
    std::string opened;
    for (int wait = 0; wait < 100 && opened.find('\n') == std::string::npos; ++wait) {
      WindowDriver::Pump();
      std::ifstream file(log);
      opened.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    Check(opened.rfind("mailto:ardwynne@example.org", 0) == 0,
          "a click on about.URLLabel2 has the system open mailto:ardwynne@example.org (opened: " +
              opened.substr(0, opened.find_first_of("\r\n")) + ")");
  }

  void CheckFrameField() {
    HWND field = driver_.ControlWindow("Form1", "currframe");
    HWND other = driver_.ControlWindow("Form1", "infoobj");
    struct Case {
      const char* typed;
      const char* left;
    };
    // Not a number: the minimum; past the maximum: the maximum.
    for (const Case& c : {Case{"abc", "0"}, Case{"123456", "99999"}, Case{"42", "42"}}) {
      SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(field, WM_LBUTTONUP, 0, 0);
      SetFocus(field);
      SetWindowTextA(field, c.typed);
      SetFocus(other);
      WindowDriver::Pump();
      char shown[64];
      GetWindowTextA(field, shown, sizeof shown);
      Check(driver_.Ask("get Form1.currframe.Text") == c.left && std::string(shown) == c.left,
            std::string("frame field: typed \"") + c.typed + "\", left shows \"" + shown +
                "\" (want \"" + c.left + "\")");
    }
  }

  void CheckSubstitute() {
    std::vector<tsxSOBJ*> nulls;
    for (int k = 0; k < 20; ++k) {
      const char* object = k == 0 ? "Face" : k == 1 ? "Jaw" : "Unselected";
      nulls.push_back(host_.CreatePolyhedron("Ch" + std::to_string(k) + "-" + object, {{0, 0, 0}}));
    }
    host_.AddToScene(host_.CreateGroup("Stored", nulls));
    ChooseMenu("Form1.Load2");
    HWND list = driver_.ControlWindow("Form2", "ListBox1");
    std::istringstream items(driver_.Ask("get Form2.ListBox1.Items"));
    int index = 0;
    for (std::string item; std::getline(items, item) && item != "Stored";)
      ++index;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    ClickControl("Form2.Button2");
    Check(driver_.Ask("get Form3.Caption") == "WARNING: Jaw not found",
          "loading a set-up whose target is missing opens the substitute dialog");
    CheckToolWindow("Form3");
    Screenshot("Form3", "substitute");
    CheckCaptionsFit("Form3");
  }

  // The close boxes in an order unlike the opening one, then the host's main window
  // goes away while the module is still loaded.
  void CloseAll(host::PluginModule&) {
    std::vector<HWND> windows;
    for (const char* form : {"Form3", "Form1", "about", "Form2"}) {
      HWND window = driver_.FormWindow(form);
      windows.push_back(window);
      SendMessageA(window, WM_CLOSE, 0, 0);
      WindowDriver::Pump();
    }
    Check(!IsWindow(windows[1]) && !IsWindowVisible(windows[0]) && !IsWindowVisible(windows[2]) &&
              !IsWindowVisible(windows[3]),
          "closing: the panel's window is destroyed, the other three are hidden");
  }

private:
  static RECT WindowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
  }

  standin::Control& host_;
  HWND mainView_;
  WindowDriver driver_;
  BoxAnswerer boxes_;
  std::ostringstream log_;
  std::string outDir_;
};

} // namespace
} // namespace qm::native_test

int main(int argc, char** argv) {
  using namespace qm;
  using namespace qm::native_test;
  if (argc != 5) {
    std::cerr << "usage: qmnative MODULE SCENE OUT_DIR native|automation\n";
    return 2;
  }
  const std::string modulePath = argv[1], scene = argv[2], outDir = argv[3], mode = argv[4];
  const bool native = mode == "native";
  host::UseBinaryStandardStreams();
  host::UseSystemFpuControlWord();
  standin::Control& host = *qmStandinControl();
  std::optional<host::MainWindow> mainWindow;
  mainWindow.emplace();
  HWND mainView = static_cast<HWND>(mainWindow->Handle());
  host.LendMainViewWindow(mainWindow->Handle());
  std::ostringstream log;
  try {
    host::LoadScene(host, scene, "", log);
    std::optional<host::PluginModule> module;
    module.emplace(modulePath);
    const host::SessionOutcome outcome =
        host::RunSession(*module, host::ScriptFromCommands({host::Command::Click}, {}), host, log);
    Check(outcome.registered && !outcome.raised, "registered and the icon clicked");
    NativeRun run(host, *module, mainView);
    run.SetOutDir(outDir);
    if (native) run.CheckChooser();
    run.RunDemo(native);
    host::SaveScene(host, outDir + "/demo-" + mode + ".json", log);
    if (native) {
      run.CheckPanel(*module);
      // The host's main window goes first; the module is unloaded after it.
      mainWindow.reset();
      WindowDriver::Pump();
    }
    module.reset();
    Check(true, "the module unloaded after its windows and the main window were gone");
  } catch (const std::exception& error) {
    Check(false, std::string("the run went through: ") + error.what());
  }
  std::cout << "qmnative " << mode << ": " << failures << " failed" << std::endl;
  return failures == 0 ? 0 : 1;
}
