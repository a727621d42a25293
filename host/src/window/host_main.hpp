#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lib/asset_table.hpp"
#include "window/application.hpp"

namespace sorn {

// What a build of the host adds to the application. The shipped program adds nothing; a test
// build may embed another document, listen for more commands and run more scripts.
struct HostExtras {
  const AssetTable* assets = nullptr;  // the embedded document when null
  std::vector<std::pair<std::string, CommandHandler>> commands;
  std::vector<std::string> document_start_scripts;
  bool fake_capture_devices = false;
};

// The whole life of the host process: silences the standard streams (the program prints only
// its start-up failure), builds the configuration on the start-up thread, runs the shell until
// the last window is gone. Returns the process's exit status: 0, or 101 after writing
// "Could not start the local application: <error>" to the standard error stream.
int run_host(HostExtras extras = {});

}  // namespace sorn
