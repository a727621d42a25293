// Downloads and spell checking in the real webview: the probe document saves files through the
// host as the application's document does (probe/document/downloads.js) and the test looks at
// the user's download folder; it reads the spell-checking languages back from the web context.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "harness/host_session.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kBackupName = "sorn-voice-2026-12-14.vandu";

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file below `folder`, hidden ones too, by name relative to it.
std::vector<std::string> files_below(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A session whose user has `download_dir` as the desktop's download folder and a home of its own.
class DownloadSession {
 public:
  explicit DownloadSession(const std::string& download_dir) {
    fs::create_directories(session.scratch() / "config");
    std::ofstream(session.scratch() / "config" / "user-dirs.dirs")
        << "XDG_DOWNLOAD_DIR=\"" << download_dir << "\"\n";
    fs::create_directories(home());
  }

  fs::path home() const { return session.scratch() / "home"; }

  // Runs the downloads scenario with `steps` and waits for its end.
  harness::HostRun run(const json& steps) {
    const json config = {{"scenario", "downloads"}, {"steps", steps}};
    auto host = session.start(kProbeHost, {"--document", "probe", "--config", config.dump()},
                              harness::SessionBus::Present, {{"HOME", home().string()}});
    done = host.wait_for_report("downloads-done", 30s).has_value();
    return host;
  }

  // The answers to the steps, in order.
  static std::vector<json> outcomes(const harness::HostRun& host) {
    std::vector<json> found;
    for (const json& report : host.reports()) {
      if (report["name"] == "download") found.push_back(report["data"]);
    }
    return found;
  }

  harness::HostSession session;
  bool done = false;
};

TEST(HostDownloads, TwoBackupsInARowGiveTwoFilesAndTheFirstStaysUnchanged) {
  DownloadSession user("$HOME/Prenosi");  // not there yet: made at the first download
  const fs::path folder = user.home() / "Prenosi";
  auto host = user.run(json::array({{{"save", kBackupName}, {"text", "first backup"}},
                                    {{"save", kBackupName}, {"text", "second backup"}}}));
  ASSERT_TRUE(user.done) << host.stdout_text();

  const auto outcomes = DownloadSession::outcomes(host);
  ASSERT_EQ(outcomes.size(), 2u) << host.stdout_text();
  EXPECT_EQ(outcomes[0]["saved"], json({{"name", kBackupName}})) << outcomes[0];
  EXPECT_EQ(outcomes[1]["saved"], json({{"name", "sorn-voice-2026-12-14 (2).vandu"}}))
      << outcomes[1];
  // Nothing else, no partial file left over, and nothing in the home folder itself.
  EXPECT_EQ(files_below(user.home()),
            (std::vector<std::string>{"Prenosi/sorn-voice-2026-12-14 (2).vandu",
                                      "Prenosi/sorn-voice-2026-12-14.vandu"}));
  EXPECT_EQ(read(folder / kBackupName), "first backup");
  EXPECT_EQ(read(folder / "sorn-voice-2026-12-14 (2).vandu"), "second backup");
  if (HasFailure()) user.session.keep_screenshot("host-downloads-two-backups");
}

TEST(HostDownloads, AFolderThatCannotBeWrittenIsReportedToTheDocumentAndGetsNoFile) {
  // Nobody, not even root, may create files in /proc.
  DownloadSession user("/proc");
  auto host = user.run(json::array({{{"save", kBackupName}, {"text", "backup"}}}));
  ASSERT_TRUE(user.done) << host.stdout_text();

  const auto outcomes = DownloadSession::outcomes(host);
  ASSERT_EQ(outcomes.size(), 1u) << host.stdout_text();
  ASSERT_TRUE(outcomes[0].contains("error")) << outcomes[0];
  EXPECT_NE(outcomes[0]["error"].get<std::string>().find("/proc"), std::string::npos)
      << outcomes[0];
  EXPECT_FALSE(fs::exists(fs::path("/proc") / kBackupName));
  EXPECT_TRUE(files_below(user.home()).empty());
}

TEST(HostDownloads, OnlyTheDocumentsOwnBlobsAreSaved) {
  DownloadSession user("$HOME/Downloads");
  auto host = user.run(json::array({
      {{"save", "elsewhere.vandu"}, {"url", "blob:https://example.com/0b2f5a4e"}},
      {{"save", "page.html"}, {"url", "sorn://localhost/index.html"}},
      {{"save", "web.html"}, {"url", "https://example.com/"}},
  }));
  ASSERT_TRUE(user.done) << host.stdout_text();
  const auto outcomes = DownloadSession::outcomes(host);
  ASSERT_EQ(outcomes.size(), 3u);
  for (const json& outcome : outcomes) EXPECT_TRUE(outcome.contains("error")) << outcome;
  EXPECT_TRUE(files_below(user.home()).empty());
}

TEST(HostDownloads, ALinkDownloadOfTheDocumentsOwnBlobNeverReplacesAFile) {
  DownloadSession user("$HOME/Downloads");
  const fs::path folder = user.home() / "Downloads";
  fs::create_directories(folder);
  std::ofstream(folder / "notes.md") << "the user's own";
  auto host = user.run(json::array({{{"link", "notes.md"}, {"text", "downloaded"}}}));
  ASSERT_TRUE(user.done) << host.stdout_text();

  const bool saved = harness::wait_until([&] { return fs::exists(folder / "notes (2).md"); }, 15s);
  ASSERT_TRUE(saved) << testing::PrintToString(files_below(user.home()));
  EXPECT_TRUE(
      harness::wait_until([&] { return read(folder / "notes (2).md") == "downloaded"; }, 5s));
  EXPECT_EQ(read(folder / "notes.md"), "the user's own");
  EXPECT_EQ(files_below(user.home()),
            (std::vector<std::string>{"Downloads/notes (2).md", "Downloads/notes.md"}));
}

struct SpellingCase {
  const char* language;            // LANGUAGE for the host
  std::vector<std::string> first;  // what the languages begin with
};

void PrintTo(const SpellingCase& test, std::ostream* out) { *out << test.language; }

class HostSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(HostSpelling, IsOnInTheLocalesLanguagesWithEnglishAndSlovenian) {
  harness::HostSession session;
  const json config = {{"scenario", "spelling"}};
  auto host = session.start(kProbeHost, {"--document", "probe", "--config", config.dump()},
                            harness::SessionBus::Present,
                            {{"LANGUAGE", GetParam().language},
                             {"LC_ALL", std::nullopt},
                             {"LC_MESSAGES", std::nullopt},
                             {"LANG", "C.UTF-8"}});
  const auto report = host.wait_for_report("spelling", 30s);
  ASSERT_TRUE(report.has_value()) << host.stdout_text();
  const json languages = (*report)["data"]["languages"];
  ASSERT_TRUE(languages.is_array()) << *report;

  // Only languages with an installed dictionary come back from the web context.
  const bool english = fs::exists("/usr/share/hunspell/en_US.dic");
  const bool slovenian = fs::exists("/usr/share/hunspell/sl_SI.dic");
  std::vector<std::string> expected;
  for (const std::string& language : GetParam().first) {
    if ((language == "sl_SI" && slovenian) || (language == "en_US" && english)) {
      expected.push_back(language);
    }
  }
  EXPECT_EQ(languages.get<std::vector<std::string>>(), expected) << *report;
}

INSTANTIATE_TEST_SUITE_P(Locales, HostSpelling,
                         ::testing::Values(SpellingCase{"C", {"en_US", "sl_SI"}},
                                           SpellingCase{"sl_SI", {"sl_SI", "en_US"}}),
                         [](const auto& info) {
                           return std::string(info.param.language) == "C" ? "English" : "Slovenian";
                         });

}  // namespace
}  // namespace sorn::integration
