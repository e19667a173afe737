// Which kernel runs the blend. The exact kernel (x87 extended precision) is the
// reference; the vector kernels give its results bit for bit and fall back to it for
// the vertices they cannot settle. The choice is made once per process from the
// processor's features, unless the environment variable QM_BLEND_KERNEL names one
// ("exact", "baseline", "avx2", "avx512") or the build was configured with
// QM_EXACT_BLEND=ON.
#pragma once

#include "morph/blend_kernel.h"

namespace qm::morph {

enum class BlendKernel { kExact, kBaseline, kAvx2, kAvx512 };

const char* BlendKernelName(BlendKernel kernel);

// True when this processor (and build) can run the kernel.
bool BlendKernelAvailable(BlendKernel kernel);

// The kernel that BlendVertices uses.
BlendKernel SelectedBlendKernel();

// The kernel chosen for a QM_BLEND_KERNEL value (null when unset): the named one if
// this processor runs it, else the best available one below it; unknown names and
// no name choose the best available.
BlendKernel ChooseBlendKernel(const char* requested);

// BlendVertices with the given kernel; an unavailable kernel is replaced by the exact
// one, as is any kernel for a run whose numbers lie outside the vector kernels' range.
void BlendVerticesWith(BlendKernel kernel, const BlendInput& input, tsxVec3f* animated);

} // namespace qm::morph
