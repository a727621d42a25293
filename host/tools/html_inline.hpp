#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorn::tools {

// Texts of the inline elements named `tag` ("script" or "style") in an HTML document, in document
// order, exactly as written between the start and end tags (what a CSP hash covers). Scripts with
// a `src` attribute are not inline. Tags inside comments are ignored; tag names compare without
// regard to case.
std::vector<std::string> inline_element_texts(std::string_view html, std::string_view tag);

}  // namespace sorn::tools
