// Throughput of the blend kernels: one full run over meshes of 1k to 1M vertices with
// nineteen targets at non-zero weights, with and without delta mode, by the exact
// kernel and by the kernel chosen for this processor. Each target leaves about half of
// the vertices in place, so delta mode both drops and keeps targets, as it does on a
// real mesh where a target moves one region. blend_ratio prints the figures that
// docs/performance.md keeps; this is the finer tool.
#include <benchmark/benchmark.h>

#include "bench_mesh.h"
#include "morph/blend_dispatch.h"

namespace {

using qm::morph::BlendKernel;

// `fast`: the kernel chosen for this processor (and QM_BLEND_KERNEL); else the exact one.
void BM_Blend(benchmark::State& state, bool fast, bool delta) {
  qm::bench::BenchMesh mesh(static_cast<int>(state.range(0)), 19, delta);
  const BlendKernel kernel = fast ? qm::morph::SelectedBlendKernel() : BlendKernel::kExact;
  state.SetLabel(qm::morph::BlendKernelName(kernel));
  for (auto _ : state) {
    qm::morph::BlendVerticesWith(kernel, mesh.input, mesh.animated.data());
    benchmark::DoNotOptimize(mesh.animated.data());
    benchmark::ClobberMemory();
  }
  state.counters["vertices/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

#define QM_BLEND_CASES(name, fast, delta)                                                          \
  BENCHMARK_CAPTURE(BM_Blend, name, fast, delta)                                                   \
      ->Arg(1000)                                                                                  \
      ->Arg(10000)                                                                                 \
      ->Arg(100000)                                                                                \
      ->Arg(1000000)                                                                               \
      ->Unit(benchmark::kMicrosecond)

QM_BLEND_CASES(exact_nodelta, false, false);
QM_BLEND_CASES(exact_delta, false, true);
QM_BLEND_CASES(fast_nodelta, true, false);
QM_BLEND_CASES(fast_delta, true, true);

} // namespace
