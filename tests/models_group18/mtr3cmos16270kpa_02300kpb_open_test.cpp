// The opens of the two uncooled cameras with a fan, MTR3CMOS16270KPA (chip
// 0x1200, read at once and 30 ms after each miss) and MTR3CMOS02300KPB (chip
// 0x230A, 100 ms before each read and 30 ms more after a miss), as a table:
// the identifier each accepts, the rhythm of its tries on the simulator's
// clock, and 0x8007001F once 2 s have passed without it.
#include <gtest/gtest.h>

#include <vector>

#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace mtr3cmos16270kpa_02300kpb_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

struct OpenCase {
  const char* name;
  uint16_t product;
  uint16_t answer;  // what the board's chip register 0xFFFF reads
  HRESULT open;
  uint32_t gapMs;  // between two tries that miss
};

// clang-format off
const OpenCase kCases[] = {
    {"16 MP, its chip", 0x1158, 0x1200, S_OK, 0},
    {"16 MP, another chip", 0x1159, 0x230A, kTimeout, 30},
    {"2.3 MP, its chip", 0x1156, 0x230A, S_OK, 0},
    {"2.3 MP, another chip", 0x1157, 0x1200, kTimeout, 130},
};
// clang-format on

const OpenCase* g_case = nullptr;
void Board(VsimConfig& c) {
  c.unpaced = 1;
  c.chipId = g_case->answer;
}

// The open of a camera of `t`: its result, and the times of its tries,
// reads of 0xFFFF (each register read being two transfers 1 ms apart, more
// on a slow machine; tries lie 30 ms and more apart).
struct Opened {
  HRESULT result = E_FAIL;
  std::vector<uint64_t> tries;
};
Opened OpenOn(const OpenCase& t) {
  g_case = &t;
  CmosCamera cam(t.product, Board);
  Opened o;
  if (!cam.handle) return o;
  {
    // The tries' rhythm is the library's pauses: on a running clock a loaded
    // machine's slow reads would stretch the gaps between them.
    HeldClock held;
    o.result = cam.Impl()->EnsureOpen();
  }
  for (const VsimRecord& r : cam.Records()) {
    const bool read = r.kind == VSIM_RECORD_CONTROL && (r.requestType & 0x80) && r.request == 0x0A;
    if (read && r.index == 0xFFFF && (o.tries.empty() || r.timeUs - o.tries.back() > 15000))
      o.tries.push_back(r.timeUs);
  }
  return o;
}

TEST(FanCameraOpen, AcceptsItsChipAndGivesUpAfterTwoSeconds) {
  for (const OpenCase& t : kCases) {
    SCOPED_TRACE(t.name);
    const Opened o = OpenOn(t);
    EXPECT_EQ(t.open, o.result);
    const std::vector<uint64_t>& tries = o.tries;
    if (t.open == S_OK) {
      EXPECT_EQ(1u, tries.size());
      continue;
    }
    ASSERT_LE(2u, tries.size());
    for (size_t i = 1; i < tries.size(); ++i) {
      EXPECT_LE(t.gapMs * 1000, tries[i] - tries[i - 1]) << "try " << i;
      EXPECT_GT((t.gapMs + 20) * 1000, tries[i] - tries[i - 1]) << "try " << i;
    }
    const uint64_t span = tries.back() - tries.front();
    EXPECT_LE(2000000u - t.gapMs * 1000, span);
    EXPECT_GT(2000000u + 50000, span);
  }
}

}  // namespace mtr3cmos16270kpa_02300kpb_open_test
}  // namespace vantrel::test
