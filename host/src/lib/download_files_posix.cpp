#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <random>

#include "lib/download_files.hpp"

namespace sorn::downloads {
namespace {

constexpr std::string_view kFallbackName = "download";
// Room for " (999)" and the partial file's decoration within the usual 255-byte name limit.
constexpr std::size_t kMaxNameBytes = 200;
constexpr int kMaxNumber = 9999;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The last `.ext` of a name, when there is a stem before it.
std::size_t extension_start(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

// At most `bytes` bytes of `text`, cut before a UTF-8 continuation byte.
std::string_view cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && is_continuation_byte(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

std::string error_text(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

std::string random_suffix() {
  static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += kDigits[pick(device)];
  return suffix;
}

// Renames without replacing: 0, or the errno of the first method the file system supports.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the flag: a hard link fails when the name is taken.
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Nor hard links (FAT and the like): the best left is to look before moving.
  std::error_code ignored;
  if (std::filesystem::exists(to, ignored)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  const std::size_t slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    name += byte < 0x20 || byte == 0x7F ? '_' : c;
  }
  name.erase(0, name.find_first_not_of(". "));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return std::string(kFallbackName);
  if (name.size() <= kMaxNameBytes) return name;
  const std::size_t dot = extension_start(name);
  const std::string extension =
      dot < name.size() && name.size() - dot <= 16 ? name.substr(dot) : "";
  return std::string(cut(name, kMaxNameBytes - extension.size())) + extension;
}

std::string numbered_name(std::string_view name, int n) {
  if (n <= 1) return std::string(name);
  const std::size_t dot = extension_start(name);
  return std::string(name.substr(0, dot)) + " (" + std::to_string(n) + ")" +
         std::string(name.substr(dot));
}

std::filesystem::path download_folder(const std::optional<std::filesystem::path>& configured,
                                      const std::filesystem::path& home) {
  std::filesystem::path folder = configured.value_or(home / "Downloads");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder, error)) return folder;
  return home;
}

std::filesystem::path user_download_folder() {
  const gchar* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::filesystem::path home = g_get_home_dir();
  std::optional<std::filesystem::path> chosen;
  if (configured != nullptr && *configured != '\0') chosen = configured;
  // The desktop's way of saying it has no download folder is to name the home folder.
  if (chosen == home) return home;
  return download_folder(chosen, home);
}

Result<std::filesystem::path> create_partial_file(const std::filesystem::path& folder,
                                                  std::string_view name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::filesystem::path path =
        folder / ("." + std::string(cut(name, kMaxNameBytes)) + "." + random_suffix() + ".part");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      return path;
    }
    if (errno != EEXIST) return Error{error_text("Cannot write to", folder, errno)};
  }
  return Error{"Cannot write to " + folder.string() + ": no free temporary name"};
}

Result<std::filesystem::path> publish_download(const std::filesystem::path& partial,
                                               const std::filesystem::path& folder,
                                               std::string_view name) {
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::filesystem::path target = folder / numbered_name(name, n);
    const int error = rename_no_replace(partial, target);
    if (error == 0) return target;
    if (error != EEXIST) return Error{error_text("Cannot save", target, error)};
  }
  return Error{"Cannot save " + std::string(name) + " in " + folder.string() +
               ": every numbered name is taken"};
}

}  // namespace sorn::downloads
