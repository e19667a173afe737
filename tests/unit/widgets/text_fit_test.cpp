#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/text_fit.h"

namespace qm::widgets {
namespace {

TEST(FaceCandidatesTest, TheFaceThenTheSystemsDialogFacesEachOnce) {
  using Faces = std::vector<std::string>;
  EXPECT_EQ(FaceCandidates("MS Sans Serif", "Tahoma"),
            (Faces{"MS Sans Serif", "MS Shell Dlg 2", "MS Shell Dlg", "Tahoma"}));
  // A requested dialog face, or a message face that is one, is not tried twice.
  EXPECT_EQ(FaceCandidates("ms shell dlg", "MS Shell Dlg 2"),
            (Faces{"ms shell dlg", "MS Shell Dlg 2"}));
  // No message face known (the system would not tell).
  EXPECT_EQ(FaceCandidates("Arial", ""), (Faces{"Arial", "MS Shell Dlg 2", "MS Shell Dlg"}));
}

TEST(SmallestLegibleHeightTest, ThreeQuartersButNotBelowSixPixels) {
  struct Case {
    int height, smallest;
  };
  for (const Case c :
       {Case{11, 9}, Case{16, 12}, Case{24, 18}, Case{8, 6}, Case{6, 6}, Case{4, 4}}) {
    EXPECT_EQ(SmallestLegibleHeight(c.height), c.smallest) << "height " << c.height;
  }
}

TEST(FittingHeightTest, TheLargestHeightThatFitsDownToTheLegibleLimit) {
  // A caption 10 pixels wide per pixel of height, in a box of `width`.
  struct Case {
    int height, width, chosen;
  };
  for (const Case c : {Case{11, 200, 11}, // fits as asked
                       Case{11, 100, 10}, // one pixel smaller
                       Case{11, 95, 9},   // at the limit
                       Case{11, 50, 9},   // fits at no height: the least clipped
                       Case{24, 200, 20}}) {
    std::vector<int> tried;
    const int chosen = FittingHeight(c.height, [&](int height) {
      tried.push_back(height);
      return height * 10 <= c.width;
    });
    EXPECT_EQ(chosen, c.chosen) << "height " << c.height << ", width " << c.width;
    // From the largest down, never past the choice.
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.front(), c.height);
    EXPECT_GE(tried.back(), chosen);
  }
}

} // namespace
} // namespace qm::widgets
