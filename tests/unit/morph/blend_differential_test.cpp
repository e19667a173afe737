// Every vector kernel this processor runs against the exact x87 kernel, bit for bit:
// adversarial meshes (tolerance bounds at 0, 10, 125 and 1000, huge, tiny, subnormal,
// NaN and infinite coordinates, sums landing on or next to midpoints between floats),
// every vertex count up to a few vector widths at every alignment, and a host that set
// the SSE unit to another rounding or to flush subnormals.
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "adversarial_mesh.h"
#include "float_bits.h"
#include "morph/blend_dispatch.h"
#include "morph/blend_exact.h"
#include "morph/blend_fast.h"
#include "platform/fpu.h"

#ifndef QM_DIFFERENTIAL_EVALUATIONS
#define QM_DIFFERENTIAL_EVALUATIONS 100000000L
#endif

namespace qm::morph {
namespace {

std::vector<BlendKernel> VectorKernels() {
  std::vector<BlendKernel> kernels;
  for (const BlendKernel kernel :
       {BlendKernel::kBaseline, BlendKernel::kAvx2, BlendKernel::kAvx512}) {
    if (BlendKernelAvailable(kernel)) kernels.push_back(kernel);
  }
  return kernels;
}

// Compares all vertices; reports the first that differs.
::testing::AssertionResult SameMesh(const std::vector<tsxVec3f>& actual,
                                    const std::vector<tsxVec3f>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    auto result = test::SameVertex("kernel", "exact", actual[i], expected[i]);
    if (!result) return result << " at vertex " << i;
  }
  return ::testing::AssertionSuccess();
}

// Each mesh is blended under several weightings, by the exact kernel and by every
// vector kernel; each vector kernel is compared on QM_DIFFERENTIAL_EVALUATIONS
// vertex-target evaluations.
TEST(BlendDifferentialTest, AdversarialMeshesMatchTheExactKernel) {
  constexpr int kVertices = 50000;
  constexpr int kWeightings = 6;
  const std::vector<BlendKernel> kernels = VectorKernels();
  long evaluations = 0;
  int midpoints = 0;
  for (std::uint64_t seed = 1; evaluations < QM_DIFFERENTIAL_EVALUATIONS; ++seed) {
    test::AdversarialMesh mesh(seed, kVertices);
    midpoints += mesh.Midpoints();
    for (int weighting = 0; weighting < kWeightings; ++weighting) {
      if (weighting > 0) mesh.Reweigh();
      std::vector<tsxVec3f> expected(kVertices), actual(kVertices);
      BlendVerticesWith(BlendKernel::kExact, mesh.Input(), expected.data());
      for (const BlendKernel kernel : kernels) {
        BlendVerticesWith(kernel, mesh.Input(), actual.data());
        ASSERT_TRUE(SameMesh(actual, expected))
            << BlendKernelName(kernel) << ", seed " << seed << ", weighting " << weighting;
      }
      evaluations += mesh.Evaluations();
    }
  }
  EXPECT_GT(midpoints, 0) << "the meshes hold no sums halfway between floats";
}

// A plan built by hand (weights that sliders cannot give) blended by the exact kernel
// and by a vector kernel called directly, compared vertex by vertex.
::testing::AssertionResult VectorKernelMatchesExact(BlendKernel kernel, const BlendPlan& plan) {
  std::vector<tsxVec3f> expected(plan.vertexCount), actual(plan.vertexCount);
  BlendRangeExact(plan, expected.data(), 0, plan.vertexCount);
  const FastRun run = FastRunOf(plan, actual.data());
  switch (kernel) {
  case BlendKernel::kBaseline: BlendFastBaseline(run); break;
  case BlendKernel::kAvx2: BlendFastAvx2(run); break;
  default: BlendFastAvx512(run); break;
  }
  return SameMesh(actual, expected);
}

class BlendKernelEdgesTest : public ::testing::TestWithParam<BlendKernel> {};

// Weights of any 24 bits (not only slider values) admit sums a hair above halfway
// between two floats, which double precision rounds onto the midpoint: the kernel must
// notice every one and leave those vertices to the exact kernel.
TEST_P(BlendKernelEdgesTest, SumsThatDoubleRoundingGetsWrongFallBack) {
  constexpr int kVertices = 64;
  std::vector<tsxVec3f> original(kVertices, {1, 1, 1}), target(kVertices, {1, 1, 1});
  BlendInput input;
  input.original = original.data();
  input.targets[1] = target.data();
  input.sliders[0] = input.sliders[1] = 50;
  input.vertexCount = kVertices;
  int trapped = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    BlendPlan plan = PlanBlend(input);
    // A weight with an arbitrary significand, like 37.21..., in place of 50.00001.
    const float w = 1.0f + static_cast<float>((seed * 0x9E3779B97F4A7C15ull) >> 40) * 0x1p-18f;
    plan.participants[0].weight = w;
    plan.total = plan.originalWeight + w;
    int placed = 0;
    for (int i = 0; i < kVertices; i += 3) {
      float o = 0, t = 0;
      if (!test::FindDoubleRoundingTrap(plan.originalWeight, w, seed + i, o, t)) continue;
      original[i].y = o;
      target[i].y = t;
      ++placed;
    }
    if (placed == 0) continue;
    trapped += placed;
    ASSERT_TRUE(FastBlendApplies(plan));
    ASSERT_TRUE(VectorKernelMatchesExact(GetParam(), plan)) << "weight " << w;
  }
  EXPECT_GT(trapped, 0) << "no weight admitted a trap: the test proves nothing";
}

