// MTR3CMOS19850KPA's open read from its documentation: the chip identifier
// 0x183A polled until it answers (also after reads that missed), then
// nothing more: neither the feature byte nor the FPGA version word (read
// from the board only when asked for, as the writes' transcripts show).
#include "support/chip_open_cases.h"

namespace vantrel::test {
namespace mtr3cmos19850kpa_open_test {

constexpr uint16_t kUsb3 = 0x1110;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// The board-register reads (request 0x0A) of `reg` among the records.
size_t RegisterReads(const CmosCamera& cam, uint16_t reg) {
  size_t n = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == reg) ++n;
  return n;
}

TEST(Mtr3cmos19850kpaOpen, ChipAloneNoFollowUp) {
  ExpectChipOpens(kUsb3,
                  {
                      {"at once", 0x183A, 0, S_OK},
                      {"after misses", 0x183A, 4, S_OK},
                      {"another chip", 0x183B, 0, kTimeout},
                  },
                  [](const CmosCamera& cam) {
                    EXPECT_NE(0u, RegisterReads(cam, 0xFFFF));
                    EXPECT_TRUE(cam.Reads(0x10, 1).empty());
                    EXPECT_EQ(0u, RegisterReads(cam, 0xFEFF));
                  });
}

}  // namespace mtr3cmos19850kpa_open_test
}  // namespace vantrel::test
