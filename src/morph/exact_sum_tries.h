// When the vector kernels try a block of vertices on the premise that every sum is
// exact in double (blend_fast.h). A try saves about a tenth of a block's time when it
// holds and costs a whole block when it fails, so blocks are tried while fewer than one
// in ten of the recent tries failed (a running share over about sixteen tries); otherwise
// one block in 64 is tried, and one that holds resumes the tries, so a stretch of exact
// blocks after a stretch of rounding sums is found again within 64 blocks. Exact sums
// are the common case (coordinates of like size, slider weights); a mesh whose sums
// mostly round loses about one block in 64.
//
// Defined out of line, in a file compiled for every processor: the kernels' files are
// compiled for their own instruction sets, and an inline function shared with them
// could be taken from any of those.
#pragma once

namespace qm::morph {

class ExactSumTries {
public:
  // Whether to try the next block; asked once per block, in order.
  bool Due();
  // What the try that Due() allowed found: whether every sum was exact.
  void Record(bool held);

  static constexpr int kProbeEvery = 64;

private:
  static constexpr float kMostFailed = 0.1f;
  float failedShare_ = 0;
  int skipped_ = 0;
};

} // namespace qm::morph
