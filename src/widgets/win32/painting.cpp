/*
 * Draws everything that has no native control of its own. PaintContainer fills a form, panel or
 * group box with its colour and draws the group box frame and caption. It then draws each visible
 * window-less child in component order, so later ones cover earlier ones. WindowlessAt walks the
 * children in the same order and keeps the last hit, so clicks land on what is drawn on top.
 * DrawOwnerButton paints push buttons from a DRAWITEMSTRUCT with the same picture and caption
 * helpers.
 */
#include "widgets/win32/painting.h"

#include <algorithm>
#include <vector>

#include "widgets/containers.h"
#include "widgets/display_controls.h"
#include "widgets/win32/fonts.h"
#include "widgets/win32/native_state.h"

namespace qm::widgets::win32 {
namespace {

RECT BoundsOf(const Control& control) {
  return {control.Left(), control.Top(), control.Left() + control.Width(),
          control.Top() + control.Height()};
}

// Transparent pixels show `background`; the picture is centred in `area`, or
// stretched over it.
void DrawPicture(HDC dc, const Picture& picture, const RECT& area, COLORREF background,
                 bool stretch, bool grayed) {
  if (picture.Empty()) return;
  // Each pixel is alpha-blended over the background. For example, red 255 at alpha 128 over a
  // black background gives (255*128 + 0*127)/255 = 128.
  std::vector<std::uint32_t> bits(picture.Pixels().size());
  for (std::size_t i = 0; i < bits.size(); ++i) {
    const Rgba p = picture.Pixels()[i];
    auto mix = [&](int value, int under) { return (value * p.a + under * (255 - p.a)) / 255; };
    int r = mix(p.r, GetRValue(background));
    int g = mix(p.g, GetGValue(background));
    int b = mix(p.b, GetBValue(background));
    // Grayed pixels become one gray: the channel average weighted with two parts 192. A black
    // pixel gives (0 + 384)/5 = 76.
    if (grayed) r = g = b = (r + g + b + 2 * 192) / 5;
    bits[i] = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -picture.Height(); // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  int width = picture.Width(), height = picture.Height();
  // Centred: a 40-pixel-wide picture in an area from 0 to 100 starts at (0 + 100 - 40)/2 = 30.
  int left = (area.left + area.right - width) / 2, top = (area.top + area.bottom - height) / 2;
  if (stretch) {
    left = area.left, top = area.top;
    width = area.right - area.left, height = area.bottom - area.top;
  }
  StretchDIBits(dc, left, top, width, height, 0, 0, picture.Width(), picture.Height(), bits.data(),
                &info, DIB_RGB_COLORS, SRCCOPY);
}

// The caption in `area`, in a font small enough to keep it whole (fonts.h).
void DrawCaption(HDC dc, const Control& control, RECT area, UINT format, COLORREF color) {
  // The font is fitted to the area's size and format, and the previous font is restored
  // afterwards. Disabled controls draw in the system gray text colour, whatever their own colour.
  HGDIOBJ oldFont =
      SelectObject(dc, FittedFont(control.Font(), control.Caption(), area.right - area.left,
                                  area.bottom - area.top, format));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, control.Enabled() ? color : GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(dc, control.Caption().c_str(), -1, &area, format | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

void DrawShape(HDC dc, const Shape& shape) {
  const RECT r = BoundsOf(shape);
  // The pen is made and deleted on each call; the fill brush comes from the shared cache and is
  // left alone.
  HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(shape.PenColor()));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, BrushFor(shape.Color()));
  switch (shape.Type()) {
  case ShapeType::Ellipse:
  case ShapeType::Circle: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
  case ShapeType::RoundRect:
  // Rounded shapes use 8 by 8 corners; every other shape type falls back to a plain rectangle.
  case ShapeType::RoundSquare: RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8); break;
  default: Rectangle(dc, r.left, r.top, r.right, r.bottom); break;
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

UINT TextFormat(Alignment alignment) {
  switch (alignment) {
  case Alignment::Right: return DT_RIGHT;
  case Alignment::Center: return DT_CENTER;
  case Alignment::Left: break;
  }
  // Left, and any value the switch does not list, gives left alignment.
  return DT_LEFT;
}

void DrawWindowless(HDC dc, const Control& control, COLORREF background) {
  RECT r = BoundsOf(control);
  switch (control.Kind()) {
  case ComponentKind::Label:
    // One line, as the framework's labels show their caption.
    DrawCaption(dc, control, r,
                TextFormat(static_cast<const Label&>(control).TextAlignment()) | DT_SINGLELINE,
                ToColorRef(control.Font().color));
    break;
  case ComponentKind::LinkLabel:
    DrawCaption(dc, control, r, DT_LEFT | DT_SINGLELINE, ToColorRef(control.Font().color));
    break;
  case ComponentKind::Shape: DrawShape(dc, static_cast<const Shape&>(control)); break;
  case ComponentKind::Image: {
    const auto& image = static_cast<const Image&>(control);
    // Images may stretch. Picture buttons are always centred and are grayed when disabled;
    // transparent pixels take the container's colour.
    DrawPicture(dc, image.Picture(), r, background, image.Stretch(), false);
    break;
  }
  case ComponentKind::PictureButton:
    DrawPicture(dc, static_cast<const Button&>(control).Picture(), r, background, false,
                !control.Enabled());
    break;
  default: break;
  }
}

} // namespace

void PaintContainer(HDC dc, const Form& form, const Control* container) {
  RECT client;
  GetClipBox(dc, &client);
  const ColorRef color = container ? container->Color() : form.Color();
  const COLORREF background = ToColorRef(color);
  HWND window = WindowFromDC(dc);
  GetClientRect(window, &client);
  FillRect(dc, &client, BrushFor(color));
  if (container && container->Kind() == ComponentKind::GroupBox) {
    RECT frame = client;
    // The etched frame starts 6 pixels down, so the caption drawn at the top sits across its upper
    // edge.
    frame.top += 6;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!container->Caption().empty()) {
      // Between the frame's corners, 8 pixels in from each.
      const int room = client.right - client.left - 20;
      // This font is selected only to measure the caption; DrawCaption picks its own font to draw
      // it.
      HGDIOBJ oldFont = SelectObject(
          dc, FittedFont(container->Font(), container->Caption(), room, 0, DT_SINGLELINE));
      SIZE size;
      GetTextExtentPoint32A(dc, container->Caption().c_str(),
                            static_cast<int>(container->Caption().size()), &size);
      // The caption strip is filled with the background to erase the frame line behind it. For a
      // client 200 wide, room is 180, and a caption 50 wide gives a strip from 8 to 62, with the
      // text starting at 10.
      RECT label{8, 0, 8 + std::min<int>(size.cx, room) + 4, size.cy};
      FillRect(dc, &label, BrushFor(color));
      SelectObject(dc, oldFont);
      label.left += 2;
      DrawCaption(dc, *container, label, DT_LEFT | DT_SINGLELINE,
                  ToColorRef(container->Font().color));
    }
  }
  for (const auto& component : form.Components()) {
    const auto* control = dynamic_cast<const Control*>(component.get());
    // A null container selects the controls placed directly on the form; controls with their own
    // window paint themselves.
    if (!control || static_cast<const Control*>(control->Parent()) != container ||
        control->HasOwnWindow())
      continue;
    if (control->Visible()) DrawWindowless(dc, *control, background);
  }
}

Control* WindowlessAt(const Form& form, const Control* container, POINT point) {
  Control* found = nullptr;
  for (const auto& component : form.Components()) {
    auto* control = dynamic_cast<Control*>(component.get());
    if (!control || static_cast<const Control*>(control->Parent()) != container ||
        control->HasOwnWindow())
      continue;
    const RECT r = BoundsOf(*control);
    // Matches keep overwriting found, so the last visible hit in component order wins, which is
    // the one painted on top.
    if (control->Visible() && PtInRect(&r, point)) found = control;
  }
  return found;
}

void DrawOwnerButton(const DRAWITEMSTRUCT& item, const Button& button) {
  RECT r = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  FillRect(item.hDC, &r, BrushFor(button.Color()));
  DrawEdge(item.hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // A pressed button shows a sunken edge and moves its content down and right by one pixel.
  if (pressed) OffsetRect(&r, 1, 1);
  if (!button.Picture().Empty()) {
    RECT glyph = r;
    // With a caption, the picture gets its width plus 8 at the left and the text takes the rest;
    // without one, the picture is centred over the whole face.
    glyph.right = button.Caption().empty() ? r.right : r.left + button.Picture().Width() + 8;
    DrawPicture(item.hDC, button.Picture(), glyph, ToColorRef(button.Color()), false,
                item.itemState & ODS_DISABLED);
    r.left = glyph.right == r.right ? r.left : glyph.right;
  }
  // Clear of the raised edges.
  InflateRect(&r, -2, 0);
  DrawCaption(item.hDC, button, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              ToColorRef(button.Font().color));
  if (item.itemState & ODS_FOCUS) {
    // The focus rectangle uses the unshifted item rect, 4 pixels inside it.
    RECT focus = item.rcItem;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(item.hDC, &focus);
  }
}

} // namespace qm::widgets::win32
