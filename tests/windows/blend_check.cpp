// qmblendcheck: every vector blend kernel that this processor runs against the exact
// x87 kernel, bit for bit, as the Windows builds compile them (their compiler, their
// long double, their calling conventions and stack). Run under Wine by
// scripts/windows/wine-tests.sh for x64 and x86; bounded so that it takes seconds.
//
//   qmblendcheck [EVALUATIONS]     default 20000000 vertex-target evaluations
//
// Prints one line per kernel and a summary; exit status 0 when every vertex matched,
// 1 at the first that did not (named with its kernel, mesh and coordinates), 2 on a
// bad argument.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "adversarial_mesh.h"
#include "morph/blend_dispatch.h"
#include "morph/blend_kernel.h"

namespace {

using qm::morph::BlendKernel;

std::uint32_t Bits(float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// Every float by its bits, NaNs included, as on Linux.
bool SameFloat(float a, float b) { return Bits(a) == Bits(b); }

bool SameVertex(const tsxVec3f& a, const tsxVec3f& b) {
  return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
}

// The first vertex that differs, or -1.
long FirstDifference(const tsxVec3f* actual, const std::vector<tsxVec3f>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!SameVertex(actual[i], expected[i])) return static_cast<long>(i);
  }
  return -1;
}

bool Report(BlendKernel kernel, const std::string& what, long vertex, const tsxVec3f& actual,
            const tsxVec3f& expected) {
  std::printf("FAIL %s: %s, vertex %ld: (%a, %a, %a), exact (%a, %a, %a)\n",
              qm::morph::BlendKernelName(kernel), what.c_str(), vertex, actual.x, actual.y,
              actual.z, expected.x, expected.y, expected.z);
  return false;
}

// Adversarial meshes under several weightings until `budget` evaluations per kernel.
bool AdversarialMeshes(const std::vector<BlendKernel>& kernels, long budget, long& evaluations,
                       int& midpoints) {
  constexpr int kVertices = 20000;
  constexpr int kWeightings = 4;
  for (std::uint64_t seed = 1; evaluations < budget; ++seed) {
    qm::morph::test::AdversarialMesh mesh(seed, kVertices);
    midpoints += mesh.Midpoints();
    for (int weighting = 0; weighting < kWeightings; ++weighting) {
      if (weighting > 0) mesh.Reweigh();
      std::vector<tsxVec3f> expected(kVertices), actual(kVertices);
      qm::morph::BlendVerticesWith(BlendKernel::kExact, mesh.Input(), expected.data());
      for (const BlendKernel kernel : kernels) {
        qm::morph::BlendVerticesWith(kernel, mesh.Input(), actual.data());
        const long at = FirstDifference(actual.data(), expected);
        if (at >= 0) {
          return Report(kernel,
                        "seed " + std::to_string(seed) + ", weighting " + std::to_string(weighting),
                        at, actual[at], expected[at]);
        }
      }
      evaluations += mesh.Evaluations();
    }
  }
  return true;
}

// Counts 0 to 40 from every float offset: the loops' tails and unaligned arrays.
bool CountsAndAlignments(const std::vector<BlendKernel>& kernels) {
  for (int count = 0; count <= 40; ++count) {
    const qm::morph::test::AdversarialMesh mesh(1000 + count, count);
    for (int offset = 0; offset < 4; ++offset) {
      qm::morph::BlendInput input = mesh.Input();
      std::vector<std::vector<float>> buffers;
      buffers.reserve(qm::morph::kChannelCount + 1);
      auto shifted = [&](const tsxVec3f* vertices) -> const tsxVec3f* {
        if (vertices == nullptr || count == 0) return nullptr;
        std::vector<float>& buffer = buffers.emplace_back(3 * count + 4);
        std::memcpy(buffer.data() + offset, vertices, sizeof(tsxVec3f) * count);
        return reinterpret_cast<const tsxVec3f*>(buffer.data() + offset);
      };
      input.original = shifted(input.original);
      for (const tsxVec3f*& target : input.targets)
        target = shifted(target);
      std::vector<tsxVec3f> expected(count);
      qm::morph::BlendVerticesWith(BlendKernel::kExact, input, expected.data());
      for (const BlendKernel kernel : kernels) {
        std::vector<float> out(3 * count + 4);
        auto* animated = reinterpret_cast<tsxVec3f*>(out.data() + offset);
        qm::morph::BlendVerticesWith(kernel, input, animated);
        const std::string what =
            std::to_string(count) + " vertices at float offset " + std::to_string(offset);
        const long at = FirstDifference(animated, expected);
        if (at >= 0) return Report(kernel, what, at, animated[at], expected[at]);
        for (std::size_t f = 0; f < out.size(); ++f) {
          const bool inside = f >= static_cast<std::size_t>(offset) &&
                              f < static_cast<std::size_t>(offset + 3 * count);
          if (!inside && out[f] != 0.0f) {
            std::printf("FAIL %s: %s: wrote outside the array\n",
                        qm::morph::BlendKernelName(kernel), what.c_str());
            return false;
          }
        }
      }
    }
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  long budget = 20000000;
  if (argc > 2 || (argc == 2 && (budget = std::strtol(argv[1], nullptr, 10)) <= 0)) {
    std::fprintf(stderr, "usage: qmblendcheck [EVALUATIONS]\n");
    return 2;
  }
  std::vector<BlendKernel> kernels;
  for (const BlendKernel kernel :
       {BlendKernel::kBaseline, BlendKernel::kAvx2, BlendKernel::kAvx512}) {
    if (qm::morph::BlendKernelAvailable(kernel)) kernels.push_back(kernel);
  }
  std::printf("kernels:");
  for (const BlendKernel kernel : kernels)
    std::printf(" %s", qm::morph::BlendKernelName(kernel));
  std::printf(" (against exact)\n");
  if (kernels.empty()) {
    std::printf("FAIL: this processor runs no vector kernel: nothing to compare\n");
    return 1;
  }

  long evaluations = 0;
  int midpoints = 0;
  if (!AdversarialMeshes(kernels, budget, evaluations, midpoints)) return 1;
  if (!CountsAndAlignments(kernels)) return 1;
  if (midpoints == 0) {
    std::printf("FAIL: the meshes held no sums halfway between floats\n");
    return 1;
  }
  std::printf("blend check: %zu kernels, %ld evaluations each, %d midpoints, counts 0 to 40 at "
              "4 offsets: all equal\n",
              kernels.size(), evaluations, midpoints);
  return 0;
}
