/*
 * Keeps one map from the host's keys to each notification's tag, its service id (0 until shown)
 * and whether the page still wants it. open hands out keys and settles same-tag replacement, shown
 * and failed record the service's answer, and close and ended remove entries. An entry whose
 * answer is still pending is kept but marked unwanted, so that shown can discard it.
 */
#include "lib/notification_ledger.hpp"

#include <algorithm>

namespace sorn {

NotificationLedger::Opening NotificationLedger::open(const std::string& tag) {
  // Keys start at 1 because next_ is incremented first, which leaves 0 unused.
  Opening opening{.key = ++next_, .replaces = 0, .superseded = std::nullopt};
  if (!tag.empty()) {
    const auto same = std::ranges::find_if(entries_, [&](const auto& entry) {
      return entry.second.wanted && entry.second.tag == tag;
    });
    if (same != entries_.end()) {
      opening.superseded = same->first;
      // A same-tag entry that is already shown is replaced through its service id and dropped now.
      // One still waiting is kept as unwanted, so that shown erases it and returns false when its
      // id arrives.
      if (same->second.id != 0) {
        opening.replaces = same->second.id;
        entries_.erase(same);
      } else {
        same->second.wanted = false;  // still on its way: closed once the service answers
      }
    }
  }
  entries_.emplace(opening.key, Entry{.tag = tag, .id = 0, .wanted = true});
  return opening;
}

bool NotificationLedger::shown(Key key, ServiceId id) {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return false;
  if (!entry->second.wanted || id == 0) {
    entries_.erase(entry);
    return false;
  }
  entry->second.id = id;
  return true;
}

void NotificationLedger::failed(Key key) { entries_.erase(key); }

std::optional<NotificationLedger::ServiceId> NotificationLedger::close(Key key) {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  if (entry->second.id == 0) {
    entry->second.wanted = false;
    return std::nullopt;
  }
  const ServiceId id = entry->second.id;
  entries_.erase(entry);
  return id;
}

std::optional<NotificationLedger::Key> NotificationLedger::find(ServiceId id) const {
  if (id == 0) return std::nullopt;
  const auto entry = std::ranges::find_if(
      entries_, [&](const auto& candidate) { return candidate.second.id == id; });
  if (entry == entries_.end()) return std::nullopt;
  return entry->first;
}

std::optional<NotificationLedger::Key> NotificationLedger::ended(ServiceId id) {
  const std::optional<Key> key = find(id);
  if (key) entries_.erase(*key);
  return key;
}

}  // namespace sorn
