#pragma once

// The notifications the pages have on the desktop, between the host's own numbers for them and the
// ids the desktop's notification service gives them. The service answers a request to show one
// some time later; meanwhile the page may close it, or show another with the same tag, which
// takes its place.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sorn {

class NotificationLedger {
 public:
  using Key = std::uint64_t;        // the host's number for one notification of a page
  using ServiceId = std::uint32_t;  // the service's id for it; 0 is none

  struct Opening {
    Key key = 0;
    ServiceId replaces = 0;         // the shown notification of the same tag, which this replaces
    std::optional<Key> superseded;  // the notification of the same tag this one takes over from
  };

  // A notification about to be shown with `tag` (empty: no tag, nothing to replace).
  Opening open(const std::string& tag);
  // The service shows `key` as `id`. False when the page closed or replaced it meanwhile: it is
  // forgotten, and the service should close it again.
  bool shown(Key key, ServiceId id);
  // The service could not show `key`.
  void failed(Key key);
  // The page closed `key`: the service's id to close, or none when the service has not answered
  // yet (then the answer is closed again, see `shown`).
  std::optional<ServiceId> close(Key key);
  // The notification the service shows as `id`.
  std::optional<Key> find(ServiceId id) const;
  // The service closed `id`: the notification it was, now forgotten.
  std::optional<Key> ended(ServiceId id);

 private:
  struct Entry {
    std::string tag;
    ServiceId id = 0;
    bool wanted = true;
  };
  std::map<Key, Entry> entries_;
  Key next_ = 0;
};

}  // namespace sorn
