#include "lib/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lib/origin.hpp"

namespace sorn {
namespace {

struct UrlCase {
  std::string url;
  bool allowed;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class NavigationPolicy : public testing::TestWithParam<UrlCase> {};

TEST_P(NavigationPolicy, AllowsOnlyTheApplicationOrigin) {
  EXPECT_EQ(allow_navigation(GetParam().url), GetParam().allowed);
}

// Downloads take rule 3 alone: of everything navigation allows, only the document's own blobs.
TEST_P(NavigationPolicy, DownloadsOnlyTheDocumentsOwnBlobs) {
  const bool blob = GetParam().url.starts_with("blob:");
  EXPECT_EQ(is_app_blob_url(GetParam().url), blob && GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, NavigationPolicy,
    testing::Values(
        // Rule 1: the asset scheme or `asset`, host exactly localhost; paths and ports ignored.
        UrlCase{"sorn://localhost/index.html", true}, UrlCase{"sorn://localhost", true},
        UrlCase{"sorn://localhost/settings?x=1#/todos", true},
        UrlCase{"sorn://localhost:8080/", true}, UrlCase{"asset://localhost/index.html", true},
        UrlCase{"sorn://user:secret@localhost/", true},
        // Rule 2: http/https with the scheme's .localhost host, or asset.localhost.
        UrlCase{"http://sorn.localhost/index.html", true}, UrlCase{"https://sorn.localhost/", true},
        UrlCase{"http://sorn.localhost:1430/", true}, UrlCase{"https://asset.localhost/x", true},
        UrlCase{"http://evil.example@sorn.localhost/", true},
        // Rule 3: blobs of the three application origins, written with their slash.
        UrlCase{"blob:sorn://localhost/0b2f5a4e-9c1d-4f7e-8a3b-2d6c5e4f1a90", true},
        UrlCase{"blob:http://sorn.localhost/0b2f5a4e", true},
        UrlCase{"blob:https://sorn.localhost/0b2f5a4e", true},
        // Look-alike hosts.
        UrlCase{"sorn://localhost.evil.example/", false}, UrlCase{"sorn://evil-localhost/", false},
        UrlCase{"sorn://127.0.0.1/", false}, UrlCase{"http://sorn.localhost.evil.example/", false},
        UrlCase{"http://xsorn.localhost/", false}, UrlCase{"http://sorn.localhost./", false},
        UrlCase{"http://localhost/", false}, UrlCase{"http://localhost:5173/", false},
        UrlCase{"http://127.0.0.1:5173/", false}, UrlCase{"https://example.com/", false},
        UrlCase{"http://asset.localhost.evil.example/", false},
        // The asset scheme on its own is not an http host, nor is localhost an origin over http.
        UrlCase{"https://localhost/", false}, UrlCase{"asset://sorn.localhost/", false},
        // User info that only looks like the origin.
        UrlCase{"http://sorn.localhost@evil.example/", false},
        UrlCase{"http://sorn.localhost:80@evil.example/", false},
        UrlCase{"sorn://localhost@evil.example/", false},
        // Hosts compare case-sensitively; the parser itself lower-cases schemes.
        UrlCase{"sorn://LOCALHOST/", false}, UrlCase{"http://SORN.localhost/", false},
        UrlCase{"https://Sorn.Localhost/", false}, UrlCase{"SORN://localhost/", true},
        UrlCase{"HTTPS://sorn.localhost/", true},
        // Other schemes and non-URLs.
        UrlCase{"file:///etc/passwd", false}, UrlCase{"ftp://sorn.localhost/", false},
        UrlCase{"ws://sorn.localhost/", false}, UrlCase{"data:text/html,hi", false},
        UrlCase{"javascript:alert(1)", false}, UrlCase{"about:blank", false},
        UrlCase{"sorn:/index.html", false}, UrlCase{"sorn:///index.html", false},
        UrlCase{"/index.html", false}, UrlCase{"", false}, UrlCase{"not a url", false},
        // Text other parsers would read differently is refused.
        UrlCase{"http://evil.example\\@sorn.localhost/", false},
        UrlCase{"http://sorn.localhost /", false},
        UrlCase{std::string("sorn://localhost/\0x", 18), false},
        // Blobs of any other origin, or without the origin's slash.
        UrlCase{"blob:https://evil.example/0b2f5a4e", false},
        UrlCase{"blob:http://localhost:5173/0b2f5a4e", false},
        UrlCase{"blob:sorn://localhost.evil.example/0b2f5a4e", false},
        UrlCase{"blob:sorn://localhost", false},
        UrlCase{"blob:http://sorn.localhost:8080/0b2f5a4e", false},
        UrlCase{"blob:asset://localhost/0b2f5a4e", false}, UrlCase{"blob:null/0b2f5a4e", false},
        UrlCase{"BLOB:sorn://localhost/0b2f5a4e", false}));

struct OriginCase {
  std::string url;
  bool on_origin;
};

void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.url; }

class AppOrigin : public testing::TestWithParam<OriginCase> {};

TEST_P(AppOrigin, RecognisesTheThreeForms) {
  EXPECT_EQ(is_app_origin(GetParam().url), GetParam().on_origin);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, AppOrigin,
    testing::Values(OriginCase{"sorn://localhost/index.html", true},
                    OriginCase{"http://sorn.localhost/", true},
                    OriginCase{"https://sorn.localhost:443/x", true},
                    // Navigation also accepts these, but they are not the application origin.
                    OriginCase{"asset://localhost/index.html", false},
                    OriginCase{"http://asset.localhost/", false},
                    OriginCase{"blob:sorn://localhost/0b2f5a4e", false},
                    OriginCase{"sorn://LOCALHOST/", false},
                    OriginCase{"http://localhost:5173/", false},
                    OriginCase{"http://sorn.localhost.evil.example/", false},
                    OriginCase{"about:blank", false}, OriginCase{"", false}));

TEST(AppOriginUrl, IsTheStartPageOnTheAssetScheme) {
  AppConfig config;
  config.asset_scheme = "sorn";
  config.start_page = "index.html";
  EXPECT_EQ(app_origin_url(config), "sorn://localhost/index.html");
}

}  // namespace
}  // namespace sorn
