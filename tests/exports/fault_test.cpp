// Exceptions thrown below an export stop at the C boundary: a host sees an
// HRESULT and a trace line, never an unwinding it cannot handle. The frame
// buffers fail through this program's allocator, which refuses large
// allocations while armed, as a host short of memory does.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/trace.h"
#include "camera/impl_base.h"
#include "camera/interfaces.h"
#include "exports/recording_camera.h"
#include "nerilux.h"
#include "support/debug_capture.h"

namespace {

// Allocations of this many bytes or more fail while it is not zero.
std::atomic<size_t> g_refuseFrom{0};

}  // namespace

// This program replaces the allocator: its delete frees what its new took
// from malloc. GCC's optimiser sees only the malloc and the free once both
// are inlined and takes them for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  const size_t refuse = g_refuseFrom.load(std::memory_order_relaxed);
  if (refuse && size >= refuse) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace vantrel::test {
namespace {

constexpr uint32_t kWidth = 8000, kHeight = 5800;  // 46 megapixels

// A 16-bit frame buffer of the given size.
size_t FrameBuffer(uint32_t w, uint32_t h) { return std::vector<uint16_t>(size_t{w} * h).size(); }

class ThrowingVersion final : public IVersion {
 public:
  HRESULT QueryInterface(const GUID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT get_FwVersion(char*) override { throw std::out_of_range("version"); }
  HRESULT get_HwVersion(char*) override { return static_cast<HRESULT>(FrameBuffer(kWidth, kHeight)); }
  HRESULT get_ProductionDate(char*) override { return S_OK; }
  HRESULT get_FpgaVersion(char*) override { return S_OK; }
  HRESULT get_Revision(uint16_t*) override { return S_OK; }
};

// Each slot an export reaches allocates a frame buffer or throws.
class ThrowingCamera final : public ImplBase {
 public:
  HNerilux handle() { return reinterpret_cast<HNerilux>(static_cast<ICam*>(this)); }
  HRESULT QueryInterface(const GUID& iid, void** out) override {
    *out = iid == IID_IVersion ? static_cast<IVersion*>(&version_) : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  HRESULT put_Size(uint32_t w, uint32_t h) override { return FrameBuffer(w, h) ? S_OK : S_FALSE; }
  HRESULT put_Hue(int32_t hue) override { return std::vector<HRESULT>{}.at(static_cast<size_t>(hue)); }
  HRESULT put_Speed(uint16_t) override { throw 7; }
  HRESULT Start(DataCallbackV1, DataCallbackV2, DataCallbackV4, DataCallbackExt, BufferCallback, void*, EventCallback,
                EventCallbackExt, void*, void*, uint32_t) override {
    return FrameBuffer(kWidth, kHeight) ? S_OK : S_FALSE;
  }
  void Stop() override { throw std::out_of_range("stop"); }
  void Close() override { FrameBuffer(kWidth, kHeight); }
  HRESULT PullImage(uint32_t, void*, int32_t, int32_t, FrameInfo*) override {
    return FrameBuffer(kWidth, kHeight) ? S_OK : S_FALSE;
  }
  HRESULT PullStillImage(uint32_t, void*, int32_t, int32_t, FrameInfo*) override { throw std::out_of_range("still"); }

 private:
  ThrowingVersion version_;
};

void HostData(const void*, const NxFrameInfoV2*, int32_t, void*) {}

struct Case {
  std::string name;
  std::function<HRESULT(HNerilux)> call;
  HRESULT expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ExportFault : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    saved_ = LogFlags();
    UpdateLogFlags(kLevelBits, kLogError);
    g_refuseFrom = 64u << 20;
  }
  void TearDown() override {
    g_refuseFrom = 0;
    UpdateLogFlags(~0u, saved_);
  }
  ThrowingCamera cam_;
  DebugCapture capture_;
  uint32_t saved_ = 0;
};

TEST_P(ExportFault, AnswersAResultAndTracesTheException) {
  const Case& c = GetParam();
  EXPECT_EQ(c.call(cam_.handle()), c.expected);
  g_refuseFrom = 0;
  const std::vector<std::string> messages = capture_.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("exception: ", 0), 0u) << messages[0];
}

uint8_t g_frame[16];

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportFault,
    ::testing::Values(
        Case{"SizeOutOfMemory", [](HNerilux h) { return Nerilux_put_Size(h, kWidth, kHeight); }, E_OUTOFMEMORY},
        Case{"HueOutOfRange", [](HNerilux h) { return Nerilux_put_Hue(h, 3); }, E_UNEXPECTED},
        Case{"SpeedThrowsAnInteger", [](HNerilux h) { return Nerilux_put_Speed(h, 1); }, E_UNEXPECTED},
        Case{"StartOutOfMemory", [](HNerilux h) { return Nerilux_StartPushModeV2(h, HostData, nullptr); },
             E_OUTOFMEMORY},
        Case{"StopOutOfRange", [](HNerilux h) { return Nerilux_Stop(h); }, E_UNEXPECTED},
        Case{"CloseOutOfMemory",
             [](HNerilux h) {
               Nerilux_Close(h);
               return S_OK;
             },
             S_OK},
        Case{"PullOutOfMemory",
             [](HNerilux h) {
               uint32_t w = 0, ht = 0;
               return Nerilux_PullImage(h, g_frame, 8, &w, &ht);
             },
             E_OUTOFMEMORY},
        Case{"PullStillOutOfRange",
             [](HNerilux h) {
               NxFrameInfoV3 info{};
               return Nerilux_PullImageV3(h, g_frame, 1, 8, 0, &info);
             },
             E_UNEXPECTED},
        Case{"DeBayerOutOfMemory",
             [](HNerilux) {
               // A 12-bit frame goes through a scratch frame, refused before the image is read.
               Nerilux_deBayerV2(0x42474752, kWidth, kHeight, g_frame, g_frame, 12, 24);
               return S_OK;
             },
             S_OK},
        Case{"VersionOutOfRange", [](HNerilux h) { return Nerilux_get_FwVersion(h, reinterpret_cast<char*>(g_frame)); },
             E_UNEXPECTED},
        Case{"VersionOutOfMemory",
             [](HNerilux h) { return Nerilux_get_HwVersion(h, reinterpret_cast<char*>(g_frame)); }, E_OUTOFMEMORY}),
    CaseName());

}  // namespace
}  // namespace vantrel::test
