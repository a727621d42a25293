#include "lib/spelling.hpp"

#include <gtest/gtest.h>

#include <set>

namespace sorn {
namespace {

using Languages = std::vector<std::string>;

HasDictionary dictionaries(std::set<std::string> installed) {
  return [installed = std::move(installed)](const std::string& language) {
    return installed.contains(language);
  };
}

TEST(SpellingLanguages, FollowTheLocaleAlwaysWithEnglishAndWithSlovenianWhenInstalled) {
  struct Case {
    const char* why;
    Languages locale;
    std::set<std::string> installed;
    Languages expected;
  };
  for (const Case& test : {
           Case{"a Slovenian desktop",
                {"sl_SI.UTF-8", "sl_SI", "sl.UTF-8", "sl", "C"},
                {"en_US", "sl_SI"},
                {"sl_SI", "en_US"}},
           Case{"an English desktop with the Slovenian dictionary",
                {"en_GB.UTF-8", "en_GB", "en", "C"},
                {"en_GB", "en_US", "sl_SI"},
                {"en_GB", "sl_SI"}},
           Case{"the C locale without the Slovenian dictionary", {"C"}, {"en_US"}, {"en_US"}},
           Case{"a locale without a dictionary",
                {"de_AT.UTF-8@euro", "de_AT", "de", "C"},
                {"en_US", "sl_SI"},
                {"en_US", "sl_SI"}},
           Case{"a German desktop with its dictionary",
                {"de_DE.UTF-8", "de_DE", "C"},
                {"de_DE", "en_US"},
                {"de_DE", "en_US"}},
           Case{"English even with no dictionary at all", {"POSIX"}, {}, {"en_US"}},
       }) {
    EXPECT_EQ(spelling_languages(test.locale, dictionaries(test.installed)), test.expected)
        << test.why;
  }
}

}  // namespace
}  // namespace sorn
