#pragma once

#include <string_view>

// Text resources built into the host (generated from host/resources at build time).
namespace sorn::resources {

std::string_view chrome_js() noexcept;
std::string_view bridge_webkit_js() noexcept;
std::string_view content_policy_txt() noexcept;

}  // namespace sorn::resources
