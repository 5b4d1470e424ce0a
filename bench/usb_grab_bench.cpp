// CUsb::UsbGrabFrame on a simulated camera in process: the time per frame
// and the heap allocations each frame costs (counted by this program's
// allocator), for a small frame of a few blocks and a larger one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "api/library.h"
#include "host/event.h"
#include "usb_e2e/usb_camera.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// This program replaces the allocator: its delete frees what its new took
// from malloc. GCC's optimiser sees only the malloc and the free once both
// are inlined and takes them for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace vantrel {
namespace {

void GrabFrames(benchmark::State& state) {
  setenv("VANTREL_SIM", "usb:0547:0001", 1);
  StartCatalogue();
  CreateUsbHandleTable();
  {
    test::SimDevice device(0x132A);
    device.Window(static_cast<uint16_t>(state.range(0)), static_cast<uint16_t>(state.range(1)));
    device.config.unpaced = 1;
    device.Add();
    test::UsbCamera<CSonyCmos> cam(test::ModelOf(0x132A), device.Id().c_str(), 4, device.config.frameEndpoint);
    if (cam.bOpenUSB(true, false) != 0) state.SkipWithError("the simulated camera does not open");
    const uint32_t bytes = vsim_frame_bytes(device.id);
    std::vector<uint8_t> frame(bytes);
    Event stop(true, false);
    uint64_t frames = 0;
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
      if (cam.UsbGrabFrame(frame.data(), &stop, bytes, 2000, 0, nullptr) != 1) state.SkipWithError("no frame");
      ++frames;
    }
    state.counters["allocations/frame"] =
        frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0;
    state.SetBytesProcessed(static_cast<int64_t>(frames * bytes));
  }
  DestroyUsbHandleTable();
  host::ReleaseUsbAtUnload();
}
BENCHMARK(GrabFrames)->Args({320, 240})->Args({1024, 1024})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
