/*
 * Chooses the face and character height that keep a caption whole: faces are compared without
 * regard to case, fallback faces are tried in order, and the height is searched downward, stopping
 * at three quarters of the asked height.
 */
#include "widgets/text_fit.h"

#include <algorithm>
#include <cctype>

namespace qm::widgets {

bool SameFace(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::vector<std::string> FaceCandidates(const std::string& requested,
                                        const std::string& messageFace) {
  std::vector<std::string> faces;
  for (const std::string& face :
       {requested, std::string("MS Shell Dlg 2"), std::string("MS Shell Dlg"), messageFace}) {
    const bool known = std::any_of(faces.begin(), faces.end(),
                                   [&](const std::string& seen) { return SameFace(seen, face); });
    if (!face.empty() && !known) faces.push_back(face);
  }
  return faces;
}

int SmallestLegibleHeight(int height) {
  // 16 gives (48 + 3) / 4 = 12; 5 gives max(6, 4) = 6, which min caps back to 5.
  return std::min(height, std::max(6, (3 * height + 3) / 4));
}

int FittingHeight(int height, const std::function<bool(int height)>& fits) {
  const int smallest = SmallestLegibleHeight(height);
  // The smallest height itself is never tested: for 16 the loop tries 16 down to 13 and otherwise
  // returns 12.
  for (int candidate = height; candidate > smallest; --candidate) {
    if (fits(candidate)) return candidate;
  }
  return smallest;
}

} // namespace qm::widgets
