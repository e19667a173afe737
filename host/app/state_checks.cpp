/*
 * Carries out the scenario checks that read the host's scene rather than what a step printed.
 * CheckHostState switches on the step kind and uses the numbers, name and other word already split
 * from the argument. It compares the host's values with exact float equality. On a mismatch,
 * Require throws ECheckFailed quoting the argument and what was found, and a step of any other
 * kind also throws.
 */
#include "app/state_checks.h"

#include "app/checks.h"
#include "app/host_steps.h"
#include "io/number_text.h"

namespace qm::host {

namespace {

std::string VectorText(const tsxVec3f& v) {
  return io::FloatText(v.x) + " " + io::FloatText(v.y) + " " + io::FloatText(v.z);
}

// Exactly the same floats: the numbers a script gives read into the floats nearest
// them, as the host's own numbers are printed in their shortest exact form.
bool Same(const tsxVec3f& a, const tsxVec3f& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void Require(bool holds, const Step& step, const std::string& found) {
  if (!holds)
    throw ECheckFailed(std::string(StepWord(step.kind)) + " failed: " + Quoted(step.argument) +
                       ", but " + found);
}

} // namespace

void CheckHostState(const standin::Control& host, const Step& step) {
  const std::vector<float>& n = step.numbers;
  switch (step.kind) {
  case StepKind::ExpectVertex: {
    const std::vector<tsxVec3f> vertices = host.Vertices(FindMesh(host, step.name));
    const auto index = static_cast<std::size_t>(n.at(0));
    // The index arrives as a float, so fractions are refused through the round trip: 2.5 becomes
    // index 2, and 2.0 is not 2.5. Negative numbers and indices past the last vertex are refused
    // as well, and the message gives the mesh's vertex count.
    if (n.at(0) < 0 || static_cast<float>(index) != n.at(0) || index >= vertices.size())
      throw ECheckFailed("expect-vertex: \"" + step.name + "\" has no vertex " +
                         io::FloatText(n.at(0)) + " (it has " +
                         CountText(vertices.size(), "vertex", "vertices") + ")");
    Require(Same(vertices[index], {n.at(1), n.at(2), n.at(3)}), step,
            "the vertex is at " + VectorText(vertices[index]));
    return;
  }
  case StepKind::ExpectLocation: {
    const tsxVec3f location = host.Location(FindAnyNode(host, step.name));
    Require(Same(location, {n.at(0), n.at(1), n.at(2)}), step,
            "the node is at " + VectorText(location));
    return;
  }
  case StepKind::ExpectKeys: {
    tsxSOBJ* node = FindAnyNode(host, step.name);
    std::size_t count = host.LocationKeys(node).size();
    // The word "vertex" counts the frames that carry vertex keys; any other word keeps the count
    // of location keys.
    if (step.other == "vertex") {
      count = VertexKeyFrames(host, node).size();
    }
    // The count is compared as a float with the number given, so 3 keys match "3" but never "3.5".
    Require(static_cast<float>(count) == n.at(0), step,
            "it has " + std::to_string(count) +
                (step.other == "vertex" ? " frames with vertex keys" : " location keys"));
    return;
  }
  case StepKind::ExpectVisible: {
    const bool visible = host.Visible(FindAnyNode(host, step.name));
    // Only the word "yes" expects the node to be visible; any other word expects it hidden.
    Require(visible == (step.other == "yes"), step, visible ? "it is visible" : "it is hidden");
    return;
  }
  // The check holds as soon as the lookup returns; the node's kind is not checked.
  case StepKind::ExpectNode: FindAnyNode(host, step.argument); return;
  default: break;
  }
  throw ECheckFailed(std::string(StepWord(step.kind)) + " is no check of the host's state");
}

} // namespace qm::host
