// The guide port without a camera handle short of memory: a connection that
// runs short at any allocation answers 0 and leaves nothing behind (no
// exception reaches the host, no device stays open). The allocations fail
// through this program's allocator, which refuses the one it is armed for,
// as a host short of memory does.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "devices/guide_library.h"
#include "nerilux.h"

namespace {

// The allocation number (from 1) that fails while armed; 0 disarms. Only
// the library's own allocations count: the simulator beside it stands in
// for hardware, which does not run short of the host's memory.
std::atomic<uint32_t> g_failAt{0};
std::atomic<uint32_t> g_count{0};

bool FromTheLibrary(const void* caller) {
  Dl_info info{};
  return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "/libvantrel.so");
}

// Null for the refused allocation.
void* Allocate(std::size_t size, const void* caller) {
  const uint32_t failAt = g_failAt.load(std::memory_order_relaxed);
  if (failAt && FromTheLibrary(caller) && g_count.fetch_add(1) + 1 == failAt) return nullptr;
  return std::malloc(size ? size : 1);
}

}  // namespace

// This program replaces the allocator: its delete frees what its new took
// from malloc. GCC's optimiser sees only the malloc and the free once both
// are inlined and takes them for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (void* p = Allocate(size, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, __builtin_return_address(0));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

class GuideFaults : public vantrel::test::GuideLibrary {
 protected:
  // Connects with allocation `n` refused; whether an exception came out.
  bool ConnectFailing(uint32_t n, int32_t* result) {
    g_count = 0;
    g_failAt = n;
    bool threw = false;
    try {
      *result = connect_(1);
    } catch (...) {
      threw = true;
    }
    g_failAt = 0;
    return threw;
  }
  // Allocations of a connection refused one at a time: each answers 0 or 1
  // and throws nothing, the port it connected (or none) disconnects cleanly,
  // and the next connection finds the port again; leaks show at exit. The
  // enumeration before the port is made allocates many times: a sample of
  // those, and every one of the last, where the port and its record are made.
  void SweepAllocations() {
    int32_t connected = -1;
    ASSERT_FALSE(ConnectFailing(UINT32_MAX, &connected));
    ASSERT_EQ(connected, 1);
    ASSERT_EQ(connect_(0), 1);
    const uint32_t total = g_count.load();
    ASSERT_GT(total, 0u) << "a connection allocates";
    constexpr uint32_t kLast = 40, kStride = 4999;
    const uint32_t tail = total > kLast ? total - kLast : 1;
    for (uint32_t n = 1; n <= total; n = n < tail ? std::min(n + kStride, tail) : n + 1) {
      ASSERT_FALSE(ConnectFailing(n, &connected)) << "allocation " << n << " of " << total;
      ASSERT_TRUE(connected == 0 || connected == 1) << "allocation " << n << ": " << connected;
      ASSERT_EQ(connect_(0), 1);
      ASSERT_EQ(connect_(1), 1) << "connects again after allocation " << n;
      ASSERT_EQ(connect_(0), 1);
    }
  }
};

TEST_F(GuideFaults, GuideCameraConnectionShortOfMemory) {
  Start("usb:0547:114e");  // a camera with a guide port
  SweepAllocations();
}

TEST_F(GuideFaults, AdapterConnectionShortOfMemory) {
  Start("usb:0547:132a,hid:10c4:82cd");  // a camera without one, and the adapter
  SweepAllocations();
}

}  // namespace
