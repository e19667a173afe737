// A head-like mesh and its expressions, made from a sphere by smooth bumps and
// dents (nose, brows, eyes, lips, chin, cheeks, ears) whose places and sizes an
// expression changes. Every expression has the same vertices in the same order and
// the same faces as the neutral head: only positions differ.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qm::tools {

using Point = std::array<double, 3>;

struct HeadMesh {
  std::vector<Point> vertices;
  std::vector<std::vector<int>> faces; // quads, and triangles at the poles; 0-based
};

// The expressions, each 0 (neutral) to 1 (full).
struct Expression {
  double smile = 0;
  double frown = 0;
  double blink = 0;
  double browsUp = 0;
  double jawOpen = 0;
  double pucker = 0;
};

// The sphere's resolution: rings from the top to the bottom, segments around.
inline constexpr int kRings = 64;
inline constexpr int kSegments = 80;

HeadMesh MakeHead(const Expression& expression);

// The shipped files: a name and its expression.
struct NamedExpression {
  std::string name;
  Expression expression;
};
std::vector<NamedExpression> SampleExpressions();

// The mesh as an OBJ file's text, one object named `name`.
std::string ObjText(const HeadMesh& mesh, const std::string& name);

} // namespace qm::tools
