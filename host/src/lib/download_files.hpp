#pragma once

// Where the documents' downloads are saved and how a finished one gets its name. A download is
// written to a hidden partial file beside its final place and only renamed once complete, so an
// interrupted one never leaves a truncated file under the real name, and no existing file is
// ever replaced: a taken name becomes "name (2).ext", "name (3).ext" and so on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace sorn::downloads {

// The name a download may be saved under: the suggested name without any folder part or control
// characters, and without leading dots (no hidden files, no "." or ".."); "download" when nothing
// is left. Long names are shortened at a character boundary, keeping the extension.
std::string safe_file_name(std::string_view suggested);

// The `n`-th choice for `name`, counted from 1: "a.vandu", "a (2).vandu", "a (3).vandu", ...
std::string numbered_name(std::string_view name, int n);

// The download folder: `configured` (the desktop's download directory) when there is one, else
// "Downloads" in `home`; created when missing. `home` itself when the folder cannot be made.
std::filesystem::path download_folder(const std::optional<std::filesystem::path>& configured,
                                      const std::filesystem::path& home);

// download_folder() for this user: the XDG download directory and the home folder.
std::filesystem::path user_download_folder();

// A new empty hidden file in `folder` for the download of `name` while it runs.
Result<std::filesystem::path> create_partial_file(const std::filesystem::path& folder,
                                                  std::string_view name);

// Moves the complete `partial` file into `folder` under the first free numbered_name() of
// `name`, atomically and without ever replacing a file; returns where it went. On failure the
// partial file stays where it was.
Result<std::filesystem::path> publish_download(const std::filesystem::path& partial,
                                               const std::filesystem::path& folder,
                                               std::string_view name);

}  // namespace sorn::downloads
