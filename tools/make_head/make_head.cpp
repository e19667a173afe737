// qm_make_head FOLDER: writes the sample head and its expression targets as OBJ
// files into FOLDER (Head.obj, Smile.obj, ...). The shipped assets/head/ is its
// output; rerun it there after changing the shape:
//
//   build/release/bin/qm_make_head assets/head
#include "head_shape.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qm_make_head FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  for (const auto& [name, expression] : qm::tools::SampleExpressions()) {
    const std::filesystem::path path = folder / (name + ".obj");
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << qm::tools::ObjText(qm::tools::MakeHead(expression), name);
    file.close();
    if (!file) {
      std::cerr << "qm_make_head: cannot write " << path.string() << "\n";
      return 1;
    }
    std::cout << path.string() << "\n";
  }
  return 0;
}
