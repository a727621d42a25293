#pragma once

// GLib's errors at the edge, in one place: a GError is owned (freed once, whatever happens) and
// turned into the application's Error, or made from one, only here.

#include <glib.h>

#include <memory>
#include <string_view>

#include "lib/result.hpp"

namespace sorn {

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using OwnedGError = std::unique_ptr<GError, GErrorFree>;

// For a GLib call that reports through a `GError**`: pass `out()`, then read what it reported.
//
//   GErrorSlot error;
//   if (!g_application_register(app, nullptr, error.out())) return error.take("cannot register");
class GErrorSlot {
 public:
  GErrorSlot() = default;
  GErrorSlot(const GErrorSlot&) = delete;
  GErrorSlot& operator=(const GErrorSlot&) = delete;
  ~GErrorSlot() { reset(); }

  GError** out() {
    reset();
    return &error_;
  }
  explicit operator bool() const { return error_ != nullptr; }
  // "<context>: <message>" (the message alone without a context); frees the GError.
  Error take(std::string_view context = {});

 private:
  void reset();
  GError* error_ = nullptr;
};

// The application's Error for a GError that GLib lends (a signal's argument, say).
Error error_from(const GError* error, std::string_view context = {});

// A GError for GLib or WebKit to report `error` with.
OwnedGError to_gerror(const Error& error, GQuark domain, int code);

}  // namespace sorn
