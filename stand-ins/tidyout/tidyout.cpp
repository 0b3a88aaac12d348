// tidyout.exe "<path of Install.log>": reads the uninstall log written by the setup program and
// prints, one line each, what an uninstaller would remove; removes nothing. Exit code 0 when the
// log was read, 2 when it cannot be opened, 3 when it is not an uninstall log.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tidyout <Install.log>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "Cannot open %s\n", argv[1]);
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.empty() || lines[0] != "[APPLICATION]") {
    std::fprintf(stderr, "Not an uninstall log: %s\n", argv[1]);
    return 3;
  }
  std::string section;
  std::vector<std::string> folders;
  for (const std::string& line : lines) {
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line;
      continue;
    }
    if (section == "[APPLICATION]") std::printf("Application: %s\n", line.c_str());
    else if (section == "[REGISTRY]") std::printf("Key: %s\n", line.c_str());
    else if (section == "[FILES]") std::printf("File: %s\n", line.c_str());
    else if (section == "[DIRECTORIES]") folders.push_back(line);
  }
  // Folders go deepest first, each once.
  std::vector<std::string> done;
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    bool seen = false;
    for (const auto& d : done) seen = seen || d == *it;
    if (seen) continue;
    done.push_back(*it);
    std::printf("Folder: %s\n", it->c_str());
  }
  return 0;
}
