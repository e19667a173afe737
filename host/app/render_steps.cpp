/*
 * Carries out the render-option and render steps. SetRenderOption checks one option's value and
 * stores it in a RenderSettings that the caller keeps between steps. RenderContactSheet then
 * builds labelled cells from the scene, first the set-up's original and targets, then the animated
 * mesh at the chosen or spread frames. It draws them into one image and writes that image as a
 * PNG. A scene without a set-up draws every top-level mesh instead.
 */
#include "app/render_steps.h"

#include "app/host_steps.h"
#include "app/setup_objects.h"
#include "app/step_arguments.h"
#include "io/number_text.h"

#include <charconv>
#include <set>

namespace qm::host {

namespace {

// Parses all of text as a decimal int. An empty text, trailing characters as in "12px", or a value
// beyond an int's range throw with the expected form.
int WholeNumber(const std::string& text, const std::string& form) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw EStepArgumentError("expected " + form);
  return value;
}

// The mesh whose recording the sheet shows: the one named, or the first top-level
// mesh with vertex keys that no channel holds; null when there is none.
tsxSOBJ* AnimatedObject(const standin::Control& host, const RenderSettings& settings,
                        const std::set<tsxSOBJ*>& channelObjects) {
  // A named object is looked up directly and only has to be a mesh, so it may even be one of the
  // channel objects.
  if (!settings.animated.empty()) return FindMesh(host, settings.animated);
  for (tsxSOBJ* node : host.TopLevel()) {
    if (host.Kind(node) == standin::NodeKind::Polyhedron && !channelObjects.contains(node) &&
        !host.VertexKeys(node).empty())
      return node;
  }
  return nullptr;
}

} // namespace

std::vector<float> SpreadFrames(const std::vector<float>& frames, std::size_t count) {
  // There is nothing to thin when there are no more frames than wanted. A count of 0 or 1 also
  // returns every frame, because the spacing below divides by count - 1.
  if (frames.size() <= count || count < 2) return frames;
  std::vector<float> spread;
  for (std::size_t i = 0; i < count; ++i)
    spread.push_back(frames[i * (frames.size() - 1) / (count - 1)]);
  return spread;
}

void SetRenderOption(RenderSettings& settings, const Step& step, std::ostream& out) {
  // For a render-option step the option word is in other and its value in name; argument holds
  // both, and it is echoed in the done line.
  const std::string& value = step.name;
  const std::string form = "render-option " + step.other;
  if (step.other == "shading") {
    if (value != "flat" && value != "smooth")
      throw EStepArgumentError("expected " + form + " flat|smooth");
    settings.sheet.shading = value == "flat" ? render::Shading::Flat : render::Shading::Smooth;
  } else if (step.other == "frames") {
    if (value == "all") {
      // Unset frames means the default: the animated mesh's keyed frames, spread to at most
      // kDefaultFrames.
      settings.frames.reset();
    } else {
      std::vector<float> frames;
      for (int frame : ParseFrameList(value, form + " all|FRAME,FRAME,..."))
        frames.push_back(static_cast<float>(frame));
      settings.frames = frames;
    }
  } else if (step.other == "cell") {
    const int size = WholeNumber(value, form + " PIXELS");
    if (size < render::kMinCellSize || size > render::kMaxCellSize)
      throw EStepArgumentError("the cell size must be " + std::to_string(render::kMinCellSize) +
                               " to " + std::to_string(render::kMaxCellSize) + " pixels");
    settings.sheet.cellSize = size;
  } else if (step.other == "columns") {
    const int columns = WholeNumber(value, form + " N");
    if (columns < 1 || columns > 16) throw EStepArgumentError("the columns must be 1 to 16");
    settings.sheet.columns = columns;
  } else if (step.other == "animated") {
    // The name is not checked here; it is looked up only when a sheet is rendered.
    settings.animated = value;
  }
  out << "render-option " << step.argument << ": done\n";
}

void RenderContactSheet(const standin::Control& host, const RenderSettings& settings,
                        const Step& step, std::ostream& out) {
  std::vector<render::SheetCell> cells;
  std::set<tsxSOBJ*> channelObjects;
  bool hasSetup = true;
  SetupObjects setup;
  try {
    setup = FindSetup(host);
  } catch (const EHostStepError& error) {
    // Only a scene without any set-up draws its meshes instead; a broken one is an error.
    if (std::string(error.what()).find("holds no morph set-up") == std::string::npos) throw;
    hasSetup = false;
  }
  if (hasSetup) {
    cells.push_back({"Original: " + setup.original.name,
                     PlainVertices(host.Vertices(setup.original.object)),
                     host.Faces(setup.original.object)});
    // Channel objects are collected so that the search for an animated mesh passes over them.
    channelObjects.insert(setup.original.object);
    for (const SetupChannel& target : setup.targets) {
      cells.push_back({std::to_string(target.channel) + ": " + target.name,
                       PlainVertices(host.Vertices(target.object)), host.Faces(target.object)});
      channelObjects.insert(target.object);
    }
    // When no animated mesh is found, the sheet holds only the original and its targets.
    if (tsxSOBJ* animated = AnimatedObject(host, settings, channelObjects)) {
      const std::string name = host.Name(animated);
      // Chosen frames are used as given, however many there are. Without a choice, a mesh keyed at
      // 0 to 100 in steps of 10 has 11 frames, and 8 of them are shown: 0, 10, 20, 40, 50, 70, 80
      // and 100.
      const std::vector<float> frames =
          settings.frames ? *settings.frames
                          : SpreadFrames(VertexKeyFrames(host, animated), kDefaultFrames);
      for (float frame : frames)
        cells.push_back({name + " @ " + io::FloatText(frame),
                         PlainVertices(host.AnimatedVertices(animated, frame)),
                         host.Faces(animated)});
    }
  } else {
    // Without a set-up there are no channel cells and no animated search; each top-level mesh is
    // drawn in its current pose.
    for (tsxSOBJ* node : host.TopLevel()) {
      if (host.Kind(node) == standin::NodeKind::Polyhedron)
        cells.push_back({host.Name(node), PlainVertices(host.Vertices(node)), host.Faces(node)});
    }
  }
  render::Image image = render::RenderSheet(cells, settings.sheet);
  render::WritePng(image, step.argument);
  // The summary gives the number of cells and the image size, then lists each label in drawing
  // order.
  out << "render " << step.argument << ": " << CountText(cells.size(), "picture", "pictures")
      << ", " << image.width << " x " << image.height << " pixels\n";
  for (const render::SheetCell& cell : cells)
    out << "  " << cell.label << "\n";
}

} // namespace qm::host
