#include "lib/notification_ledger.hpp"

#include <gtest/gtest.h>

namespace sorn {
namespace {

TEST(NotificationLedger, AShownNotificationIsFoundByItsServiceIdUntilTheServiceEndsIt) {
  NotificationLedger ledger;
  const auto opening = ledger.open("todo:1#a");
  EXPECT_EQ(opening.replaces, 0u);
  EXPECT_FALSE(opening.superseded.has_value());
  EXPECT_FALSE(ledger.find(7).has_value());  // not before the service has answered
  ASSERT_TRUE(ledger.shown(opening.key, 7));
  EXPECT_EQ(ledger.find(7), opening.key);
  EXPECT_EQ(ledger.ended(7), opening.key);
  EXPECT_FALSE(ledger.find(7).has_value());
  EXPECT_FALSE(ledger.ended(7).has_value());
}

TEST(NotificationLedger, ASecondNotificationOfTheSameTagReplacesTheShownOne) {
  NotificationLedger ledger;
  const auto first = ledger.open("todo:1#a");
  ASSERT_TRUE(ledger.shown(first.key, 4));
  const auto second = ledger.open("todo:1#a");
  EXPECT_NE(second.key, first.key);
  EXPECT_EQ(second.replaces, 4u);
  EXPECT_EQ(second.superseded, first.key);
  ASSERT_TRUE(ledger.shown(second.key, 4));  // the service keeps the id it replaced
  EXPECT_EQ(ledger.find(4), second.key);
  EXPECT_FALSE(ledger.close(first.key).has_value());  // the old one has nothing left to close
  EXPECT_EQ(ledger.close(second.key), 4u);
}

TEST(NotificationLedger, OtherTagsAndUntaggedNotificationsNeverReplace) {
  struct Case {
    const char* first;
    const char* second;
  };
  for (const Case& pair : {Case{"todo:1#a", "todo:1#b"}, Case{"", ""}, Case{"todo:1#a", ""}}) {
    NotificationLedger ledger;
    const auto first = ledger.open(pair.first);
    ASSERT_TRUE(ledger.shown(first.key, 1));
    const auto second = ledger.open(pair.second);
    EXPECT_EQ(second.replaces, 0u) << pair.first << " / " << pair.second;
    EXPECT_FALSE(second.superseded.has_value());
    ASSERT_TRUE(ledger.shown(second.key, 2));
    EXPECT_EQ(ledger.find(1), first.key);
    EXPECT_EQ(ledger.find(2), second.key);
  }
}

TEST(NotificationLedger, ANotificationClosedOrReplacedBeforeTheServiceAnsweredIsClosedOnTheAnswer) {
  NotificationLedger ledger;
  const auto closed = ledger.open("todo:1#a");
  EXPECT_FALSE(ledger.close(closed.key).has_value());
  EXPECT_FALSE(ledger.shown(closed.key, 3));
  EXPECT_FALSE(ledger.find(3).has_value());

  const auto pending = ledger.open("todo:2#a");
  const auto newer = ledger.open("todo:2#a");
  EXPECT_EQ(newer.replaces, 0u);  // nothing shown yet to replace
  EXPECT_EQ(newer.superseded, pending.key);
  EXPECT_FALSE(ledger.shown(pending.key, 5));
  ASSERT_TRUE(ledger.shown(newer.key, 6));
  EXPECT_FALSE(ledger.find(5).has_value());
  EXPECT_EQ(ledger.find(6), newer.key);
}

TEST(NotificationLedger, AFailedOrZeroAnswerLeavesNothingBehind) {
  NotificationLedger ledger;
  const auto failed = ledger.open("todo:1#a");
  ledger.failed(failed.key);
  EXPECT_FALSE(ledger.close(failed.key).has_value());
  const auto again = ledger.open("todo:1#a");
  EXPECT_FALSE(again.superseded.has_value());

  EXPECT_FALSE(ledger.shown(again.key, 0));
  EXPECT_FALSE(ledger.find(0).has_value());
  EXPECT_FALSE(ledger.close(again.key).has_value());
}

}  // namespace
}  // namespace sorn
