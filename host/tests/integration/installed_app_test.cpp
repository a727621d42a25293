// The app as `cmake --install` lays it out, started the way a desktop menu starts it: through its
// desktop entry. The window it opens must carry the class the entry names (StartupWMClass), so
// that the desktop ties the window to the entry and shows the entry's icon for it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "harness/host_session.hpp"
#include "harness/process.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kAppId = "io.sorn.Voice";

std::string entry_value(const fs::path& entry, const std::string& key) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

TEST(InstalledApp, StartsFromItsDesktopEntryWithTheWindowClassTheEntryNames) {
  harness::HostSession session;
  const fs::path prefix = session.scratch() / "usr";
  harness::Launch install;
  install.argv = {kCmake, "--install", kBuildDir, "--prefix", prefix.string()};
  const auto installed = harness::run_to_end(install, 120s);
  ASSERT_EQ(installed.status, 0) << installed.out;
  const fs::path entry = prefix / "share" / "applications" / (std::string(kAppId) + ".desktop");
  ASSERT_TRUE(fs::exists(entry));
  for (const char* size : {"16x16", "48x48", "256x256", "512x512"}) {
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor" / size / "apps" /
                           (entry_value(entry, "Icon") + ".png")))
        << size;
  }

  // As a menu does: the entry is found on the data path and its Exec on the program path.
  const std::string path = (prefix / "bin").string() + ":" + std::getenv("PATH");
  auto launcher = session.start(
      "gtk-launch", {kAppId}, harness::SessionBus::Present,
      {{"XDG_DATA_DIRS", (prefix / "share").string() + ":/usr/share"}, {"PATH", path}});
  const auto windows = session.wait_for_windows(1, 30s);
  ASSERT_EQ(windows.size(), 1u) << launcher.stderr_text();
  const std::string& window = windows.front();

  const auto pid = session.desktop().window_pid(window);
  ASSERT_TRUE(pid.has_value());
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(*pid) + "/exe"), prefix / "bin/sorn-voice");
  // WM_CLASS(STRING) = "<instance>", "<class>"
  const std::string wm_class = session.desktop().property(window, "WM_CLASS");
  const std::string wanted = entry_value(entry, "StartupWMClass");
  EXPECT_EQ(wanted, kAppId);
  EXPECT_NE(wm_class.find(", \"" + wanted + "\""), std::string::npos) << wm_class;
  if (HasFailure()) session.keep_screenshot("installed-app");
}

}  // namespace
}  // namespace sorn::integration
