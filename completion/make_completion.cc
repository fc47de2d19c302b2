// Writes the bash completion of the program named by the one argument (objplot or imgplot),
// made from its option table, to the file named by the second.

#include <fstream>
#include <iostream>
#include <string_view>

#include "common/cli/bash_completion.h"
#include "imgplot/profile.h"
#include "objplot/profile.h"

int main(int argc, char** argv) {
  using namespace plots;
  if (argc != 3) {
    std::cerr << "usage: make_completion objplot|imgplot output-file\n";
    return 2;
  }
  const std::string_view program = argv[1];
  const ToolProfile* profile = program == "objplot"   ? &kObjplotProfile
                               : program == "imgplot" ? &kImgplotProfile
                                                      : nullptr;
  if (profile == nullptr) {
    std::cerr << "make_completion: no such program: " << program << '\n';
    return 2;
  }
  std::ofstream out(argv[2]);
  out << bash_completion(*profile);
  out.close();
  if (!out) {
    std::cerr << "make_completion: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
