#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sorn::tools {

// The CSP source expression for content with these bytes: 'sha256-<standard Base64 of the
// SHA-256 digest>', quotes included.
std::string csp_sha256(std::span<const std::uint8_t> bytes);
std::string csp_sha256(std::string_view text);

}  // namespace sorn::tools
