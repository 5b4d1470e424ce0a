// The writes of ITCMOS02300KMD's board, read from its documentation, that
// the cameras built on it share (the monochrome camera and its colour
// form): the 1920 x 1200 sensor of chip 0x249B behind the board of register
// pairs that holds the frame length (0x4000/0x5000) and the line length
// (0x8000), on a board of version word 0x0600 (50 MHz) unless a case says
// otherwise.
#pragma once

#include "support/sensor_1920_rows.h"

namespace vantrel::test::cases::sensor1920::kmd {

// Started at full bandwidth, at 30.0 frames a second where `precise`.
inline std::vector<Step> StartedAt(int64_t format = k8, bool precise = true) {
  return sensor1920::StartedAt(format, precise, 300);
}

// The rows of 1024-byte packets: r = (w >> 4) & 63 and k = w >> 10 (at 12
// bits (w >> 3) & 63 and w >> 9), r x 256 + k, then h x (k + 1 when r is
// not 0); on a board from version 0x0500 on after the frame memory: B =
// pixel bytes + 4096, N = 512,000,000 / B - 1 slots, the memory N x B, one
// pair list.
inline Rows Packets(uint16_t layout, uint16_t count) { return {B(0x5C00, layout), B(0x5E00, count)}; }
inline Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, const Rows& packets) {
  return sensor1920::FrameMemory(kPairBoard, n, b, total, packets);
}
// 1920 x 1200: B = 2,308,096, N = 220, 0x1E442000; r = 56, k = 1.
inline const Rows kFullPackets = Packets(0x3801, 2400);
inline const Rows kFullMemory = FrameMemory(220, 2308096, 0x1E442000, kFullPackets);
// At 12 bits: B = 4,612,096, N = 110, 0x1E3D4000; r = 48, k = 3.
inline const Rows kWideMemory = FrameMemory(110, 4612096, 0x1E3D4000, Packets(0x3003, 4800));

// The window w x h from (x, y), the board's at 0xA200 to 0xA800; the frame
// memory.
inline Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return sensor1920::Window(kPairBoard, w, h, x, y, memory);
}
// One exposure, VMAX at 0x4000/0x5000, the fixed 14 microseconds in ticks
// (700 at 50 MHz), the frame time F = line x 1254.
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint16_t fixed, uint32_t f) {
  return sensor1920::Exposure(kPairBoard, s, v, e, fixed, f);
}
inline Rows SensorTrigger(uint8_t m) { return sensor1920::SensorTrigger(kPairBoard, m); }
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// The line length and the pace word beside it (0xEC28: on a USB 3 row 20,
// 1000 at 12 bits; else 2000, 4000 at 12 bits).
inline Rows Line(uint32_t line, uint16_t pace) { return {B(0x8000, line), B(0xEC28, pace)}; }

}  // namespace vantrel::test::cases::sensor1920::kmd
