/*
 * Chooses the spell-checking languages. Locale names are reduced to their language form,
 * deduplicated and kept when a dictionary exists; then English, and Slovenian if its dictionary is
 * installed, are appended. The dictionary test is a callback, so spelling_languages can run
 * without the file system, while user_spelling_languages supplies GLib's locale list and a check
 * for .dic files.
 */
#include "lib/spelling.hpp"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace sorn {
namespace {

constexpr std::string_view kEnglish = "en_US";
constexpr std::string_view kSlovenian = "sl_SI";

// "sl_SI.UTF-8@euro" as "sl_SI"; empty for the C locale and anything else that is no language.
std::string language_of(std::string_view locale) {
  // Cutting at the first '.' or '@' turns "sl_SI.UTF-8@euro" into "sl_SI"; a name that still holds
  // digits or '-' is dropped as no language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  const bool letters_only = std::ranges::all_of(
      locale, [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
  return letters_only ? std::string(locale) : std::string();
}

bool same_language(std::string_view a, std::string_view b) {
  // Only the first two characters are compared, so a chosen "en_GB" counts as English and keeps
  // en_US from being added.
  return a.substr(0, 2) == b.substr(0, 2);
}

}  // namespace

std::vector<std::string> spelling_languages(const std::vector<std::string>& locale_names,
                                            const HasDictionary& has_dictionary) {
  std::vector<std::string> chosen;
  const auto has = [&](std::string_view language) {
    return std::ranges::any_of(chosen,
                               [&](const std::string& c) { return same_language(c, language); });
  };
  for (const std::string& locale : locale_names) {
    const std::string language = language_of(locale);
    if (language.empty() || std::ranges::find(chosen, language) != chosen.end()) continue;
    if (has_dictionary(language)) chosen.push_back(language);
  }
  // English is appended without checking for its dictionary.
  if (!has(kEnglish)) chosen.emplace_back(kEnglish);
  if (!has(kSlovenian) && has_dictionary(std::string(kSlovenian))) chosen.emplace_back(kSlovenian);
  return chosen;
}

std::vector<std::string> user_spelling_languages() {
  std::vector<std::string> locale_names;
  for (const gchar* const* name = g_get_language_names(); *name != nullptr; ++name) {
    locale_names.emplace_back(*name);
  }
  // Where Debian's hunspell and myspell dictionary packages put their files.
  const HasDictionary installed = [](const std::string& language) {
    std::error_code ignored;
    for (const char* folder :
         {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"}) {
      if (std::filesystem::exists(std::filesystem::path(folder) / (language + ".dic"), ignored)) {
        return true;
      }
    }
    return false;
  };
  return spelling_languages(locale_names, installed);
}

}  // namespace sorn
