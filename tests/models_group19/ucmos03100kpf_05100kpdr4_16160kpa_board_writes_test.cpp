// What the boards of UCMOS03100KPF (0x1345), UCMOS05100KPD's fourth board
// (0x1380) and UCMOS16160KPA (0x1189) answer beside their sensors' rows:
// 'F' a board register (request 0x0D), 'R' the FIFO reset, 'P' a wait. The
// first two keep their real-time switch inverted in 0xB600 (1 while the
// stream is not in real time) and flush their frame memory with 0xB200 = 1,
// 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms; UCMOS03100KPF reads its
// version word (0xFEFF) once at the open, UCMOS16160KPA at each query.
#include "support/cmos_camera.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos03100kpf_05100kpdr4_16160kpa_board_writes_test {

constexpr uint16_t kKpf = 0x1345, kR4 = 0x1380, kKpa = 0x1189;
const char kSuite[] = "B600BoardWrites";

constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }

Rows Flush() { return {F(0xB200, 1), P(1), R(), P(30), F(0xB200, 0), P(1)}; }

std::vector<Check> SwitchAndFlush() {
  return {{"real time", {Realtime(1)}, {F(0xB600, 0)}},
          {"not real time", {Realtime(0)}, {F(0xB600, 1)}},
          {"flush", {DdrFlush()}, Flush()}};
}

const bool kCases = AddCases({
    {kSuite,
     "RealtimeAndFlush",
     {{kKpf, Started(0), SwitchAndFlush(), Reader::CmosFpgaSonyI2c},
      {kR4, Started(0), SwitchAndFlush(), Reader::CmosFpgaEngine}}},
    // A new word in 0xFEFF after the open: UCMOS03100KPF answers the word it
    // read at the open (0x0103).
    {kSuite,
     "Version",
     {{kKpf,
       Started(0),
       {{"stored", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0x0103)}, {}}},
       Reader::CmosFpgaSonyI2c}}},
});

// The version word read from 0xFEFF (request 0x0C): UCMOS03100KPF's once,
// at the open; UCMOS16160KPA's, whose open polls its chip in 0xFFFF, again
// at each query and never at the open.
TEST(B600BoardVersion, ReadAtTheOpenOrAtEachQuery) {
  struct Want {
    uint16_t product;
    std::vector<uint16_t> atOpen, atTwoQueries;
  };
  const Want wants[] = {{kKpf, {0xFEFF}, {}}, {kKpa, {0xFFFF}, {0xFEFF, 0xFEFF}}};
  for (const Want& w : wants) {
    SCOPED_TRACE(w.product);
    CmosCamera cam(w.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(w.atOpen, cam.Reads(0x0C, 4));
    cam.Clear();
    uint16_t version = 0;
    EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
    EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
    EXPECT_EQ(w.atTwoQueries, cam.Reads(0x0C, 4));
  }
}

}  // namespace ucmos03100kpf_05100kpdr4_16160kpa_board_writes_test
}  // namespace vantrel::test::cases
