#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "window/platform.hpp"

namespace sorn {

// Names the folder downloads go to, creating it when needed.
using DownloadFolder = std::function<std::filesystem::path()>;

// The host side of the download command, `{"url": "blob:…", "name": "…"}`: only a document of
// the application origin may call it, only for a blob it created. The blob is saved in `folder`
// under `name` (made safe and unique), and the answer, `{"name": "<the file's name>"}`, comes once
// the file is complete; a failure is rejected with its reason and leaves no file.
void run_download_command(platform::Window& window, std::string_view args_json,
                          platform::CommandReply& reply, const DownloadFolder& folder);

}  // namespace sorn
