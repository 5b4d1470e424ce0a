// The opens of group 21's Sony-sensor cameras, as a table: U3CMOS16160KPB
// and U3CMOS16300KPA read board register 0xFFFF at once and 30 ms after
// every miss until it reads 0x1200, giving up with 0x8007001F once 2 s have
// passed; U3CMOS16160KPB then reads its board's version word in 0xFEFF.
// U3CMOS03150KPH reads no chip at all.
#include <gtest/gtest.h>

#include <vector>

#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace sony_cmos_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

struct OpenCase {
  const char* name;
  uint16_t product;
  uint16_t answer;  // what the board's chip register 0xFFFF reads
  HRESULT open;
  size_t tries;  // reads of 0xFFFF: 1 for a match, 0 for none, else many
  bool readsVersion;
};

// clang-format off
const OpenCase kCases[] = {
    {"U3CMOS16160KPB, its chip", 0x3016, 0x1200, S_OK, 1, true},
    {"U3CMOS16160KPB USB 2.0, another chip", 0x4016, 0x1201, kTimeout, 2, false},
    {"U3CMOS16300KPA, its chip", 0x107C, 0x1200, S_OK, 1, false},
    {"U3CMOS16300KPA USB 2.0, another chip", 0x107E, 0x0000, kTimeout, 2, false},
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
    CmosCamera cam(t.product, Board);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(t.open, cam.Impl()->EnsureOpen());
    // Tries: reads of 0xFFFF more than 15 ms apart (each read is two
    // transfers 1 ms apart).
    std::vector<uint64_t> tries;
    bool version = false;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || !(r.requestType & 0x80) || r.request != 0x0A) continue;
      if (r.index == 0xFEFF) version = true;
      if (r.index == 0xFFFF && (tries.empty() || r.timeUs - tries.back() > 15000)) tries.push_back(r.timeUs);
    }
    EXPECT_EQ(t.readsVersion, version);
    if (t.tries < 2) {
      EXPECT_EQ(t.tries, tries.size());
      continue;
    }
    ASSERT_LE(2u, tries.size());
    for (size_t i = 1; i < tries.size(); ++i) {
      EXPECT_LE(30000u, tries[i] - tries[i - 1]) << "try " << i;
      EXPECT_GT(50000u, tries[i] - tries[i - 1]) << "try " << i;
    }
    const uint64_t span = tries.back() - tries.front();
    EXPECT_LE(2000000u - 30000u, span);
    EXPECT_GT(2000000u + 50000u, span);
  }
}

}  // namespace sony_cmos_open_test
}  // namespace vantrel::test
