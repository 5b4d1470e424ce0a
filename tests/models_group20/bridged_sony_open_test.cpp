// The opens of the four Sony-sensor cameras on the bridged board, as a
// table: GPCMOS02300KMA asks the board's version byte (request 0x10) and
// then waits for chip 0x230B, GPCMOS02300KPB for 0x230B and GPCMOS02300KPA
// for 0x230A without asking it, each reading board register 0xFFFF at once
// and 30 ms after every miss and giving up with 0x8007001F once 2 s have
// passed; U3CMOS03150KPD, U3CMOS03150KPF and UCMOS03100KPJ read no chip at
// all.
#include <gtest/gtest.h>

#include <vector>

#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace bridged_sony_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

struct OpenCase {
  const char* name;
  uint16_t product;
  uint16_t answer;  // what the board's chip register 0xFFFF reads
  HRESULT open;
  size_t tries;  // reads of 0xFFFF: 1 for a match, 0 for none, else many
  bool asksVersion;
};

// clang-format off
const OpenCase kCases[] = {
    {"KMA, its chip", 0x100A, 0x230B, S_OK, 1, true},
    {"KMA USB 2.0, another chip", 0x100F, 0x230A, kTimeout, 2, true},
    {"KPB, its chip", 0x1008, 0x230B, S_OK, 1, false},
    {"KPB, another chip", 0x100D, 0x230A, kTimeout, 2, false},
    {"KPA, its chip", 0xE317, 0x230A, S_OK, 1, false},
    {"KPA, another chip", 0xE217, 0x230B, kTimeout, 2, false},
    {"U3CMOS03150KPD, any chip", 0x3731, 0x1234, S_OK, 0, false},
    {"U3CMOS03150KPF, any chip", 0xC312, 0x1234, S_OK, 0, false},
    {"U3CMOS03150KPF USB 2.0, any chip", 0xD312, 0x1234, S_OK, 0, false},
    {"UCMOS03100KPJ, any chip", 0xF312, 0x1234, S_OK, 0, false},
};
// clang-format on

const OpenCase* g_case = nullptr;
void Board(VsimConfig& c) {
  c.unpaced = 1;
  c.chipRead = VSIM_CHIP_BOARD;
  c.chipRegister = 0xFFFF;
  c.chipId = g_case->answer;
}

TEST(BridgedSonyOpen, WaitsForItsChipAndGivesUpAfterTwoSeconds) {
  for (const OpenCase& t : kCases) {
    SCOPED_TRACE(t.name);
    g_case = &t;
    // Held, the clock moves by the library's pauses alone: a read's two
    // transfers stay 1 ms apart however long they take for real on a
    // loaded machine. The camera opens as it is made, so the clock is held
    // from before.
    HeldClock held;
    CmosCamera cam(t.product, Board);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(t.open, cam.Impl()->EnsureOpen());
    held.Release();
    // Tries: reads of 0xFFFF more than 15 ms apart (each read is two
    // transfers 1 ms apart).
    std::vector<uint64_t> tries;
    bool asked = false;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || !(r.requestType & 0x80)) continue;
      if (r.request == 0x10) asked = true;
      if (r.request == 0x0A && r.index == 0xFFFF && (tries.empty() || r.timeUs - tries.back() > 15000))
        tries.push_back(r.timeUs);
    }
    EXPECT_EQ(t.asksVersion, asked);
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

}  // namespace bridged_sony_open_test
}  // namespace vantrel::test
