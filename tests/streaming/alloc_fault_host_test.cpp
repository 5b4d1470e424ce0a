// A host short of memory: the library's allocations fail on command, in any
// of its threads, while a simulated camera streams through a copy of the
// library. The library answers with an error (an export's E_OUTOFMEMORY,
// or the stream's error event) and the host lives; once memory is back,
// the next start streams again. This program replaces the allocator for
// the whole process, libraries included, so it is a program of its own.
// Only allocations that the library's own code makes are refused: the
// simulator stands in for the camera, whose memory is not the host's,
// except in the case of a simulated camera short of memory itself, whose
// allocations alone are refused there.
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstddef>

#include "streaming/stream_host.h"
#include "support/replaced_allocator.h"

namespace {

// Allocations of this many bytes or more by code of the module loaded at
// g_refusingModule fail while g_refuseFrom is not zero. With g_refusingSim
// the module is the simulator's, and an allocation is its own when its code
// is nearer on the stack than the library's: the simulator's vectors may
// run code of another module's copy of their template.
std::atomic<size_t> g_refuseFrom{0};
std::atomic<const void*> g_refusingModule{nullptr};
std::atomic<const void*> g_libraryModule{nullptr};
std::atomic<bool> g_refusingSim{false};

const void* ModuleAt(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

bool SimNearest() {
  void* frames[24];
  const int n = backtrace(frames, 24);
  for (int i = 0; i < n; ++i) {
    const void* module = ModuleAt(frames[i]);
    if (module == g_refusingModule.load()) return true;
    if (module == g_libraryModule.load()) return false;
  }
  return false;
}

}  // namespace

bool vantrel::test::Refuses(std::size_t size, const void* caller) noexcept {
  const size_t refuse = g_refuseFrom.load(std::memory_order_relaxed);
  if (!refuse || size < refuse) return false;
  if (g_refusingSim.load()) return SimNearest();
  return ModuleAt(caller) == g_refusingModule.load();
}

namespace vantrel::test {
namespace {

constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);
constexpr uint32_t kEventFpnc = 15;
constexpr uint32_t kOptionFpnc = 0x67;
constexpr uint16_t kUcmos01200kpa = 0x110F;  // 1280 x 960 and 640 x 480

// Refuses the library's allocations of `bytes` or more for its life.
struct ShortOfMemory {
  explicit ShortOfMemory(size_t bytes) { g_refuseFrom = bytes; }
  ~ShortOfMemory() { g_refuseFrom = 0; }
};

// The module that holds `fn`.
const void* ModuleOf(void* fn) { return ModuleAt(fn); }

class AllocFault : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    fpncOnce_ = lib_.Bind<Handle1>("Nerilux_FpncOnce");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    putESize_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize");
    getSize_ = lib_.Bind<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size");
    g_refusingModule = ModuleOf(reinterpret_cast<void*>(open_));
    ASSERT_NE(g_refusingModule.load(), nullptr);
  }
  void TearDown() override {
    g_refuseFrom = 0;
    g_refusingSim = false;
    StreamHost::TearDown();
  }
  HRESULT Start(HNerilux h, Recorder& rec) { return startV4_(h, &Recorder::OnV4, &rec, &Recorder::OnEvent, &rec); }
  // Frames keep coming: `n` more than now.
  static bool FramesGoOn(Recorder& rec, uint32_t n = 3) {
    const uint32_t from = rec.Frames();
    return rec.WaitFor([&](Recorder& r) { return r.frames >= from + n; });
  }
  // A stopped camera starts again and streams.
  void StartsAgain(HNerilux h) {
    Recorder again;
    again.handle = h;
    ASSERT_EQ(Start(h, again), S_OK);
    EXPECT_TRUE(FramesGoOn(again));
    EXPECT_EQ(stop_(h), S_OK);
  }
  // Bytes of the camera's frame at its current resolution, one sample each.
  size_t FramePixels(HNerilux h) {
    int32_t w = 0, ht = 0;
    EXPECT_EQ(getSize_(h, &w, &ht), S_OK);
    return size_t(w) * size_t(ht);
  }

  Handle1* fpncOnce_ = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*putESize_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*getSize_)(HNerilux, int32_t*, int32_t*) = nullptr;
};

