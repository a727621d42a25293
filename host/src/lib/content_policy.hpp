#pragma once

#include <string>
#include <string_view>

#include "lib/asset_table.hpp"

namespace sorn {

// The document's content security policy, one line (built in from the resource file that the
// document build also writes into the entry page's meta element).
std::string_view content_policy();

// The Content-Security-Policy header for an HTML asset: `policy` with every script hash and the
// file's inline script hashes appended to `script-src`, and its inline style hashes appended to
// `style-src`. A directive missing from `policy` is added with `'self'` and the hashes.
std::string csp_header(std::string_view policy, const AssetTable& table, std::string_view html_key);
std::string csp_header_for(std::string_view html_key);  // content_policy() over app_assets()

}  // namespace sorn
