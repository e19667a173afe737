// The scenario steps that draw pictures: render-option sets how, render draws a
// contact sheet of the morph set-up and the animated object at chosen frames
// (docs/pictures.md).
#pragma once

#include "api/standin_control.h"
#include "app/script.h"
#include "render/contact_sheet.h"

#include <optional>
#include <ostream>
#include <vector>

namespace qm::host {

struct RenderSettings {
  render::SheetOptions sheet;
  std::optional<std::vector<float>> frames; // all keyed frames (up to kDefaultFrames) when unset
  std::string animated;                     // found when empty
};

// The most keyed frames that a sheet shows when no frames are chosen; they are
// spread over the keyed range, first and last included.
inline constexpr std::size_t kDefaultFrames = 8;

// render-option shading flat|smooth, frames all|F,F,..., cell PIXELS, columns N,
// animated NAME.
void SetRenderOption(RenderSettings& settings, const Step& step, std::ostream& out);

// render FILE.png: with a set-up in the scene, its original, its captured targets and
// the animated object at the chosen frames; without one, every top-level mesh.
void RenderContactSheet(const standin::Control& host, const RenderSettings& settings,
                        const Step& step, std::ostream& out);

// Up to `count` of `frames` (ascending), spread evenly, first and last included.
std::vector<float> SpreadFrames(const std::vector<float>& frames, std::size_t count);

} // namespace qm::host
