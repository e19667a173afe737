// Fuzz target: the automation interface, its command parser and dispatcher, against
// the live plug-in in the stand-in host. The scene holds an original, two targets of
// its vertex count and one mesh of another; the icon has been clicked. Each line of
// the input is one command; a line "#N" makes the reply buffer of the commands after
// it N bytes long (from 1), so that replies cut to small buffers are tried. The whole
// input, NULs and line breaks up to the first NUL included, is also tried as one
// command first. Checked: the reply is terminated inside its buffer (a write past it
// is caught by AddressSanitizer), and the host is strict.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fresh_plugin.h"
#include "input_lines.h"

namespace {

constexpr std::size_t kMaxCommands = 200;

void AddMesh(const std::string& name, std::vector<tsxVec3f> vertices) {
  qm::standin::Control& host = qm::fuzz::Host();
  host.AddToScene(host.CreatePolyhedron(name, vertices));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::PluginRun plugin;
  AddMesh("Face", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  AddMesh("Smile", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  AddMesh("Frown", {{0, 0, -1}, {1, 0, -1}, {0, -1, 0}});
  AddMesh("Odd", {{0, 0, 0}});
  plugin.ClickIcon();

  const std::string_view text = qm::fuzz::AsText(data, size);
  std::string reply;
  plugin.Automate(qm::fuzz::UpToNul(text), 256, reply);
  int replySize = 4096;
  int number = 0;
  for (const std::string& line : qm::fuzz::InputLines(text, kMaxCommands)) {
    ++number;
    if (line.size() > 1 && line[0] == '#') {
      replySize = 1 + static_cast<int>(std::strtoul(line.c_str() + 1, nullptr, 10) % 65536);
      continue;
    }
    plugin.Automate(qm::fuzz::UpToNul(line), replySize, reply);
    qm::fuzz::CheckStrictHost(("command " + std::to_string(number)).c_str());
  }
  return 0;
}
