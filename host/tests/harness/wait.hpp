#pragma once

#include <chrono>
#include <thread>

namespace sorn::harness {

using namespace std::chrono_literals;

// Polls `predicate` until it holds or `limit` has passed; true when it held. Tests wait on
// what they can observe instead of sleeping for a guessed time.
template <class Predicate>
bool wait_until(Predicate&& predicate, std::chrono::milliseconds limit,
                std::chrono::milliseconds step = 50ms) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (predicate()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
}

}  // namespace sorn::harness
