// scene_file_bench: saves and loads a scene of 20 meshes of a million vertices each
// through the stand-in host's scene files, and prints for each way the time taken and
// the peak resident memory beyond what was resident before, beside the vertices' own
// size.
// Usage: scene_file_bench [FOLDER] (a temporary folder by default; the files are
// removed afterwards).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "api/standin_control.h"
#include "io/scene_file.h"

namespace {

constexpr int kMeshes = 20;
constexpr int kVertices = 1000000;

// A field of /proc/self/status in kibibytes ("VmRSS", "VmHWM").
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

// The peak resident size while `work` runs, sampled every millisecond by a second
// thread (the kernel's own peak, VmHWM, cannot be reset everywhere).
template <class Work> void Measure(const char* what, Work&& work) {
  const long before = StatusKiB("VmRSS");
  std::atomic<bool> done{false};
  long peak = before;
  std::thread sampler([&] {
    while (!done) {
      peak = std::max(peak, StatusKiB("VmRSS"));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  work();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  done = true;
  sampler.join();
  const double vertexMiB = kMeshes * double(kVertices) * 12 / (1 << 20);
  std::printf("%s: %.2f s, peak %.0f MiB above the %.0f MiB resident before; vertices %.0f MiB\n",
              what, seconds, (peak - before) / 1024.0, before / 1024.0, vertexMiB);
}

} // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1
          ? std::filesystem::path(argv[1])
          : std::filesystem::temp_directory_path() / ("qm-scene-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "scene.json").string();

  qm::standin::Control& host = *qmStandinControl();
  host.Reset();
  {
    std::vector<tsxVec3f> vertices(kVertices);
    for (int m = 0; m < kMeshes; ++m) {
      for (int i = 0; i < kVertices; ++i)
        vertices[i] = {float(i) * 0.001f, float(m), float(i % 977) / 3};
      host.AddToScene(host.CreatePolyhedron("Mesh" + std::to_string(m), vertices));
    }
  }
  Measure("save", [&] { qm::io::SaveSceneFile(host, path); });
  host.Reset();
  Measure("load", [&] { qm::io::LoadSceneFile(host, path); });
  std::printf("files: %s %.0f KiB, %s.vertices %.0f MiB\n", path.c_str(),
              std::filesystem::file_size(path) / 1024.0, path.c_str(),
              std::filesystem::file_size(path + ".vertices") / double(1 << 20));
  if (argc <= 1) std::filesystem::remove_all(folder);
  return 0;
}
