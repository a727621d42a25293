/*
 * The webview writes into a partial file made by destination; finished publishes it or passes the
 * error on, and the destructor removes leftovers and reports an interruption when finished never
 * came.
 */
#include "window/saved_download.hpp"

#include <utility>

#include "lib/download_files.hpp"

namespace sorn {

SavedDownload::SavedDownload(std::filesystem::path folder, std::string_view name, Done done)
    : folder_(std::move(folder)),
      name_(name.empty() ? std::string() : downloads::safe_file_name(name)),
      done_(std::move(done)) {}

SavedDownload::~SavedDownload() {
  // Dropped before the end (the webview went away with it): nothing half-written stays behind.
  discard_partial();
  if (!finished_ && done_) done_(Error{"The download was interrupted"});
}

void SavedDownload::discard_partial() {
  if (!partial_) return;
  std::error_code ignored;
  std::filesystem::remove(*partial_, ignored);
  partial_.reset();
}

Result<std::string> SavedDownload::destination(std::string_view suggested_name) {
  // A name given up front was already made safe in the constructor; an empty one is filled from
  // the suggestion here.
  if (name_.empty()) name_ = downloads::safe_file_name(suggested_name);
  discard_partial();
  auto partial = downloads::create_partial_file(folder_, name_);
  if (!partial) return partial.error();
  partial_ = *partial;
  return partial_->string();
}

void SavedDownload::finished(Result<void> outcome) {
  // Only the first call counts, and afterwards the destructor no longer reports an interruption.
  if (std::exchange(finished_, true)) return;
  Result<std::filesystem::path> saved = Error{"The download did not start"};
  if (!outcome) {
    saved = outcome.error();
  } else if (partial_) {
    saved = downloads::publish_download(*partial_, folder_, name_);
    // Cleared after publishing, so the discard below keeps the published file; after a failed
    // publish the partial file is removed.
    if (saved) partial_.reset();
  }
  discard_partial();
  if (done_) done_(std::move(saved));
}

}  // namespace sorn