// Sums that double precision holds exactly let a kernel skip its check for halfway
// points (blocks are tried that way first). Then ties must still round to even as in
// the extended format, tiny sums keep their subnormal floats, -0 stays -0, and a block
// where one sum does round (every seventh here) must be blended again with the checks,
// the blocks after it tried again.
TEST_P(BlendKernelEdgesTest, SumsExactInDoubleMatchTheExactKernel) {
  constexpr int kVertices = 5000;
  constexpr int kTargets = 4;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    std::uint64_t state = seed;
    auto next = [&state] { // splitmix64
      std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    auto pick = [&next](int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); };
    std::vector<tsxVec3f> original(kVertices);
    std::vector<std::vector<tsxVec3f>> targets(kTargets, std::vector<tsxVec3f>(kVertices));
    int ties = 0;
    for (int i = 0; i < kVertices; ++i) {
      const bool roundingBlock = (i / 64) % 7 == 3;
      for (int axis = 0; axis < 3; ++axis) {
        float o = 0;
        float t[kTargets] = {};
        const float sign = pick(2) == 0 ? 1.0f : -1.0f;
        switch (pick(16)) {
        case 0:
        case 1:
        case 2: // the first target's addition lands halfway between two floats 2 apart
          o = sign * (0x1p24f + 2.0f * static_cast<float>(pick(1 << 22)));
          t[0] = sign * static_cast<float>(2 * pick(2) + 1);
          ++ties;
          break;
        case 3: // subnormal coordinates: whole weights keep every sum a multiple of 2^-149
          o = std::bit_cast<float>(static_cast<std::uint32_t>(next() % 0x00800000u));
          for (float& x : t)
            x = std::bit_cast<float>(static_cast<std::uint32_t>(next() % 0x00800000u));
          break;
        case 4: o = -0.0f; break; // -0 plus -0 products stays -0
        case 5:
          if (pick(50) == 0)
            o = pick(2) == 0 ? std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::quiet_NaN();
          break;
        default:
          o = static_cast<float>(pick(257) - 128) / 8.0f;
          for (float& x : t)
            x = pick(3) == 0 ? o : static_cast<float>(pick(257) - 128) / 8.0f; // some unmoved
          break;
        }
        if (roundingBlock && i % 64 == 17 && axis == 1) {
          o = 1.0f + static_cast<float>(pick(1 << 20)) * 0x1p-20f; // t w spans 2^40 to 2^-20
          t[1] = 0x1p40f * (1.0f + static_cast<float>(pick(1 << 20)) * 0x1p-22f);
        }
        (&original[i].x)[axis] = o;
        for (int k = 0; k < kTargets; ++k)
          (&targets[k][i].x)[axis] = t[k];
      }
    }
    BlendInput input;
    input.original = original.data();
    input.vertexCount = kVertices;
    input.sliders[0] = 1;
    for (int k = 0; k < kTargets; ++k) {
      input.targets[1 + k] = targets[k].data();
      input.sliders[1 + k] = 1;
      input.delta[1 + k] = (seed + k) % 2 == 0;
    }
    BlendPlan plan = PlanBlend(input);
    // Whole weights, so that products and sums of these coordinates are exact in double.
    static constexpr float kWeights[kTargets] = {1, 2, 1, 3};
    plan.originalWeight = 1;
    plan.total = 1;
    for (int p = 0; p < plan.participantCount; ++p) {
      plan.participants[p].weight = kWeights[p];
      plan.total += kWeights[p];
    }
    ASSERT_TRUE(FastBlendApplies(plan));
    ASSERT_TRUE(VectorKernelMatchesExact(GetParam(), plan)) << "seed " << seed;
    ASSERT_GT(ties, 0);
  }
}

