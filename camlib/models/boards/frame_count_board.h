// The CMOS boards that count the frames they let out (board 0x0A00), keep
// them in frame memory and are told each frame's size, with the sensor
// behind the bridge registers, the chip identifier in FPGA register 0xFFFF,
// the FPGA version word in 0xFEFF, a tail light and a bit-depth switch by
// vendor request 0x22. Their registers are named here once, with what
// tells one such board from another: its line lengths, its chip and the
// region rule of its crop.
#pragma once

#include <cstdint>

#include "models/boards/cmos_sensor_desc.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

// The board's registers.
namespace framecountreg {
constexpr uint16_t kFrameSizeLow = 0x5A00, kFrameSizeMid = 0x5C00, kFrameSizeHigh = 0x5E00;  // 4-pixel words
// The crop: width in units of 4 pixels, height in rows, on, mode.
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropOn = 0xA600, kCropMode = 0xA800;
constexpr uint16_t kFrameMemory = 0xB600;  // 1 outside real-time mode
constexpr uint16_t kTailLight = 0xC000;
constexpr uint16_t kChipId = 0xFFFF, kFpgaVersion = 0xFEFF;
// The sample width switch: a vendor request without data, value 0 then 1.
constexpr uint8_t kDepthRequest = 0x22;
}  // namespace framecountreg

struct FrameCountBoardDesc {
  LineTable lines;       // line length by speed level, doubled at high bit depth
  uint32_t initialLine;  // before the first speed
  uint16_t chipId;       // the identifier FPGA register 0xFFFF shows
  RoiRule roi;
};

// What such a board's sensor keeps of the stream it set: the line length in
// force and the window.
struct LineAndWindow {
  uint32_t line;
  uint16_t width, height;
};

// At the open: the board's first line and its whole frame.
constexpr LineAndWindow OpenWindow(const FrameCountBoardDesc& b) {
  return {b.initialLine, static_cast<uint16_t>(b.roi.fixedWidth), static_cast<uint16_t>(b.roi.fixedHeight)};
}

// The open's poll of the chip identifier: every 50 ms, 30 reads or 2 s at
// most.
constexpr IdPoll FrameCountChipPoll(uint16_t chipId) { return {chipId, 30, 2000, 50, 0}; }

// Such a board as the CMOS board of the generic camera: the open polls its
// chip with `chipPoll` and reads its FPGA version word once; 0xB600 holds 1
// while the stream is not in real time; the tail light from FPGA version
// 0x101 on; guide pulses counted in half milliseconds where `halfMsGuide`
// says so; triggers through the stream gate, the frame memory flushed
// inside the stop of the frames. Its crop and frame size are its sensor's
// rows.
constexpr CmosBoardDesc FrameCountCmosBoard(const IdPoll& chipPoll, bool halfMsGuide) {
  CmosBoardDesc b;
  b.chipRegister = framecountreg::kChipId;
  b.chipPoll = &chipPoll;
  b.fpgaVersionRegister = framecountreg::kFpgaVersion;
  b.notRealtime = framecountreg::kFrameMemory;
  b.caps = {0, devcap::kTailLight, 0x101, false};
  b.tailLight = framecountreg::kTailLight;
  b.halfMsGuide = halfMsGuide;
  b.gateTrigger = true;
  b.gateStopFlushes = true;
  return b;
}

}  // namespace vantrel
