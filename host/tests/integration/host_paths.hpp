#pragma once

// Where the build put the programs under test (set by CMake).
namespace sorn::integration {

inline constexpr const char* kShippedHost = SORN_VOICE_BINARY;
inline constexpr const char* kProbeHost = SORN_PROBE_BINARY;
// The benchmarks' WebKitGTK runner (host/bench).
inline constexpr const char* kProbeRunner = SORN_PROBE_RUNNER;
// Preloaded, it ends the webview's process as it starts.
inline constexpr const char* kWebProcessEnds = SORN_WEB_PROCESS_ENDS;
// The build tree, and the CMake that installs from it.
inline constexpr const char* kBuildDir = SORN_BUILD_DIR;
inline constexpr const char* kCmake = SORN_CMAKE;
// Drives the app through its accessibility tree and feeds the test's microphone.
inline constexpr const char* kA11yDriver = SORN_A11Y_DRIVER;
// A few seconds of speech, 48 kHz mono, 16-bit.
inline constexpr const char* kVoiceSample = SORN_VOICE_SAMPLE;

}  // namespace sorn::integration