TEST_P(BlendKernelEdgesTest, EveryCountAndAlignment) {
  for (int count = 0; count <= 40; ++count) {
    for (int offset = 0; offset < 4; ++offset) {
      SCOPED_TRACE(testing::Message() << count << " vertices at float offset " << offset);
      const test::AdversarialMesh mesh(1000 + count, count);
      BlendInput input = mesh.Input();
      // Copies of every array that start `offset` floats into their buffer.
      std::vector<std::vector<float>> buffers;
      auto shifted = [&](const tsxVec3f* vertices) -> const tsxVec3f* {
        if (vertices == nullptr) return nullptr;
        auto& buffer = buffers.emplace_back(3 * count + 4);
        std::memcpy(buffer.data() + offset, vertices, sizeof(tsxVec3f) * count);
        return reinterpret_cast<const tsxVec3f*>(buffer.data() + offset);
      };
      buffers.reserve(kChannelCount + 1);
      input.original = count == 0 ? nullptr : shifted(input.original);
      for (auto& target : input.targets)
        target = count == 0 ? nullptr : shifted(target);

      std::vector<tsxVec3f> expected(count);
      BlendVerticesWith(BlendKernel::kExact, input, expected.data());
      std::vector<float> out(3 * count + 4);
      auto* animated = reinterpret_cast<tsxVec3f*>(out.data() + offset);
      BlendVerticesWith(GetParam(), input, animated);
      ASSERT_TRUE(SameMesh({animated, animated + count}, expected));
      for (int f = 0; f < offset; ++f)
        EXPECT_EQ(out[f], 0.0f) << "wrote before the array";
      for (std::size_t f = offset + 3 * count; f < out.size(); ++f)
        EXPECT_EQ(out[f], 0.0f) << "wrote after the array";
    }
  }
}

// Intermediate sums must be rounded to float after each target: 2^24 x 100.0000076 plus
// the original's 1.0000100 rounds to a multiple of 128, so the original's share is
// lost, and the second target's -2^24 cancels what is left exactly. An evaluation that
// kept the sum in a wider format would carry the original through and give 1/S.
TEST_P(BlendKernelEdgesTest, EachTargetsAdditionIsRoundedToFloat) {
  const tsxVec3f original{1.0f, 1.0f, 0.0f};
  const tsxVec3f up{0x1p24f, 0x1p24f, 0.0f}, down{-0x1p24f, 0.0f, 0.0f};
  std::vector<tsxVec3f> ups(9, up), downs(9, down), originals(9, original);
  BlendInput input;
  input.original = originals.data();
  input.sliders[0] = 1;
  input.sliders[1] = input.sliders[2] = 100;
  input.targets[1] = ups.data();
  input.targets[2] = downs.data();
  input.vertexCount = 9;
  for (const BlendKernel kernel : {BlendKernel::kExact, GetParam()}) {
    SCOPED_TRACE(BlendKernelName(kernel));
    std::vector<tsxVec3f> animated(9);
    BlendVerticesWith(kernel, input, animated.data());
    for (const tsxVec3f& vertex : animated) {
      EXPECT_SAME_FLOAT(vertex.x, 0.0f);
      EXPECT_GT(vertex.y, 8e4f); // the first target alone: 2^24 x 100 / 201
    }
  }
}

#if defined(__i386__) || defined(__x86_64__)
// A host may leave the SSE unit rounding another way or flushing subnormals to zero;
// the results must not change, and the host's setting must survive the call. The exact
// kernel is held to it too: the compiler evaluates some of its float additions there.
TEST_P(BlendKernelEdgesTest, ResultsDoNotDependOnTheCallersSseSetting) {
  const test::AdversarialMesh mesh(77, 4000);
  std::vector<tsxVec3f> expected(4000), actual(4000);
  BlendVerticesWith(BlendKernel::kExact, mesh.Input(), expected.data());
  const std::uint32_t saved = platform::ReadSseControl();
  // Round down, up, toward zero; flush-to-zero with denormals-are-zero.
  for (const std::uint32_t word : {0x3F80u, 0x5F80u, 0x7F80u, 0x9FC0u}) {
    for (const BlendKernel kernel : {BlendKernel::kExact, GetParam()}) {
      SCOPED_TRACE(testing::Message() << BlendKernelName(kernel) << " under " << word);
      platform::LoadSseControl(word);
      BlendVerticesWith(kernel, mesh.Input(), actual.data());
      const std::uint32_t after = platform::ReadSseControl();
      platform::LoadSseControl(saved);
      EXPECT_EQ(after & 0xFFC0u, word & 0xFFC0u); // the control bits, not the sticky flags
      EXPECT_TRUE(SameMesh(actual, expected));
    }
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(Kernels, BlendKernelEdgesTest, ::testing::ValuesIn(VectorKernels()),
                         [](const auto& info) { return std::string(BlendKernelName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BlendKernelEdgesTest);

TEST(BlendKernelChoiceTest, NamedKernelOrTheBestBelowIt) {
  const BlendKernel best = ChooseBlendKernel(nullptr);
  EXPECT_TRUE(BlendKernelAvailable(best));
  EXPECT_EQ(ChooseBlendKernel("exact"), BlendKernel::kExact);
  EXPECT_EQ(ChooseBlendKernel("no such kernel"), best);
  EXPECT_EQ(ChooseBlendKernel(""), best);
  for (const BlendKernel kernel : VectorKernels())
    EXPECT_EQ(ChooseBlendKernel(BlendKernelName(kernel)), kernel);
  // Asking for more than the processor has gives the best it has.
  EXPECT_EQ(ChooseBlendKernel("avx512"), best);
}

} // namespace
} // namespace qm::morph
