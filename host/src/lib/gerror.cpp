/*
 * Converts between GLib's GError and the application's Error, and frees the GError a GErrorSlot
 * holds whenever it is taken, replaced through out(), or the slot is destroyed.
 */
#include "lib/gerror.hpp"

#include <string>

namespace sorn {
namespace {

Error describe(const GError* error, std::string_view context) {
  // A null error, a null message or an empty message all become "unknown error", so the returned
  // text is never blank.
  const std::string message =
      error != nullptr && error->message != nullptr && *error->message != '\0' ? error->message
                                                                               : "unknown error";
  if (context.empty()) return Error{message};
  return Error{std::string(context) + ": " + message};
}

}  // namespace

void GErrorSlot::reset() {
  if (error_ != nullptr) g_error_free(error_);
  error_ = nullptr;
}

Error GErrorSlot::take(std::string_view context) {
  Error error = describe(error_, context);
  reset();
  return error;
}

Error error_from(const GError* error, std::string_view context) { return describe(error, context); }

OwnedGError to_gerror(const Error& error, GQuark domain, int code) {
  return OwnedGError(g_error_new_literal(domain, code, error.message.c_str()));
}

}  // namespace sorn
