#include "morph/blend_kernel.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>

#include "morph/blend_dispatch.h"
#include "morph/blend_exact.h"
#include "morph/blend_fast.h"
#include "platform/fpu.h"

namespace qm::morph {
namespace {

// Sets the x87 precision control to 64 bits and rounding to nearest for the lifetime of
// the object, leaving the exception masks as they are; restores the caller's word.
class ExtendedPrecisionScope {
public:
  ExtendedPrecisionScope() : saved_(platform::ReadFpuControlWord()) {
    constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
    constexpr std::uint16_t kExtendedToNearest = 0x0300;
    const auto wanted =
        static_cast<std::uint16_t>((saved_ & ~kPrecisionAndRounding) | kExtendedToNearest);
    changed_ = wanted != saved_;
    if (changed_) platform::LoadFpuControlWord(wanted);
  }
  ~ExtendedPrecisionScope() {
    if (changed_) platform::LoadFpuControlWord(saved_);
  }
  ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
  ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
  std::uint16_t saved_;
  bool changed_ = false;
};

// SSE arithmetic follows MXCSR, which a host may have set to another rounding or to
// flush subnormals. The vector kernels compute in SSE registers, and on x86-64 even the
// exact kernel does in part: GCC evaluates a float + float that the source widens to
// long double as one float addition (the result is the same under round-to-nearest).
// Every kernel therefore runs with the default setting, and the caller's is restored.
class DefaultSseScope {
public:
  DefaultSseScope() : saved_(platform::ReadSseControl()) {
    if (saved_ != platform::kDefaultSseControl)
      platform::LoadSseControl(platform::kDefaultSseControl);
  }
  ~DefaultSseScope() {
    if (saved_ != platform::kDefaultSseControl) platform::LoadSseControl(saved_);
  }
  DefaultSseScope(const DefaultSseScope&) = delete;
  DefaultSseScope& operator=(const DefaultSseScope&) = delete;

private:
  std::uint32_t saved_;
};

[[maybe_unused]] bool Overlaps(const tsxVec3f* a, const tsxVec3f* b, int count) {
  // std::less gives a total order even across unrelated arrays.
  const std::less<const tsxVec3f*> before;
  return before(a, b + count) && before(b, a + count);
}

} // namespace

void BlendVerticesWith(BlendKernel kernel, const BlendInput& input, tsxVec3f* animated) {
  const int count = input.vertexCount;
  if (count < 1) return;

  assert(input.original != nullptr && animated != nullptr);
  assert(!Overlaps(animated, input.original, count));

#if defined(__x86_64__)
  const DefaultSseScope sse;
#else
  // 32-bit x86 evaluates float arithmetic on the x87 unit; MXCSR matters only to the
  // vector kernels, which run only where SSE2 exists.
  std::optional<DefaultSseScope> sse;
  if (kernel != BlendKernel::kExact && BlendKernelAvailable(kernel)) sse.emplace();
#endif
  const ExtendedPrecisionScope precision;
  const BlendPlan plan = PlanBlend(input);
  for (int p = 0; p < plan.participantCount; ++p) {
    [[maybe_unused]] const tsxVec3f* vertices = plan.participants[p].vertices;
    assert(vertices == nullptr || !Overlaps(animated, vertices, count));
  }

  if (kernel != BlendKernel::kExact && (!BlendKernelAvailable(kernel) || !FastBlendApplies(plan))) {
    kernel = BlendKernel::kExact;
  }
  if (kernel == BlendKernel::kExact) {
    BlendRangeExact(plan, animated, 0, count);
    return;
  }
  const FastRun run = FastRunOf(plan, animated);
  switch (kernel) {
  case BlendKernel::kExact: break;
  case BlendKernel::kBaseline: BlendFastBaseline(run); return;
  case BlendKernel::kAvx2: BlendFastAvx2(run); return;
  case BlendKernel::kAvx512: BlendFastAvx512(run); return;
  }
}

void BlendVertices(const BlendInput& input, tsxVec3f* animated) {
  BlendVerticesWith(SelectedBlendKernel(), input, animated);
}

} // namespace qm::morph
