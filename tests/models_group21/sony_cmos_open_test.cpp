// The opens of group 21's Sony-sensor cameras, as a table: U3CMOS16160KPB
// and U3CMOS16300KPA read board register 0xFFFF at once and 30 ms after
// every miss until it reads 0x1200, giving up with 0x8007001F once 2 s have
// passed; U3CMOS16160KPB then reads its board's version word in 0xFEFF.
// U3CMOS03150KPH reads no chip at all. The clock is held through the open,
// so the polls are spaced by the library's pauses alone, to the microsecond,
// however long the transfers take for real on a loaded machine.
#include <gtest/gtest.h>

#include <vector>

#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace sony_cmos_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

struct OpenCase {
  const char* name;
  uint16_t product;
  uint16_t answer;  // what the board's chip register 0xFFFF reads
  HRESULT open;
  size_t tries;  // tries at 0xFFFF: 1 for a match, 0 for none, kGiveUp
  bool readsVersion;
};

// Each try is a read of two transfers 1 ms apart; a miss pauses 30 ms more.
constexpr uint64_t kReadUs = 1000, kTryUs = 31000;
// Try k ends 31k + 1 ms after the first began: try 64 ends at 1985 ms, try
// 65 at 2016 ms, the first past 2 s, after which the open gives up.
constexpr size_t kGiveUp = 66;

// clang-format off
const OpenCase kCases[] = {
    {"U3CMOS16160KPB, its chip", 0x3016, 0x1200, S_OK, 1, true},
    {"U3CMOS16160KPB USB 2.0, another chip", 0x4016, 0x1201, kTimeout, kGiveUp, false},
    {"U3CMOS16300KPA, its chip", 0x107C, 0x1200, S_OK, 1, false},
    {"U3CMOS16300KPA USB 2.0, another chip", 0x107E, 0x0000, kTimeout, kGiveUp, false},
    {"U3CMOS03150KPH, any chip", 0x3314, 0x1234, S_OK, 0, false},
    {"U3CMOS03150KPH USB 2.0, any chip", 0x4314, 0x1234, S_OK, 0, false},
};
// clang-format on

const OpenCase* g_case = nullptr;
void Board(VsimConfig& c) {
  c.unpaced = 1;
  c.chipRead = VSIM_CHIP_BOARD;
  c.chipRegister = 0xFFFF;
  c.chipId = g_case->answer;
}

TEST(SonyCmosOpen, WaitsForItsChipAndGivesUpAfterTwoSeconds) {
  for (const OpenCase& t : kCases) {
    SCOPED_TRACE(t.name);
    g_case = &t;
    // Held from before Nerilux_Open, which opens the camera; EnsureOpen then
    // answers what that open returned.
    HeldClock held;
    CmosCamera cam(t.product, Board);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(t.open, cam.Impl()->EnsureOpen());
    held.Release();
    std::vector<uint64_t> reads;
    bool version = false;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || !(r.requestType & 0x80) || r.request != 0x0A) continue;
      if (r.index == 0xFEFF) version = true;
      if (r.index == 0xFFFF) reads.push_back(r.timeUs);
    }
    EXPECT_EQ(t.readsVersion, version);
    ASSERT_EQ(2 * t.tries, reads.size());
    for (size_t i = 0; i + 1 < reads.size(); i += 2) {
      EXPECT_EQ(kReadUs, reads[i + 1] - reads[i]) << "try " << i / 2;
      if (i) {
        EXPECT_EQ(kTryUs, reads[i] - reads[i - 2]) << "try " << i / 2;
      }
    }
  }
}

}  // namespace sony_cmos_open_test
}  // namespace vantrel::test
