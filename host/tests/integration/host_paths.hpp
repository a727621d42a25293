#pragma once

// Where the build put the programs under test (set by CMake).
namespace sorn::integration {

inline constexpr const char* kShippedHost = SORN_VOICE_BINARY;
inline constexpr const char* kProbeHost = SORN_PROBE_BINARY;
// Preloaded, it ends the webview's process as it starts.
inline constexpr const char* kWebProcessEnds = SORN_WEB_PROCESS_ENDS;

}  // namespace sorn::integration
