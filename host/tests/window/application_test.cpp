#include "window/application.hpp"

#include <gtest/gtest.h>

#include "fake_platform.hpp"
#include "lib/bridge_message.hpp"

namespace sorn {
const AssetTable& window_fixture_assets() noexcept;

namespace {

using testing::FakeReply;
using testing::FakeShell;
using testing::FakeWindow;
using testing::Log;

constexpr const char* kAppPage = "sorn://localhost/index.html";

class ApplicationTest : public ::testing::Test {
 protected:
  Log log;
  FakeShell shell{log};
  Application application{app_config(), window_fixture_assets(), shell};
  FakeWindow window{log, "main", kAppPage};
  FakeReply reply{log};
};

TEST_F(ApplicationTest, ActivationOpensTheConfiguredMainWindowOnTheStartPage) {
  ASSERT_TRUE(application.activate().ok());
  ASSERT_EQ(shell.opened.size(), 1u);
  const platform::WindowSetup& setup = shell.opened.front();
  EXPECT_EQ(setup.frame.label, "main");
  EXPECT_EQ(setup.frame.title, "Sorn Voice");
  EXPECT_EQ(setup.start_url, kAppPage);
  // The window takes the configured size (the real window's size is checked under Xvfb), and it
  // opens no smaller than it may be made.
  const WindowConfig& configured = app_config().main_window;
  EXPECT_EQ(setup.frame.width, configured.width);
  EXPECT_EQ(setup.frame.height, configured.height);
  EXPECT_EQ(setup.frame.min_width, configured.min_width);
  EXPECT_EQ(setup.frame.min_height, configured.min_height);
  EXPECT_GT(setup.frame.min_width, 0);
  EXPECT_GT(setup.frame.min_height, 0);
  EXPECT_LE(setup.frame.min_width, setup.frame.width);
  EXPECT_LE(setup.frame.min_height, setup.frame.height);
  EXPECT_FALSE(setup.frame.decorated);
  EXPECT_EQ(setup.icon_rgba.size(),
            static_cast<std::size_t>(setup.icon_size * setup.icon_size * 4));
}

TEST_F(ApplicationTest, EveryActivationOpensAnotherWindow) {
  ASSERT_TRUE(application.activate().ok());
  ASSERT_TRUE(application.activate().ok());
  EXPECT_EQ(log, (Log{"open main", "open main"}));
}

TEST_F(ApplicationTest, FrameCommandReachesTheCallingWindow) {
  application.handle_message(window, R"({"command":"vandu_window","args":{"action":"minimize"}})",
                             reply);
  EXPECT_EQ(log, (Log{"minimize", R"(resolve {"maximized":false})"}));
}

TEST_F(ApplicationTest, UnknownCommandsAndMalformedMessagesAreRejected) {
  application.handle_message(window, R"({"command":"plugin:window|close","args":{}})", reply);
  application.handle_message(window, R"({"args":{}})", reply);
  EXPECT_EQ(log.front(), "reject " + unknown_command_error("plugin:window|close"));
  EXPECT_EQ(log.back(), "reject " + parse_bridge_message(R"({"args":{}})").error().message);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ApplicationTest, AddedCommandsAreCalledWithTheirArguments) {
  application.add_command("echo", [](platform::Window&, std::string_view args,
                                     platform::CommandReply& answer) { answer.resolve(args); });
  application.handle_message(window, R"({"command":"echo","args":{"a":1}})", reply);
  EXPECT_EQ(log, (Log{R"(resolve {"a":1})"}));
}

TEST_F(ApplicationTest, CloseRequestIsRaisedInTheDocument) {
  application.close_requested(window);
  EXPECT_EQ(log, (Log{R"(script window.dispatchEvent(new Event("vandu-close-request"));)"}));
}

TEST_F(ApplicationTest, MicrophoneAndDeviceListOnlyForTheApplicationOrigin) {
  using platform::Permission;
  struct Case {
    Permission permission;
    std::optional<std::string_view> url;
    bool allowed;
  };
  for (const Case& test : {
           Case{Permission::Microphone, kAppPage, true},
           Case{Permission::Microphone, "http://sorn.localhost/", true},
           Case{Permission::Microphone, "https://example.com/", false},
           Case{Permission::Microphone, "blob:sorn://localhost/6f1c", false},
           Case{Permission::Microphone, std::nullopt, false},
           Case{Permission::DeviceList, kAppPage, true},
           Case{Permission::DeviceList, "http://localhost:5173/", false},
           Case{Permission::Other, kAppPage, false},
       }) {
    EXPECT_EQ(application.allow_permission(test.permission, test.url), test.allowed)
        << test.url.value_or("(no url)");
  }
}

TEST_F(ApplicationTest, NotificationsOnlyForTheApplicationOrigin) {
  using platform::Permission;
  for (const auto& [url, allowed] : std::initializer_list<std::pair<const char*, bool>>{
           {kAppPage, true},
           {"sorn://localhost/index.html#/todos/01call", true},
           {"http://sorn.localhost/", true},
           {"sorn://example.com/index.html", false},
           {"https://example.com/", false},
           {"https://sorn.localhost.example.com/", false},
           {"about:blank", false},
           {"not a url", false},
       }) {
    EXPECT_EQ(application.allow_permission(Permission::Notification, url), allowed) << url;
  }
  EXPECT_FALSE(application.allow_permission(Permission::Notification, std::nullopt));
}

TEST_F(ApplicationTest, OnlyTheApplicationOriginIsGrantedNotificationsAhead) {
  const std::vector<std::string> origins = application.notification_origins();
  ASSERT_EQ(origins.size(), 1U);
  EXPECT_EQ(origins.front(), kAppPage);
  EXPECT_TRUE(application.allow_permission(platform::Permission::Notification, origins.front()));
}

TEST_F(ApplicationTest, NavigationFollowsTheLocalOnlyPolicy) {
  EXPECT_TRUE(application.allow_navigation("sorn://localhost/index.html#/todos"));
  EXPECT_TRUE(application.allow_navigation("blob:sorn://localhost/6f1c"));
  EXPECT_FALSE(application.allow_navigation("https://example.com/"));
  EXPECT_FALSE(application.allow_navigation("sorn://example.com/"));
}

TEST_F(ApplicationTest, AssetsAreServedOnlyOnTheApplicationOrigin) {
  const auto page = application.serve_asset("sorn://localhost/");
  ASSERT_TRUE(page.ok()) << page.error().message;
  EXPECT_EQ(page->served_key, "/index.html");
  EXPECT_EQ(page->content_type, "text/html");

  const auto script = application.serve_asset("sorn://localhost/app.js?v=1");
  ASSERT_TRUE(script.ok()) << script.error().message;
  EXPECT_EQ(script->served_key, "/app.js");

  const auto escaped = application.serve_asset("sorn://localhost/%61pp.js");
  ASSERT_TRUE(escaped.ok());
  EXPECT_EQ(escaped->served_key, "/app.js");

  EXPECT_FALSE(application.serve_asset("sorn://example.com/app.js").ok());
  EXPECT_FALSE(application.serve_asset("sorn://LOCALHOST/app.js").ok());
}

}  // namespace
}  // namespace sorn