// A calibration whose sums there is no memory for is refused by the export
// that starts it; the stream goes on, and with memory back the calibration
// runs to its table.
TEST_F(AllocFault, CalibrationShortOfMemoryFailsAtItsStart) {
  Recorder rec;
  HNerilux h = OpenNew();
  ASSERT_NE(h, nullptr);
  CloseAtExit closer{close_, h};
  rec.handle = h;
  ASSERT_EQ(Start(h, rec), S_OK);
  ASSERT_TRUE(FramesGoOn(rec));
  const size_t sums = FramePixels(h) * sizeof(uint32_t);
  {
    ShortOfMemory short_(sums / 2);
    EXPECT_EQ(fpncOnce_(h), kOutOfMemory);
    EXPECT_TRUE(FramesGoOn(rec));
  }
  int32_t status = -1;
  ASSERT_EQ(getOption_(h, kOptionFpnc, &status), S_OK);
  EXPECT_EQ(status, 0);  // no table, not calibrating
  {
    std::lock_guard<std::mutex> lock(rec.mutex);
    EXPECT_FALSE(rec.Saw(kEventError));
  }
  ASSERT_EQ(fpncOnce_(h), S_OK);
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventFpnc); }));
  ASSERT_EQ(getOption_(h, kOptionFpnc, &status), S_OK);
  EXPECT_EQ(status, 2);  // a table, off
  EXPECT_EQ(stop_(h), S_OK);
  StartsAgain(h);
}

// A start made while the library's allocations of a size or more fail:
// refused with E_OUTOFMEMORY, or started and then either streaming or
// ended on the error event, whichever allocation fails on whichever of the
// library's threads; the host lives, and with memory back the next start
// streams. Among the sizes, the smallest fails the start itself and the
// next the first frame's processing on the pipeline thread.
TEST_F(AllocFault, StartShortOfMemory) {
  for (const size_t bytes : {size_t{1}, size_t{64}, size_t{4096}, size_t{1} << 20}) {
    SCOPED_TRACE(bytes);
    // A camera of its own, whose first start makes its pipeline.
    HNerilux h = OpenNew(nullptr, false, kUcmos01200kpa);
    ASSERT_NE(h, nullptr);
    CloseAtExit closer{close_, h};
    {
      Recorder rec;
      rec.handle = h;
      ShortOfMemory short_(bytes);
      // A start that fails leaves the camera stopped; a stop made while
      // memory is still short ends the stream all the same.
      const HRESULT hr = Start(h, rec);
      if (hr >= 0) {
        EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.frames >= 3 || r.Saw(kEventError); }));
        EXPECT_EQ(stop_(h), S_OK);
      } else {
        EXPECT_EQ(hr, kOutOfMemory);
      }
    }
    StartsAgain(h);
  }
}

// A resolution change that runs short of memory answers E_OUTOFMEMORY;
// with memory back, the next start streams.
TEST_F(AllocFault, ResolutionChangeShortOfMemory) {
  HNerilux h = OpenNew(nullptr, false, kUcmos01200kpa);
  ASSERT_NE(h, nullptr);
  CloseAtExit closer{close_, h};
  StartsAgain(h);
  {
    ShortOfMemory short_(16 * 1024);
    EXPECT_EQ(putESize_(h, 1), kOutOfMemory);
  }
  StartsAgain(h);
}

// The simulated camera short of memory for its frames (as the largest
// sensors' frames may find it): it fails the frame's reads as a device that
// stopped does, so the stream ends on the library's event of a camera gone
// and the host lives; with its memory back the next start streams.
TEST_F(AllocFault, SimulatedCameraShortOfMemoryStops) {
  HNerilux h = OpenNew(nullptr, false, kUcmos01200kpa);
  ASSERT_NE(h, nullptr);
  CloseAtExit closer{close_, h};
  const size_t frame = FramePixels(h);
  {
    g_libraryModule = g_refusingModule.load();
    g_refusingModule = ModuleOf(reinterpret_cast<void*>(add_));
    ASSERT_NE(g_refusingModule.load(), nullptr);
    void* first[1];
    backtrace(first, 1);  // loads the unwinder before any allocation is refused
    g_refusingSim = true;
    ShortOfMemory short_(frame / 2);
    Recorder rec;
    rec.handle = h;
    ASSERT_EQ(Start(h, rec), S_OK);
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventError) || r.Saw(kEventRemoved); }));
    EXPECT_EQ(rec.Frames(), 0u);
    EXPECT_EQ(stop_(h), S_OK);
  }
  StartsAgain(h);
}

}  // namespace
}  // namespace vantrel::test
