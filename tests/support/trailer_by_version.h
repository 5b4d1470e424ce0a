// The frame trailer and the late start step of the group's ISP cameras by
// FPGA version word: inside the camera's range each frame ends in the 60-byte
// trailer (frame number and ticks of the camera's clock) and the start sets
// board register 0xEE00; outside it the trailer is 52 bytes that are not
// read, and 0xEE00 is never written.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {

struct TrailerCase {
  uint16_t version;
  uint32_t trailer;
  bool late;
};

inline bool WroteBoard(const CmosCamera& cam, uint16_t reg) {
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == reg) return true;
  return false;
}

// Each case on a camera of `product` streaming resolution `res`, `width` x
// `height`, with ticks of `clockMHz`.
inline void CheckTrailers(uint16_t product, uint32_t res, uint32_t width, uint32_t height, double clockMHz,
                          const std::vector<TrailerCase>& cases) {
  for (const TrailerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << product << " version " << c.version);
    static uint16_t word;
    word = c.version;
    CmosCamera cam(product, [](VsimConfig& config) {
      config.versionWord = word;
      config.unpaced = 1;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
    EXPECT_EQ(width * height + c.trailer, vsim_frame_bytes(cam.id));
    EXPECT_EQ(c.late, WroteBoard(cam, 0xEE00));

    // Two frames through the model's read: number and time stamp only from
    // the long trailer (the simulator's ticks are the frame number x 10^6).
    std::vector<uint8_t> memory(width * height + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, width, height, nullptr));
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, width, height, nullptr));
    EXPECT_EQ(c.trailer, frame.trailerBytes);
    EXPECT_EQ(c.late, (frame.info.flag & kInfoSeq) != 0);
    if (c.late) {
      EXPECT_NE(0u, frame.info.seq);
      EXPECT_EQ(static_cast<uint64_t>(frame.info.seq * 1000000.0 / clockMHz), frame.info.timestamp);
    }
    cam.Api()->StopCamera();
  }
}

// What a start writes by FPGA version word: whether it switches the readout
// on board register 0x2000, and the board ISP's Bayer phase (0xF400) and
// demosaic method (0xF600).
struct StartByVersion {
  uint16_t version;
  bool readoutSwitch;
  uint16_t bayer, demosaic;
};

inline int32_t LastBoardValue(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == reg) value = r.row.value;
  return value;
}

// Each case on a camera of `product` started at resolution `res`.
inline void CheckStarts(uint16_t product, uint32_t res, const std::vector<StartByVersion>& cases) {
  for (const StartByVersion& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << product << " version " << c.version);
    static uint16_t word;
    word = c.version;
    CmosCamera cam(product, [](VsimConfig& config) { config.versionWord = word; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
    EXPECT_EQ(c.readoutSwitch, WroteBoard(cam, 0x2000));
    EXPECT_EQ(c.bayer, LastBoardValue(cam, 0xF400));
    EXPECT_EQ(c.demosaic, LastBoardValue(cam, 0xF600));
    cam.Api()->StopCamera();
  }
}

}  // namespace vantrel::test
