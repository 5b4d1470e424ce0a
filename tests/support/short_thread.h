// A thread short of memory: with this program's allocator (replaced for the
// whole process), while a thread is armed every allocation made on it
// fails, whoever asks. A test arms a library thread from inside it (a
// callback the library runs there, or a simulated device's call on it), so
// the library's next allocation on that thread fails, and disarms it when
// the library has told of the fault. Every other thread allocates as usual.
// Include this header in one file of a program of its own.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstddef>

#include "support/replaced_allocator.h"

namespace vantrel::test::short_thread {

inline std::atomic<bool> g_armed{false};
inline std::atomic<pthread_t> g_thread{};
inline std::atomic<unsigned> g_refused{0};

// The calling thread's allocations fail from now on.
inline void ArmThisThread() {
  g_thread = pthread_self();
  g_armed = true;
}
inline void Disarm() { g_armed = false; }
// Allocations refused so far.
inline unsigned Refused() { return g_refused.load(); }

}  // namespace vantrel::test::short_thread

bool vantrel::test::Refuses(std::size_t, const void*) noexcept {
  namespace s = vantrel::test::short_thread;
  if (!s::g_armed.load() || !pthread_equal(s::g_thread.load(), pthread_self())) return false;
  ++s::g_refused;
  return true;
}
