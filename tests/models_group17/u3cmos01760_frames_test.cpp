// The frame time stamps of the 1600 x 1100 and 5440 x 3648 cameras: the
// monochrome 1600 x 1100 board's trailer counts 100 MHz from FPGA version
// 0x700 on and 103.846 MHz before it, the colour board's 103.846 MHz on
// every version, the 5440 x 3648 boards' 102.094 MHz; the 3200 x 2200
// boards' trailers count as the monochrome 1600 x 1100 board's (both colours
// alike), their fourth revision's 100 MHz on every version, the 6464 x 4852
// boards' 103.846 MHz on every version. The simulated board
// counts 10 ms of its clock a frame, so a frame's stamp is its number times
// 10,000 us only when the camera divides by its board's clock.
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace u3cmos01760_frames_test {

TEST(U3cmos01760Frames, TimeStampsFollowTheBoardsTickClock) {
  struct Board {
    uint16_t product, version;
  };
  const Board boards[] = {{0x128A, 0x06FF}, {0x128A, 0x0700}, {0x1288, 0x0700}, {0x1227, 0},
                          {0x1286, 0x06FF}, {0x1284, 0x0700}, {0x148B, 0x0100}, {0x122F, 0x0700}};
  for (const Board& b : boards) {
    SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << b.product << ", version 0x" << b.version);
    ExpectStampsAtVersion(b.product, b.version);
  }
}

}  // namespace u3cmos01760_frames_test
}  // namespace vantrel::test
