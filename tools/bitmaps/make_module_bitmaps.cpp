// Writes the module's resource bitmaps into a folder:
//
//   make_module_bitmaps FOLDER      -> FOLDER/tsx.bmp (bitmap 1), FOLDER/qm.bmp (bitmap 2)
//
// The repository keeps their output in assets/bitmaps, which the Windows builds
// compile into the module; a test checks that it matches what this program draws.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bmp_file.h"
#include "module_bitmaps.h"

namespace {

void Write(const std::filesystem::path& path, const qm::widgets::Picture& picture) {
  const std::vector<std::uint8_t> bytes = qm::tools::EightBitBmp(picture);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    Write(folder / "tsx.bmp", qm::tools::TsxCubeBitmap());
    Write(folder / "qm.bmp", qm::tools::MorphIconBitmap());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
}
