/*
 * Tests the download helpers: safe_file_name turns a suggested name into one harmless file name,
 * numbered_name spells the later choices, download_folder picks and creates the target folder, and
 * create_partial_file followed by publish_download writes a download under a hidden name and then
 * moves it to the first free numbered name. Each folder test works in a fresh temporary directory
 * that TearDown removes.
 */
#include "lib/download_files.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace sorn::downloads {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Sorted so a comparison does not depend on directory listing order.
  std::sort(names.begin(), names.end());
  return names;
}

class DownloadFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the array then holds the created directory's
    // path.
    char pattern[] = "/tmp/sorn-downloads-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }

  // A finished download of `text` under `name`, as the webview leaves it.
  Result<fs::path> save(const fs::path& folder, std::string_view name, std::string_view text) {
    // The real order of a download: create the hidden partial file, write it, then publish; a
    // creation error is returned as is.
    auto partial = create_partial_file(folder, name);
    if (!partial) return partial.error();
    write(*partial, text);
    return publish_download(*partial, folder, name);
  }

  fs::path root;
};

TEST(DownloadNames, SuggestedNamesAreMadeSafe) {
  struct Case {
    std::string_view suggested;
    std::string_view safe;
  };
  // Both "/" and "\" cut the name down to its last part; leading dots are dropped; empty, blank or
  // ".." names become "download"; control characters become underscores; non-ASCII letters are
  // kept.
  for (const Case& test : {
           Case{"sorn-voice-2026-12-14.vandu", "sorn-voice-2026-12-14.vandu"},
           Case{"../../etc/passwd", "passwd"},
           Case{"folder\\excerpt.wav", "excerpt.wav"},
           Case{".hidden", "hidden"},
           Case{"..", "download"},
           Case{"", "download"},
           Case{"  ", "download"},
           Case{"line\nbreak\t.md", "line_break_.md"},
           Case{"Zapiski č š ž.md", "Zapiski č š ž.md"},
       }) {
    EXPECT_EQ(safe_file_name(test.suggested), test.safe) << test.suggested;
  }
}

TEST(DownloadNames, LongNamesKeepTheirExtensionAndWholeCharacters) {
  std::string long_name;
  // 150 two-byte letters plus ".vandu" make 306 bytes; the result is cut to at most 200 bytes and
  // still ends with a whole letter and the extension.
  for (int i = 0; i < 150; ++i) long_name += "č";  // two bytes each
  const std::string safe = safe_file_name(long_name + ".vandu");
  EXPECT_LE(safe.size(), 200u);
  EXPECT_TRUE(safe.ends_with("č.vandu")) << safe;
}

TEST(DownloadNames, LaterChoicesAreNumberedBeforeTheExtension) {
  // Choice 1 is the name itself; only the last extension is split off, so "notes.tar.gz" gives
  // "notes.tar (3).gz", and a name without one gets the number at the end.
  EXPECT_EQ(numbered_name("a.vandu", 1), "a.vandu");
  EXPECT_EQ(numbered_name("a.vandu", 2), "a (2).vandu");
  EXPECT_EQ(numbered_name("notes.tar.gz", 3), "notes.tar (3).gz");
  EXPECT_EQ(numbered_name("README", 2), "README (2)");
}

TEST_F(DownloadFolderTest, TheConfiguredFolderIsCreatedWhenMissing) {
  const fs::path configured = root / "deep" / "Prenosi";
  // Missing parent folders are created as well.
  EXPECT_EQ(download_folder(configured, root / "home"), configured);
  EXPECT_TRUE(fs::is_directory(configured));
}

TEST_F(DownloadFolderTest, WithoutAConfiguredFolderDownloadsGoToDownloadsInTheHomeFolder) {
  fs::create_directory(root / "home");
  EXPECT_EQ(download_folder(std::nullopt, root / "home"), root / "home" / "Downloads");
  EXPECT_TRUE(fs::is_directory(root / "home" / "Downloads"));
}

TEST_F(DownloadFolderTest, TheHomeFolderServesWhenTheFolderCannotBeMade) {
  write(root / "a-file", "in the way");
  // A folder cannot be made below a regular file, so the home folder passed in is returned.
  EXPECT_EQ(download_folder(root / "a-file" / "Downloads", root), root);
}

TEST_F(DownloadFolderTest, ASecondDownloadOfTheSameNameLeavesTheFirstUnchanged) {
  const auto first = save(root, "sorn-voice-2026-12-14.vandu", "first");
  const auto second = save(root, "sorn-voice-2026-12-14.vandu", "second");
  const auto third = save(root, "sorn-voice-2026-12-14.vandu", "third");
  ASSERT_TRUE(first.ok() && second.ok() && third.ok());
  EXPECT_EQ(first->filename(), "sorn-voice-2026-12-14.vandu");
  EXPECT_EQ(second->filename(), "sorn-voice-2026-12-14 (2).vandu");
  EXPECT_EQ(third->filename(), "sorn-voice-2026-12-14 (3).vandu");
  EXPECT_EQ(read(*first), "first");
  EXPECT_EQ(read(*second), "second");
  EXPECT_EQ(read(*third), "third");
  // No partial file is left behind.
  EXPECT_EQ(names_in(root).size(), 3u);
}

TEST_F(DownloadFolderTest, AFileTheUserMadeIsNeverReplaced) {
  write(root / "notes.md", "mine");
  write(root / "notes (2).md", "mine too");
  const auto saved = save(root, "notes.md", "downloaded");
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  // "notes.md" and "notes (2).md" are taken, so the download gets choice 3.
  EXPECT_EQ(saved->filename(), "notes (3).md");
  EXPECT_EQ(read(root / "notes.md"), "mine");
  EXPECT_EQ(read(root / "notes (2).md"), "mine too");
}

TEST_F(DownloadFolderTest, APartialFileIsHiddenAndOnlyTheFinishedOneHasTheRealName) {
  const auto partial = create_partial_file(root, "a.vandu");
  ASSERT_TRUE(partial.ok());
  EXPECT_EQ(partial->parent_path(), root);
  // The partial file is created in the target folder itself and starts with a dot, so the final
  // step is a move within one folder.
  EXPECT_TRUE(partial->filename().string().starts_with(".")) << *partial;
  EXPECT_FALSE(fs::exists(root / "a.vandu"));
}

TEST_F(DownloadFolderTest, AFolderThatCannotBeWrittenIsReportedAndGetsNoFile) {
  // Not even root may create files in /proc.
  const auto partial = create_partial_file("/proc", "a.vandu");
  ASSERT_FALSE(partial.ok());
  EXPECT_NE(partial.error().message.find("/proc"), std::string::npos) << partial.error().message;
  EXPECT_FALSE(fs::exists("/proc/a.vandu"));
}

TEST_F(DownloadFolderTest, APublishThatCannotMoveKeepsThePartialFile) {
  const auto partial = create_partial_file(root, "a.vandu");
  ASSERT_TRUE(partial.ok());
  // The target folder does not exist, so the move fails and the written partial file is left where
  // it was.
  const auto saved = publish_download(*partial, root / "missing-folder", "a.vandu");
  EXPECT_FALSE(saved.ok());
  EXPECT_TRUE(fs::exists(*partial));
}

}  // namespace
}  // namespace sorn::downloads
