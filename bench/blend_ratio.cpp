// blend_ratio: how close the blend runs to the speed of memory. For each case it prints
//   ratio CASE KERNEL VALUE
// where VALUE is the median time of one blend divided by the median time of one
// streaming read of the same input arrays (the original and every target), both
// measured interleaved in this process, so that a busy or throttled machine slows both
// alike. Times are this thread's CPU time (CLOCK_THREAD_CPUTIME_ID): on a machine shared
// with other work, the time the scheduler gives to other processes is not counted, while
// waiting on memory is. KERNEL "fast" is the kernel chosen for this processor (named on the first
// line, "isa NAME"; QM_BLEND_KERNEL overrides it), "exact" the x87 reference. Lines starting with
// '#' give the absolute medians. Runs in well under a minute without arguments.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench_mesh.h"
#include "morph/blend_dispatch.h"
#include "record_ratio.h"

namespace {

using qm::bench::BenchMesh;
using qm::morph::BlendKernel;

// Reads every byte of the arrays, as wide as the processor reads: the baseline that a
// blend of the same arrays cannot beat.
__attribute__((target_clones("avx512f", "avx2", "default"))) std::uint64_t
ReadAll(const std::uint64_t* const* arrays, int arrayCount, std::size_t words) {
  std::uint64_t a = 0, b = 0, c = 0, d = 0;
  for (int k = 0; k < arrayCount; ++k) {
    const std::uint64_t* p = arrays[k];
    std::size_t i = 0;
    for (; i + 4 <= words; i += 4) {
      a ^= p[i];
      b ^= p[i + 1];
      c ^= p[i + 2];
      d ^= p[i + 3];
    }
    for (; i < words; ++i)
      a ^= p[i];
  }
  return a ^ b ^ c ^ d;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds per call of `work`, repeated `repeats` times in one sample.
template <class Work> double Sample(int repeats, Work&& work) {
  const double start = ThreadSeconds();
  for (int r = 0; r < repeats; ++r)
    work();
  return (ThreadSeconds() - start) / repeats;
}

struct Case {
  const char* name;
  int vertices;
  int targets;
  bool delta;
};

volatile std::uint64_t sink;

void MeasureCase(const Case& c, BlendKernel fast) {
  BenchMesh mesh(c.vertices, c.targets, c.delta);
  std::vector<const std::uint64_t*> arrays;
  for (const tsxVec3f* input : mesh.Inputs())
    arrays.push_back(reinterpret_cast<const std::uint64_t*>(input));
  const std::size_t words = sizeof(tsxVec3f) * static_cast<std::size_t>(c.vertices) / 8;
  auto read = [&] { sink = ReadAll(arrays.data(), static_cast<int>(arrays.size()), words); };
  auto blend = [&](BlendKernel kernel) {
    qm::morph::BlendVerticesWith(kernel, mesh.input, mesh.animated.data());
  };

  // Repeat small cases inside a sample so that each sample lasts about a millisecond
  // or more, well above the clock's resolution.
  blend(fast);
  blend(BlendKernel::kExact);
  const double once = Sample(1, read);
  const int repeats = std::clamp(static_cast<int>(1e-3 / std::max(once, 1e-9)), 1, 1000);
  const int rounds = c.vertices >= 1000000 ? 9 : 21;

  std::vector<double> reads, fasts, exacts;
  for (int round = 0; round < rounds; ++round) {
    reads.push_back(Sample(repeats, read));
    fasts.push_back(Sample(repeats, [&] { blend(fast); }));
    reads.push_back(Sample(repeats, read));
    exacts.push_back(Sample(repeats, [&] { blend(BlendKernel::kExact); }));
  }
  const double readTime = Median(reads);
  std::printf("# %s: read %.3f ms, fast %.3f ms, exact %.3f ms (%d rounds of %d)\n", c.name,
              readTime * 1e3, Median(fasts) * 1e3, Median(exacts) * 1e3, rounds, repeats);
  std::printf("ratio %s fast %.2f\n", c.name, Median(fasts) / readTime);
  std::printf("ratio %s exact %.2f\n", c.name, Median(exacts) / readTime);
  std::fflush(stdout);
}

} // namespace

int main() {
  const BlendKernel fast = qm::morph::SelectedBlendKernel();
  std::printf("isa %s\n", qm::morph::BlendKernelName(fast));
  const Case cases[] = {
      {"1M-19-nodelta", 1000000, 19, false},  {"1M-19-delta", 1000000, 19, true},
      {"100k-19-nodelta", 100000, 19, false}, {"100k-19-delta", 100000, 19, true},
      {"10k-19-nodelta", 10000, 19, false},   {"10k-19-delta", 10000, 19, true},
      {"1M-1-nodelta", 1000000, 1, false},
  };
  for (const Case& c : cases)
    MeasureCase(c, fast);
  qm::bench::MeasureRecording();
  return 0;
}
