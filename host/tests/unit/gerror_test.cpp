#include "lib/gerror.hpp"

#include <glib.h>
#include <gtest/gtest.h>

namespace sorn {
namespace {

TEST(GErrorAdapter, ACallsErrorBecomesTheApplicationsErrorWithItsContext) {
  GErrorSlot error;
  EXPECT_FALSE(error);
  gchar* contents = nullptr;
  ASSERT_FALSE(g_file_get_contents("/nonexistent/sorn", &contents, nullptr, error.out()));
  ASSERT_TRUE(error);
  const Error taken = error.take("cannot read");
  EXPECT_TRUE(taken.message.starts_with("cannot read: ")) << taken.message;
  EXPECT_NE(taken.message.find("/nonexistent/sorn"), std::string::npos) << taken.message;
  EXPECT_FALSE(error);  // taken once, freed once
}

TEST(GErrorAdapter, ALentErrorReadsWithOrWithoutContext) {
  const OwnedGError error(g_error_new_literal(G_FILE_ERROR, G_FILE_ERROR_FAILED, "disk full"));
  EXPECT_EQ(error_from(error.get()).message, "disk full");
  EXPECT_EQ(error_from(error.get(), "the download failed").message,
            "the download failed: disk full");
  EXPECT_EQ(error_from(nullptr, "the download failed").message,
            "the download failed: unknown error");
}

TEST(GErrorAdapter, AnErrorGoesBackToGLibWithItsDomainCodeAndText) {
  const OwnedGError error = to_gerror(Error{"asset not found"}, G_FILE_ERROR, G_FILE_ERROR_NOENT);
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(g_error_matches(error.get(), G_FILE_ERROR, G_FILE_ERROR_NOENT));
  EXPECT_STREQ(error->message, "asset not found");
}

}  // namespace
}  // namespace sorn
