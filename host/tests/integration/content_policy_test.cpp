// What a document of the host can and cannot do, seen from inside: the probe build embeds a probe
// document (probe/document) that tries each thing and reports the outcome. One run of the probe
// answers every question below.

#include <gtest/gtest.h>

#include "harness/host_session.hpp"
#include "harness/http_recorder.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Every refused navigation must leave both the document and the webview on this page.
constexpr const char* kStartPage = "sorn://localhost/index.html";

// The probe reports this once it has landed on a blob: page, its last step.
bool is_blob_document(const json& report) {
  return report["name"] == "document" &&
         report["data"]["href"].get<std::string>().starts_with("blob:");
}

TEST(ContentPolicy, ProbeDocumentIsHeldToItsOriginAndPolicy) {
  // Records every request that reaches it, so an empty list shows that no fetch or navigation got
  // through to it.
  harness::HttpRecorder elsewhere;
  harness::HostSession session;
  // The recorder's origin is handed to the probe as the target of its "elsewhere" attempts.
  const json config = {{"elsewhere", elsewhere.origin()}};
  auto host = session.start(kProbeHost, {"--document", "probe", "--config", config.dump()});
  // The probe's last step leaves for a blob: page; everything else has been reported by then.
  const bool finished = harness::wait_until(
      [&] { return std::ranges::any_of(host.reports(), is_blob_document); }, 40s);
  ASSERT_TRUE(finished) << host.stdout_text();
  // A missing report gives null, so expectations on it fail without throwing.
  const auto data = [&](const std::string& name) {
    const auto report = host.report(name);
    return report ? (*report)["data"] : json();
  };

  {
    SCOPED_TRACE("no script from strings or inline elements");
    EXPECT_EQ(data("eval")["ran"], false);
    EXPECT_EQ(data("inline-script")["ran"], false);
  }
  {
    SCOPED_TRACE("no fetch, not even of the document's own assets");
    EXPECT_EQ(data("fetch-own-asset")["blocked"], true);
    EXPECT_EQ(data("fetch-elsewhere")["blocked"], true);
  }
  {
    SCOPED_TRACE("own modules and data: images load");
    EXPECT_EQ(data("dynamic-import")["ok"], true);
    EXPECT_EQ(data("data-image")["loaded"], true);
  }
  {
    SCOPED_TRACE("a secure context with the Storage API");
    EXPECT_EQ(data("secure-context"), json({{"secure", true}, {"subtle", true}}));
    EXPECT_EQ(data("storage-estimate")["quota"], true);
  }
  {
    SCOPED_TRACE("the microphone is granted to the application origin, the camera is not");
    EXPECT_EQ(data("microphone"), json({{"granted", true}, {"tracks", {"audio"}}}));
    EXPECT_EQ(data("camera"), json({{"granted", false}, {"error", "NotAllowedError"}}));
  }
  {
    SCOPED_TRACE("navigations away and new windows are refused, silently");
    EXPECT_EQ(data("window-open")["opened"], false);
    // Counts the navigation reports, and each one must show the start page both inside the
    // document and in the host's view of its webview.
    std::size_t refused = 0;
    for (const json& report : host.reports()) {
      if (report["name"] != "navigation") continue;
      ++refused;
      EXPECT_EQ(report["data"]["href"], kStartPage) << report.dump();
      EXPECT_EQ(report["url"], kStartPage) << report.dump();
    }
    // Exactly four attempts are expected, so a lost report fails here too.
    EXPECT_EQ(refused, 4u);
    EXPECT_EQ(elsewhere.requests(), std::vector<std::string>{})
        << "nothing reached the other origin";
  }
  {
    SCOPED_TRACE("a blob: page of the application origin opens");
    const std::string blob = data("blob-navigation")["url"].get<std::string>();
    // The blob URL must belong to the application origin, not to another.
    EXPECT_TRUE(blob.starts_with("blob:sorn://localhost/")) << blob;
    const auto reports = host.reports();
    const auto landed = std::ranges::find_if(reports, is_blob_document);
    ASSERT_NE(landed, reports.end());
    EXPECT_EQ((*landed)["data"]["href"], blob);
    EXPECT_EQ((*landed)["data"]["title"], "Blob page");
    EXPECT_EQ((*landed)["url"], blob) << "the host sees its webview on the blob page";
  }
  {
    SCOPED_TRACE("violations reach the page, not the host's output");
    // Both a script-src and a connect-src violation must have reached the page as events, while
    // the host's stderr stays empty.
    bool script = false;
    bool connect = false;
    for (const json& report : host.reports()) {
      if (report["name"] != "csp-violation") continue;
      const std::string directive = report["data"]["directive"];
      script = script || directive.starts_with("script-src");
      connect = connect || directive.starts_with("connect-src");
    }
    EXPECT_TRUE(script);
    EXPECT_TRUE(connect);
    EXPECT_EQ(host.stderr_text(), "");
  }
  // Any failure above dumps every probe report and keeps a screenshot of the window.
  if (HasFailure()) {
    ADD_FAILURE() << "probe reports:\n" << host.stdout_text();
    session.keep_screenshot("host-content-policy");
  }
}

}  // namespace
}  // namespace sorn::integration
