/*
 * Picks the blend kernel. ProcessorRuns asks the compiler's CPU-feature builtins for each kernel's
 * instruction sets. ChooseBlendKernel walks the kernels from fastest to exact, beginning at the
 * requested name, and returns the first one that runs. SelectedBlendKernel makes that choice once
 * from QM_BLEND_KERNEL.
 */
#include "morph/blend_dispatch.h"

#include <cstdlib>
#include <cstring>

namespace qm::morph {
namespace {

bool ProcessorRuns(BlendKernel kernel) {
#if defined(QM_EXACT_BLEND_ONLY) || !(defined(__x86_64__) || defined(__i386__))
  return kernel == BlendKernel::kExact;
#else
  __builtin_cpu_init();
  switch (kernel) {
  case BlendKernel::kExact: return true;
  case BlendKernel::kBaseline: return __builtin_cpu_supports("sse2");
  case BlendKernel::kAvx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  case BlendKernel::kAvx512:
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("bmi2");
  }
  return false;
#endif
}

constexpr BlendKernel kFastestFirst[] = {BlendKernel::kAvx512, BlendKernel::kAvx2,
                                         BlendKernel::kBaseline, BlendKernel::kExact};

} // namespace

const char* BlendKernelName(BlendKernel kernel) {
  switch (kernel) {
  case BlendKernel::kExact: return "exact";
  case BlendKernel::kBaseline: return "baseline";
  case BlendKernel::kAvx2: return "avx2";
  case BlendKernel::kAvx512: return "avx512";
  }
  return "exact";
}

bool BlendKernelAvailable(BlendKernel kernel) { return ProcessorRuns(kernel); }

BlendKernel ChooseBlendKernel(const char* requested) {
  // The walk only considers kernels once it has reached the requested name, and with no name it
  // starts there. For example, "avx2" on a processor without FMA passes avx512 and avx2 and
  // returns baseline. A name that matches no kernel is never reached and falls back to the default
  // choice.
  bool reached = requested == nullptr;
  for (const BlendKernel kernel : kFastestFirst) {
    if (requested != nullptr && std::strcmp(requested, BlendKernelName(kernel)) == 0) {
      reached = true;
    }
    if (reached && ProcessorRuns(kernel)) return kernel;
  }
  if (!reached) return ChooseBlendKernel(nullptr); // an unknown name: the default
  return BlendKernel::kExact;
}

BlendKernel SelectedBlendKernel() {
  // This function-local static reads the environment and makes the choice on the first call only.
  static const BlendKernel selected = ChooseBlendKernel(std::getenv("QM_BLEND_KERNEL"));
  return selected;
}

} // namespace qm::morph
