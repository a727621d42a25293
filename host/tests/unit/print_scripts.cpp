// Writes the assembled document scripts to a folder for the script behaviour tests.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "lib/chrome_script.hpp"

namespace {

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sorn-print-scripts DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // A name that would break a naive insertion: quotes, a backslash, an end tag, a line separator
  // and letters outside ASCII.
  const std::string odd_name = "Sorn \"Voice\" \\ </script> \xe2\x80\xa8 \xc4\x8d";
  const bool ok = write(dir + "/chrome.js", sorn::chrome_script("Sorn Voice")) &&
                  write(dir + "/chrome-odd-name.js", sorn::chrome_script(odd_name)) &&
                  write(dir + "/bridge.js", sorn::bridge_script());
  if (!ok) std::cerr << "sorn-print-scripts: cannot write to " << dir << '\n';
  return ok ? 0 : 1;
}
