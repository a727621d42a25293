/*
 * Tests run_frame_command against fake windows and replies that write every call they receive into
 * one shared Log, so each expectation pins down both what happened and in what order. The caller
 * is checked first, then the action argument, then the action runs and the reply resolves with the
 * window's maximised state. Refusals, argument errors and window-system failures each leave
 * exactly one reject line. Close is the one action whose answer comes before its effect.
 */
#include "window/frame_command_handler.hpp"

#include <gtest/gtest.h>

#include "fake_platform.hpp"
#include "lib/frame_command.hpp"

namespace sorn {
namespace {

using testing::FakeReply;
using testing::FakeWindow;
using testing::Log;

// The page URL of the accepted caller; with the label "main" it is the only combination the shown
// tests expect to be obeyed.
constexpr const char* kAppPage = "sorn://localhost/index.html";

// Pairs an action name, spliced unescaped into the JSON arguments, with the log lines the fake
// window must show before the resolve line.
struct ActionCase {
  const char* action;
  std::vector<std::string> effect;  // what reaches the window before the answer
};

class FrameCommandAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(FrameCommandAction, ActsOnTheCallingWindowAndAnswersItsState) {
  Log log;
  FakeWindow window(log, "main", kAppPage);
  FakeReply reply(log);
  // For "minimize" this builds {"action":"minimize"}.
  run_frame_command(window, std::string(R"({"action":")") + GetParam().action + R"("})", reply);
  Log expected = GetParam().effect;
  // The fake starts unmaximised, and the answer stays false even after toggle-maximize, so the
  // fake records that call without changing `maximized`.
  expected.push_back(R"(resolve {"maximized":false})");
  EXPECT_EQ(log, expected);
}

// Close is left out because its resolve line comes before its effect. The "drag" case shows that
// an action name and the window call it makes need not match.
INSTANTIATE_TEST_SUITE_P(EveryActionButClose, FrameCommandAction,
                         ::testing::Values(ActionCase{"state", {}},
                                           ActionCase{"minimize", {"minimize"}},
                                           ActionCase{"toggle-maximize", {"toggle-maximize"}},
                                           ActionCase{"drag", {"move"}},
                                           ActionCase{"resize-north", {"resize north"}},
                                           ActionCase{"resize-south", {"resize south"}},
                                           ActionCase{"resize-east", {"resize east"}},
                                           ActionCase{"resize-west", {"resize west"}},
                                           ActionCase{"resize-north-east", {"resize north-east"}},
                                           ActionCase{"resize-north-west", {"resize north-west"}},
                                           ActionCase{"resize-south-east", {"resize south-east"}},
                                           ActionCase{"resize-south-west", {"resize south-west"}}));

// The log must read resolve, then destroy; the reverse order fails.
TEST(FrameCommandHandler, CloseAnswersFirstAndThenDestroysTheWindow) {
  Log log;
  FakeWindow window(log, "main", kAppPage);
  FakeReply reply(log);
  run_frame_command(window, R"({"action":"close"})", reply);
  EXPECT_EQ(log, (Log{R"(resolve {"maximized":false})", "destroy"}));
}

TEST(FrameCommandHandler, AnswersTheMaximisedStateReadAfterTheAction) {
  Log log;
  FakeWindow window(log, "main", kAppPage);
  // Set before the call, so the answer has to come from reading the window rather than from a
  // fixed value.
  window.maximized = true;
  FakeReply reply(log);
  run_frame_command(window, R"({"action":"state"})", reply);
  EXPECT_EQ(log, (Log{R"(resolve {"maximized":true})"}));
}

struct CallerCase {
  const char* label;
  std::optional<std::string> url;
};

class FrameCommandCaller : public ::testing::TestWithParam<CallerCase> {};

// Uses close, the most drastic action, so a log holding only the reject line proves nothing
// reached the window.
TEST_P(FrameCommandCaller, OtherWindowsAndOriginsAreRefusedAndNothingHappens) {
  Log log;
  FakeWindow window(log, GetParam().label, GetParam().url);
  FakeReply reply(log);
  run_frame_command(window, R"({"action":"close"})", reply);
  EXPECT_EQ(log, (Log{"reject " + std::string(kFrameCallerRefused)}));
}

// A wrong label on the right page, no URL at all, another origin, a blob URL wrapping the app
// origin, and a plain-http localhost origin are all refused.
INSTANTIATE_TEST_SUITE_P(Refused, FrameCommandCaller,
                         ::testing::Values(CallerCase{"settings", kAppPage},
                                           CallerCase{"main", std::nullopt},
                                           CallerCase{"main", "https://example.com/"},
                                           CallerCase{"main", "blob:sorn://localhost/6f1c"},
                                           CallerCase{"main", "http://localhost:5173/"}));

TEST(FrameCommandHandler, CallerIsCheckedBeforeTheArguments) {
  Log log;
  FakeWindow window(log, "other", kAppPage);
  FakeReply reply(log);
  // These arguments have no action and would fail to parse, yet the expected answer is the caller
  // refusal, so the caller check must run first.
  run_frame_command(window, "{}", reply);
  EXPECT_EQ(log, (Log{"reject " + std::string(kFrameCallerRefused)}));
}

TEST(FrameCommandHandler, BadActionGivesTheArgumentErrorAndLeavesTheWindowAlone) {
  // Covers a missing action, an unknown name, a non-string action and a non-object document. The
  // expected message is taken from parse_window_action itself, so this test follows that
  // function's wording.
  for (const char* args : {"{}", R"({"action":"fly"})", R"({"action":3})", "[]"}) {
    Log log;
    FakeWindow window(log, "main", kAppPage);
    FakeReply reply(log);
    run_frame_command(window, args, reply);
    ASSERT_EQ(log.size(), 1u) << args;
    EXPECT_EQ(log.front(), "reject " + parse_window_action(args).error().message) << args;
  }
}

TEST(FrameCommandHandler, WindowSystemFailureIsTheAnswer) {
  Log log;
  FakeWindow window(log, "main", kAppPage);
  // A failure set on the fake makes its action fail; the reply must reject with that message and
  // never resolve.
  window.failure = Error{"the window is gone"};
  FakeReply reply(log);
  run_frame_command(window, R"({"action":"minimize"})", reply);
  EXPECT_EQ(log, (Log{"reject the window is gone"}));
}

}  // namespace
}  // namespace sorn
