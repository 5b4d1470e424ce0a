// What every group 3 model does the same way, on MTR3CMOS20210KPA and
// ATR3CMOS01310KMA: the open polls the chip identifier every 100 ms of the
// simulator's clock for 2 s (a failed read is a mismatch too) unless the
// bare-open flag takes the first read; a frame read waits for the exposure
// range's end plus 3 s in video mode and without limit in trigger mode; a
// row with the on-board ISP switches its white balance and colour matrix
// on at every start.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/trace.h"
#include "host/overlapped.h"
#include "support/group2_camera.h"
#include "support/held_clock.h"
#include "usb/pl_usb.h"

namespace vantrel::test {
namespace model_pattern_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);
constexpr uint16_t kProducts[] = {0x1574, 0x152F};

// Tries at the chip register (each read asked for twice).
size_t ChipTries(const CmosCamera& cam) {
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  return static_cast<size_t>(std::count(reads.begin(), reads.end(), 0xFF00)) / 2;
}

// The open of a board of `product` whose reads of the chip register fail
// from the start, though it holds the right identifier.
HRESULT OpenWithFailingChipReads(uint16_t product) {
  VsimConfig config;
  vsim_default_config(product, &config);
  const int id = vsim_add(&config);
  EXPECT_EQ(1, vsim_fault(id, VSIM_FAULT_CONTROL_AT, 0xFF00, 1000));
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
  const std::string narrow(text);
  host::SetLastError(0);
  const HNerilux handle = Nerilux_Open(std::u16string(narrow.begin(), narrow.end()).c_str());
  const HRESULT hr = handle ? static_cast<BaseImpl*>(reinterpret_cast<ICam*>(handle))->EnsureOpen()
                            : static_cast<HRESULT>(host::GetLastError());
  if (handle) static_cast<BaseImpl*>(reinterpret_cast<ICam*>(handle))->Delete();
  vsim_unplug(id);
  return hr;
}

// Another identifier in 0xFF00, or the right one behind reads that fail:
// 20 reads over 2 s, then 0x8007001F; the bare-open flag accepts the first
// read whatever it returned.
TEST(ModelPattern, ChipPollTimesOutUnlessTheOpenIsBare) {
  for (const uint16_t product : kProducts) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    {
      // The open's 2 s are the tries' pauses alone, not the reads' real time
      // too.
      HeldClock held;
      const uint64_t start = vsim_clock_us();
      CmosCamera cam(product, [](VsimConfig& c) { c.chipId = 0x1234; });
      ASSERT_NE(nullptr, cam.handle);
      EXPECT_EQ(kChipTimeout, cam.Impl()->EnsureOpen());
      held.Release();
      EXPECT_GE(vsim_clock_us() - start, 2000 * 1000ull);
      // A try every 100 ms for 2 s.
      EXPECT_GE(ChipTries(cam), 20u);
      EXPECT_LE(ChipTries(cam), 21u);
    }
    EXPECT_EQ(kChipTimeout, OpenWithFailingChipReads(product));
    const uint32_t flags = g_logFlags.load();
    g_logFlags.store(flags | kFlagBareOpen);
    CmosCamera cam(product, [](VsimConfig& c) { c.chipId = 0x1234; });
    g_logFlags.store(flags);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(1u, ChipTries(cam));
  }
}

// The frame read's time-out follows the exposure range's end, never the
// exposure set: 15 s waits 18,000 ms, 1000 s waits 1,003,000 ms, a range
// ending at 999 us waits 3000 ms; in trigger mode without limit.
TEST(ModelPattern, FrameReadTimeOut) {
  const struct {
    uint16_t product;
    uint32_t rangeEnd;  // 0: the catalogue's
    uint32_t videoMs;
  } cases[] = {{0x1574, 0, 18000}, {0x152F, 0, 1003000}, {0x1574, 999, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.rangeEnd);
    CmosCamera cam(c.product);
    Started(cam, 0);
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 500));
    if (c.rangeEnd) cam.Pl().expoMax = c.rangeEnd;
    EXPECT_EQ(c.videoMs, UsbFrameTimeoutMs(cam.Dev(), cam.Pl().expoMax));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
    EXPECT_EQ(0xFFFFFFFFu, UsbFrameTimeoutMs(cam.Dev(), cam.Pl().expoMax));
  }
}

// White balance (0xFC00) and colour matrix (0xF800) on at each of two
// starts on the colour row with the on-board ISP; the monochrome row
// without it writes neither.
TEST(ModelPattern, OnBoardIspAtEveryStart) {
  const auto ispWrites = [](const CmosCamera& cam) {
    std::vector<uint16_t> regs;
    for (const StampedRow& r : SonyWrites(cam))
      if (r.row.kind == 'B' && (r.row.reg == 0xFC00 || r.row.reg == 0xF800) && r.row.value == 1)
        regs.push_back(r.row.reg);
    return regs;
  };
  const struct {
    uint16_t product;
    std::vector<uint16_t> regs;
  } cases[] = {{0x1574, {0xFC00, 0xF800}}, {0x152F, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    for (int start = 0; start < 2; ++start) {
      cam.Clear();
      ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
      EXPECT_EQ(c.regs, ispWrites(cam)) << "start " << start;
      ASSERT_EQ(S_OK, cam.Api()->StopCamera());
    }
  }
}

}  // namespace model_pattern_test
}  // namespace vantrel::test
