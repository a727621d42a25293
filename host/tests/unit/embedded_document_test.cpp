// Checks of the document embedded in this build: the entry page, its policy and its references
// must agree with what the host serves.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "lib/app_config.hpp"
#include "lib/asset_request.hpp"
#include "lib/content_policy.hpp"

namespace sorn {
namespace {

// Reads the entry page from the embedded table; a failed request records a test failure and yields
// empty text, so the callers' checks then fail instead of crashing.
std::string entry_page() {
  const auto response = resolve_asset_request("/index.html");
  EXPECT_TRUE(response.ok());
  if (!response.ok()) return {};
  return {response->body.begin(), response->body.end()};
}

TEST(EmbeddedDocument, EntryPageMetaPolicyIsTheHostsPolicy) {
  std::string policy(content_policy());
  // "&" is escaped because the policy sits inside an HTML attribute; stepping 5 skips the inserted
  // "amp;", so "a&b" becomes "a&amp;b" and the next search starts after it.
  for (std::size_t at = 0; (at = policy.find('&', at)) != std::string::npos; at += 5) {
    policy.replace(at, 1, "&amp;");
  }
  const std::string meta =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">";
  EXPECT_NE(entry_page().find(meta), std::string::npos);
}

TEST(EmbeddedDocument, EveryScriptAndStylesheetTheEntryPageNamesIsEmbedded) {
  const std::string html = entry_page();
  // Captures every root-relative src or href value, such as "/assets/app.js", as an asset key.
  const std::regex reference(R"re((?:src|href)="(/[^"]+)")re");
  int count = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), reference);
       it != std::sregex_iterator(); ++it) {
    const std::string key = (*it)[1];
    EXPECT_NE(find_asset(key), nullptr) << key;
    ++count;
  }
  // At least one reference must be found, so the loop above did check something.
  EXPECT_GT(count, 0);
}

TEST(EmbeddedDocument, EveryScriptHasItsHashInTheHeader) {
  const auto response = resolve_asset_request("/");
  ASSERT_TRUE(response.ok());
  ASSERT_EQ(response->headers.size(), 1u);
  const std::string& header = response->headers[0].second;
  EXPECT_FALSE(script_hashes().empty());
  // Each embedded script hash must appear in the header served with "/".
  for (std::string_view hash : script_hashes()) {
    EXPECT_NE(header.find(hash), std::string::npos) << hash;
  }
}

TEST(StartupThread, BuildsTheConfiguration) {
  const auto config = build_app_config_on_startup_thread();
  ASSERT_TRUE(config.ok()) << config.error().message;
  EXPECT_EQ(config->product_name, "Sorn Voice");
  EXPECT_EQ(config->main_window.label, "main");
  // Four bytes per pixel of a square icon: a size of 32 needs 32 × 32 × 4 = 4096 bytes.
  EXPECT_EQ(config->icon_rgba.size(), static_cast<std::size_t>(config->icon_size) *
                                          static_cast<std::size_t>(config->icon_size) * 4);
}

}  // namespace
}  // namespace sorn
