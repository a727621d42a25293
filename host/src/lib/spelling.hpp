#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sorn {

// Tells whether a spelling dictionary for a language ("en_US") is installed.
using HasDictionary = std::function<bool(const std::string& language)>;

// The languages text fields are checked in, in the spell checker's form ("sl_SI"): the languages
// of the user's locale (`locale_names` as the C library names them, "sl_SI.UTF-8", most wanted
// first) that have a dictionary, then English when none of those is English, then Slovenian
// when its dictionary is installed and it is not there yet. Notes are written in both.
std::vector<std::string> spelling_languages(const std::vector<std::string>& locale_names,
                                            const HasDictionary& has_dictionary);

// spelling_languages() for this process's locale and the dictionaries this machine has.
std::vector<std::string> user_spelling_languages();

}  // namespace sorn
