#include "window/download_command.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "fake_platform.hpp"
#include "window/application.hpp"

namespace sorn {
const AssetTable& window_fixture_assets() noexcept;

namespace {

namespace fs = std::filesystem;
using testing::FakeReply;
using testing::FakeShell;
using testing::FakeWindow;
using testing::Log;

constexpr const char* kAppPage = "sorn://localhost/index.html";
constexpr const char* kBlob = "blob:sorn://localhost/0b2f5a4e";

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class DownloadCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sorn-download-command-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  void call(std::string_view args) {
    run_download_command(window, args, reply, [this] { return folder; });
  }
  static std::string args(std::string_view url, std::string_view name) {
    return std::string(R"({"url":")") + std::string(url) + R"(","name":")" + std::string(name) +
           R"("})";
  }
  // The webview's part: it asks where to write, writes `text` and ends with `outcome`.
  void webview_writes(std::string_view text, Result<void> outcome = {}) {
    ASSERT_EQ(window.downloads.size(), 1u);
    auto sink = std::move(window.downloads.front());
    window.downloads.clear();
    const auto path = sink->destination("0b2f5a4e");
    ASSERT_TRUE(path.ok()) << path.error().message;
    std::ofstream(*path, std::ios::binary | std::ios::trunc) << text;
    sink->finished(std::move(outcome));
  }

  fs::path folder;
  Log log;
  FakeWindow window{log, "main", kAppPage};
  FakeReply reply{log};
};

TEST_F(DownloadCommandTest, TwoDownloadsOfOneNameGiveTwoFilesAndTheFirstStaysAsItWas) {
  call(args(kBlob, "sorn-voice-2026-12-14.vandu"));
  webview_writes("first backup");
  call(args(kBlob, "sorn-voice-2026-12-14.vandu"));
  webview_writes("second backup");

  EXPECT_EQ(log, (Log{"defer", std::string("download ") + kBlob,
                      R"(resolve {"name":"sorn-voice-2026-12-14.vandu"})", "defer",
                      std::string("download ") + kBlob,
                      R"(resolve {"name":"sorn-voice-2026-12-14 (2).vandu"})"}));
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"sorn-voice-2026-12-14 (2).vandu",
                                                        "sorn-voice-2026-12-14.vandu"}));
  EXPECT_EQ(read(folder / "sorn-voice-2026-12-14.vandu"), "first backup");
  EXPECT_EQ(read(folder / "sorn-voice-2026-12-14 (2).vandu"), "second backup");
}

TEST_F(DownloadCommandTest, AFailedDownloadIsRejectedWithItsReasonAndLeavesNoFile) {
  call(args(kBlob, "a.vandu"));
  webview_writes("half a back", Error{"No space left on device"});
  EXPECT_EQ(log.back(), "reject No space left on device");
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(DownloadCommandTest, ADownloadDroppedBeforeItEndedIsRejectedAndLeavesNoFile) {
  call(args(kBlob, "a.vandu"));
  ASSERT_EQ(window.downloads.size(), 1u);
  ASSERT_TRUE(window.downloads.front()->destination("x").ok());
  window.downloads.clear();
  EXPECT_EQ(log.back(), "reject The download was interrupted");
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(DownloadCommandTest, AFolderThatCannotBeWrittenIsRejectedBeforeAnythingIsWritten) {
  run_download_command(window, args(kBlob, "a.vandu"), reply, [] { return fs::path("/proc"); });
  ASSERT_EQ(window.downloads.size(), 1u);
  auto sink = std::move(window.downloads.front());
  EXPECT_FALSE(sink->destination("x").ok());
  sink->finished(Error{"cancelled"});
  EXPECT_EQ(log.back(), "reject cancelled");
}

TEST_F(DownloadCommandTest, OnlyTheApplicationsOwnBlobsFromItsOwnDocumentsAreDownloaded) {
  struct Case {
    std::optional<std::string> page;
    std::string args;
  };
  for (const Case& test : {
           Case{"https://example.com/", args(kBlob, "a.vandu")},
           Case{std::nullopt, args(kBlob, "a.vandu")},
           Case{kAppPage, args("blob:https://example.com/0b2f5a4e", "a.vandu")},
           Case{kAppPage, args("https://example.com/a.vandu", "a.vandu")},
           Case{kAppPage, args("sorn://localhost/index.html", "a.vandu")},
           Case{kAppPage, R"({"url":"blob:sorn://localhost/0b2f5a4e"})"},
           Case{kAppPage, R"({"url":5,"name":"a.vandu"})"},
           Case{kAppPage, "[]"},
       }) {
    Log seen;
    FakeWindow caller(seen, "main", test.page);
    FakeReply answer(seen);
    run_download_command(caller, test.args, answer, [this] { return folder; });
    ASSERT_EQ(seen.size(), 1u) << test.args;
    EXPECT_TRUE(seen.front().starts_with("reject ")) << seen.front();
    EXPECT_TRUE(caller.downloads.empty());
  }
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(DownloadCommandTest, TheApplicationSavesLinkDownloadsOfItsOwnBlobsTheSameWay) {
  FakeShell shell(log);
  Application application(app_config(), window_fixture_assets(), shell, [this] { return folder; });
  EXPECT_EQ(application.download_started("https://example.com/a.vandu"), nullptr);
  EXPECT_EQ(application.download_started("blob:https://example.com/0b2f5a4e"), nullptr);

  std::ofstream(folder / "notes.md") << "mine";
  auto sink = application.download_started(kBlob);
  ASSERT_NE(sink, nullptr);
  const auto path = sink->destination("notes.md");
  ASSERT_TRUE(path.ok());
  std::ofstream(*path) << "downloaded";
  sink->finished({});
  EXPECT_EQ(read(folder / "notes.md"), "mine");
  EXPECT_EQ(read(folder / "notes (2).md"), "downloaded");
  EXPECT_EQ(names_in(folder).size(), 2u);
}

TEST_F(DownloadCommandTest, TheApplicationAnswersTheDownloadCommand) {
  FakeShell shell(log);
  Application application(app_config(), window_fixture_assets(), shell, [this] { return folder; });
  application.handle_message(
      window, std::string(R"({"command":"vandu_download","args":)") + args(kBlob, "a.md") + "}",
      reply);
  webview_writes("text");
  EXPECT_EQ(log.back(), R"(resolve {"name":"a.md"})");
}

}  // namespace
}  // namespace sorn
