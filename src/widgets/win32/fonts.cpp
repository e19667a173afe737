#include "widgets/win32/fonts.h"

#include "widgets/text_fit.h"
#include "widgets/win32/native_state.h"

namespace qm::widgets::win32 {
namespace {

constexpr std::size_t kFittedCacheLimit = 1024;

std::string StyleKey(const TextFont& font) {
  return std::to_string(font.bold) + std::to_string(font.italic) + std::to_string(font.underline);
}

// The character height, in pixels, of the font's point size on this screen.
int PixelHeight(const TextFont& font) {
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(font.size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return height;
}

HFONT MakeFont(const std::string& face, int height, const TextFont& font) {
  NativeState& state = *State();
  const std::string key = face + "/" + std::to_string(height) + "/" + StyleKey(font);
  if (auto found = state.fonts.find(key); found != state.fonts.end()) return found->second;
  HFONT handle =
      CreateFontA(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline,
                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_SWISS, face.c_str());
  state.fonts[key] = handle;
  return handle;
}

// Whether the system draws `face` itself rather than a stand-in for it. A face it
// substitutes by its own table (e.g. "MS Shell Dlg") reports the asked name.
bool SystemHas(HDC dc, const std::string& face, const TextFont& font) {
  HGDIOBJ old = SelectObject(dc, MakeFont(face, PixelHeight(font), font));
  char used[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof used, used);
  SelectObject(dc, old);
  return SameFace(used, face);
}

std::string MessageFace() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
  return metrics.lfMessageFont.lfFaceName;
}

const std::string& ResolvedFace(const TextFont& font) {
  NativeState& state = *State();
  if (auto found = state.faces.find(font.name); found != state.faces.end()) return found->second;
  std::string chosen = font.name; // none known: the system picks its nearest
  HDC screen = GetDC(nullptr);
  for (const std::string& face : FaceCandidates(font.name, MessageFace())) {
    if (SystemHas(screen, face, font)) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return state.faces[font.name] = chosen;
}

} // namespace

HFONT FontFor(const TextFont& font) {
  return MakeFont(ResolvedFace(font), PixelHeight(font), font);
}

HFONT FittedFont(const TextFont& font, const std::string& text, int width, int height,
                 UINT format) {
  NativeState& state = *State();
  const bool wrapped = format & DT_WORDBREAK;
  const std::string key = font.name + "/" + std::to_string(font.size) + "/" + StyleKey(font) + "/" +
                          std::to_string(width) + "x" + std::to_string(height) +
                          (wrapped ? "w/" : "s/") + text;
  if (auto found = state.fitted.find(key); found != state.fitted.end()) return found->second;
  // Texts that change all the time (the time code while playing) would otherwise
  // grow the cache without end; the fonts themselves stay cached by size.
  if (state.fitted.size() >= kFittedCacheLimit) state.fitted.clear();
  const std::string& face = ResolvedFace(font);
  HDC screen = GetDC(nullptr);
  const int chosen = FittingHeight(PixelHeight(font), [&](int candidate) {
    HGDIOBJ old = SelectObject(screen, MakeFont(face, candidate, font));
    RECT box{0, 0, width, 0};
    DrawTextA(screen, text.c_str(), -1, &box,
              DT_CALCRECT | DT_NOPREFIX | (wrapped ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(screen, old);
    return box.right <= width && (!wrapped || box.bottom <= height);
  });
  ReleaseDC(nullptr, screen);
  return state.fitted[key] = MakeFont(face, chosen, font);
}

} // namespace qm::widgets::win32
