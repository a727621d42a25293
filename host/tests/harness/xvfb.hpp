#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "process.hpp"

namespace sorn::harness {

// A virtual X display of its own: Xvfb picks a free display number itself (-displayfd), so
// tests running side by side never race for one.
class XvfbDisplay {
 public:
  explicit XvfbDisplay(const std::filesystem::path& log_path);  // throws when it does not come up
  const std::string& name() const { return name_; }             // ":93"

 private:
  std::unique_ptr<Process> server_;
  std::string name_;
};

}  // namespace sorn::harness
