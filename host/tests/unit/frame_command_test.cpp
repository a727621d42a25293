#include "lib/frame_command.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sorn {
namespace {

constexpr std::string_view kAllNames[] = {
    "state",
    "minimize",
    "toggle-maximize",
    "close",
    "drag",
    "resize-north",
    "resize-south",
    "resize-east",
    "resize-west",
    "resize-north-east",
    "resize-north-west",
    "resize-south-east",
    "resize-south-west",
};

TEST(ParseWindowAction, AcceptsEachOfTheThirteenNames) {
  ASSERT_EQ(std::size(kAllNames), kWindowActions.size());
  for (std::size_t i = 0; i < kWindowActions.size(); ++i) {
    const std::string args = R"({"action":")" + std::string(kAllNames[i]) + R"("})";
    const auto action = parse_window_action(args);
    ASSERT_TRUE(action.ok()) << args << ": " << action.error().message;
    EXPECT_EQ(*action, kWindowActions[i]) << args;
    EXPECT_EQ(window_action_name(*action), kAllNames[i]);
  }
}

TEST(ParseWindowAction, IgnoresFurtherArguments) {
  const auto action = parse_window_action(R"({"action":"drag","button":0})");
  ASSERT_TRUE(action.ok());
  EXPECT_EQ(*action, WindowAction::Drag);
}

class RejectedArguments : public testing::TestWithParam<std::string> {};

TEST_P(RejectedArguments, NameTheArgumentAndListTheValues) {
  const auto action = parse_window_action(GetParam());
  ASSERT_FALSE(action.ok());
  const std::string& message = action.error().message;
  EXPECT_NE(message.find("`action`"), std::string::npos) << message;
  EXPECT_NE(message.find("vandu_window"), std::string::npos) << message;
  std::size_t last = 0;
  for (std::string_view name : kAllNames) {
    const auto at = message.find("`" + std::string(name) + "`");
    ASSERT_NE(at, std::string::npos) << name << " missing from: " << message;
    EXPECT_GE(at, last) << name << " out of order in: " << message;
    last = at;
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, RejectedArguments,
                         testing::Values("{}", R"({"action":null})", R"({"action":1})",
                                         R"({"action":["close"]})", R"({"action":"Close"})",
                                         R"({"action":"close "})", R"({"action":"resize-up"})",
                                         R"({"action":""})", R"({"Action":"close"})", "[]",
                                         R"("close")", "null", "", R"({"action":"close")"));

TEST(ResizeEdge, OnlyResizeActionsHaveAnEdge) {
  for (WindowAction action : kWindowActions) {
    const bool is_resize = window_action_name(action).starts_with("resize-");
    EXPECT_EQ(resize_edge(action).has_value(), is_resize) << window_action_name(action);
  }
  EXPECT_EQ(resize_edge(WindowAction::ResizeNorthEast), ResizeEdge::NorthEast);
  EXPECT_EQ(resize_edge(WindowAction::ResizeNorthWest), ResizeEdge::NorthWest);
  EXPECT_EQ(resize_edge(WindowAction::ResizeSouthEast), ResizeEdge::SouthEast);
  EXPECT_EQ(resize_edge(WindowAction::ResizeSouthWest), ResizeEdge::SouthWest);
  EXPECT_EQ(resize_edge(WindowAction::ResizeWest), ResizeEdge::West);
}

struct CallerCase {
  std::string label;
  std::optional<std::string> url;
  bool allowed;
};

void PrintTo(const CallerCase& c, std::ostream* os) {
  *os << c.label << " at " << c.url.value_or("<unreadable>");
}

class FrameCaller : public testing::TestWithParam<CallerCase> {};

TEST_P(FrameCaller, OnlyTheLocalMainWindow) {
  const auto& c = GetParam();
  std::optional<std::string_view> url;
  if (c.url) url = *c.url;
  const auto result = check_frame_caller(c.label, url);
  EXPECT_EQ(result.ok(), c.allowed);
  if (!result.ok()) {
    EXPECT_EQ(result.error().message, "Only the local main window can control its frame");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Callers, FrameCaller,
    testing::Values(CallerCase{"main", "sorn://localhost/index.html", true},
                    CallerCase{"main", "sorn://localhost/settings#/todos", true},
                    CallerCase{"main", "http://sorn.localhost/", true},
                    CallerCase{"main", "https://sorn.localhost/index.html", true},
                    CallerCase{"main", std::nullopt, false}, CallerCase{"main", "", false},
                    CallerCase{"main", "http://localhost:5173/", false},
                    CallerCase{"main", "https://example.com/", false},
                    CallerCase{"main", "asset://localhost/index.html", false},
                    CallerCase{"main", "blob:sorn://localhost/0b2f5a4e", false},
                    CallerCase{"main", "sorn://LOCALHOST/", false},
                    CallerCase{"Main", "sorn://localhost/index.html", false},
                    CallerCase{"settings", "sorn://localhost/index.html", false},
                    CallerCase{"", "sorn://localhost/index.html", false}));

TEST(FrameResult, IsAnObjectWithTheMaximizedFlag) {
  for (bool maximized : {true, false}) {
    const auto json = nlohmann::json::parse(frame_result_json(maximized));
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.size(), 1u);
    EXPECT_EQ(json.at("maximized"), maximized);
  }
}

}  // namespace
}  // namespace sorn
