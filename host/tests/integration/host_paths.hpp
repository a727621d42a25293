#pragma once

// Where the build put the programs under test (set by CMake).
namespace sorn::integration {

inline constexpr const char* kShippedHost = SORN_VOICE_BINARY;
inline constexpr const char* kProbeHost = SORN_PROBE_BINARY;
// Preloaded, it ends the webview's process as it starts.
inline constexpr const char* kWebProcessEnds = SORN_WEB_PROCESS_ENDS;
// The build tree, and the CMake that installs from it.
inline constexpr const char* kBuildDir = SORN_BUILD_DIR;
inline constexpr const char* kCmake = SORN_CMAKE;

}  // namespace sorn::integration
