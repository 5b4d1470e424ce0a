// MTR3ISPM01560KPA by FPGA version word: from 0x0202 to 0x0FFF each frame
// ends in the 60-byte trailer (frame number and ticks of 96.002 MHz) and the
// start sets board register 0xEE00; outside (0x0201 below, 0x1000 above) the
// trailer is 52 bytes that are not read and 0xEE00 is never written.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "models_sony_bulk/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUsb3 = 0x11D0;

bool Wrote(const CmosCamera& cam, uint16_t reg) {
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == reg) return true;
  return false;
}

TEST(Mtr3ispm01560kpaBoard, TrailerAndLateStartByVersion) {
  const struct {
    uint16_t version;
    uint32_t trailer;
    bool late;
  } cases[] = {{0x0201, 52, false}, {0x0202, 60, true}, {0x0FFF, 60, true}, {0x1000, 52, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.version);
    static uint16_t word;
    word = c.version;
    CmosCamera cam(kUsb3, [](VsimConfig& config) {
      config.versionWord = word;
      config.unpaced = 1;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    EXPECT_EQ(1440u * 1080u + c.trailer, vsim_frame_bytes(cam.id));
    EXPECT_EQ(c.late, Wrote(cam, 0xEE00));

    // Two frames through the model's read: number and time stamp only from
    // the long trailer (the simulator's ticks are the frame number x 10^6).
    std::vector<uint8_t> memory(1440 * 1080 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 1440, 1080, nullptr));
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 1440, 1080, nullptr));
    EXPECT_EQ(c.trailer, frame.trailerBytes);
    EXPECT_EQ(c.late, (frame.info.flag & kInfoSeq) != 0);
    if (c.late) {
      EXPECT_NE(0u, frame.info.seq);
      EXPECT_EQ(static_cast<uint64_t>(frame.info.seq * 1000000.0 / 96.002), frame.info.timestamp);
    }
    cam.Api()->StopCamera();
  }
}

}  // namespace
}  // namespace vantrel::test
