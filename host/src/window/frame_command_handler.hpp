#pragma once

#include <string_view>

#include "window/platform.hpp"

namespace sorn {

// The host side of `vandu_window`: checks the caller, reads `action`, acts on the calling
// window and answers `{"maximized": …}` read right after the action.
void run_frame_command(platform::Window& window, std::string_view args_json,
                       platform::CommandReply& reply);

}  // namespace sorn
