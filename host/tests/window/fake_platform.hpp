#pragma once

// A platform that only records what the application asks of it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/platform.hpp"

namespace sorn::testing {

// Everything that happened, in order, as short texts: "minimize", "resize north-east",
// "resolve {...}", "reject ...", "script ...", "open main", "download <url>".
using Log = std::vector<std::string>;

class FakeWindow final : public platform::Window {
 public:
  FakeWindow(Log& log, std::string label, std::optional<std::string> url)
      : log_(log), label_(std::move(label)), url_(std::move(url)) {}

  bool maximized = false;
  std::optional<Error> failure;  // what the window system answers to any action

  const std::string& label() const override { return label_; }
  std::optional<std::string> current_url() const override { return url_; }
  bool is_maximized() const override { return maximized; }
  Result<void> minimize() override { return act("minimize"); }
  Result<void> toggle_maximize() override { return act("toggle-maximize"); }
  Result<void> begin_move() override { return act("move"); }
  Result<void> begin_resize(ResizeEdge edge) override;
  void destroy() override { log_.push_back("destroy"); }
  void evaluate_script(std::string_view script) override {
    log_.push_back("script " + std::string(script));
  }
  std::vector<std::string> spelling_languages() const override { return {}; }
  // Kept for the test to play the webview's part.
  void download(std::string_view url, std::unique_ptr<platform::DownloadSink> sink) override {
    log_.push_back("download " + std::string(url));
    downloads.push_back(std::move(sink));
  }
  std::vector<std::unique_ptr<platform::DownloadSink>> downloads;

 private:
  Result<void> act(std::string what) {
    if (failure) return *failure;
    log_.push_back(std::move(what));
    return {};
  }

  Log& log_;
  std::string label_;
  std::optional<std::string> url_;
};

class FakeReply final : public platform::CommandReply {
 public:
  explicit FakeReply(Log& log) : log_(log) {}
  void resolve(std::string_view json) override { log_.push_back("resolve " + std::string(json)); }
  void reject(std::string_view message) override {
    log_.push_back("reject " + std::string(message));
  }
  std::unique_ptr<platform::CommandReply> defer() override {
    log_.push_back("defer");
    return std::make_unique<FakeReply>(log_);
  }

 private:
  Log& log_;
};

class FakeShell final : public platform::Shell {
 public:
  explicit FakeShell(Log& log) : log_(log) {}
  std::vector<platform::WindowSetup> opened;

  Result<void> run(platform::ShellDelegate&) override { return {}; }
  Result<void> open_window(const platform::WindowSetup& setup) override {
    opened.push_back(setup);
    log_.push_back("open " + setup.frame.label);
    return {};
  }

 private:
  Log& log_;
};

inline Result<void> FakeWindow::begin_resize(ResizeEdge edge) {
  static constexpr const char* kNames[] = {"north",      "south",      "east",       "west",
                                           "north-east", "north-west", "south-east", "south-west"};
  return act(std::string("resize ") + kNames[static_cast<int>(edge)]);
}

}  // namespace sorn::testing
