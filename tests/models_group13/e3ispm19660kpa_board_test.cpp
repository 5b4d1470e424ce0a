// The open and frame read of E3ISPM19660KPA as its documentation gives them:
// chip identifier 0x676C in board register 0xFF00, then the version byte
// and the board's version word; each frame ends in a 60-byte trailer whose
// frame number sits 20 bytes and whose ticks of a 100 MHz counter sit 12
// bytes before the end, and the start ends with 0xEE00.
#include "support/chip_open_cases.h"
#include "support/trailer_by_version.h"

namespace vantrel::test {
namespace e3ispm19660kpa_board_test {

constexpr uint16_t kMain = 0x1501, kUsb2 = 0x1502;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

TEST(Isp676cOpen, ChipIdentifierThenVersionByte) {
  ExpectChipOpens(kMain,
                  {
                      {"at once", 0x676C, 0, S_OK},
                      {"after misses", 0x676C, 3, S_OK},
                      {"another chip", 0x1252, 0, kTimeout},
                  },
                  [](const CmosCamera& cam) { EXPECT_EQ(cam.config.chipId == 0x676C, !cam.Reads(0x10, 1).empty()); });
}

// Binned frames on both rows.
TEST(Isp676cFrames, SixtyByteTrailerNumberedTwentyBytesBack) {
  for (const uint16_t product : {kMain, kUsb2}) CheckTrailers(product, 1, 2560, 1920, 100.0, {{0, 60, true}});
}

}  // namespace e3ispm19660kpa_board_test
}  // namespace vantrel::test
