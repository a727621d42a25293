#pragma once

// Where the build put the programs under test (set by CMake).
namespace sorn::integration {

inline constexpr const char* kShippedHost = SORN_VOICE_BINARY;
inline constexpr const char* kProbeHost = SORN_PROBE_BINARY;

}  // namespace sorn::integration
