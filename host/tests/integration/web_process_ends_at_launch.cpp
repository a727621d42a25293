// Loaded into every process the host starts (through LD_PRELOAD): the webview's own process ends
// before its first instruction of WebKit, which is a webview that cannot start, every time.
#include <errno.h>
#include <unistd.h>

#include <string_view>

namespace {

[[gnu::constructor]] void end_the_web_process() {
  if (std::string_view(program_invocation_short_name) == "WebKitWebProcess") _exit(1);
}

}  // namespace
