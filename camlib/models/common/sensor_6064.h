// The colour 6064 x 4040 Sony sensor (chip 0x1291) whose 8-bit registers
// with 16-bit addresses sit behind the board's bridge: what every board
// that carries it reaches the same way. Its registers, the rows that run it
// with its trigger rows cleared, its three readout programmes (the whole
// frame, 2 x 2 and 3 x 3), the conversion gain's rows and the shutter
// rule of its lines: 72 ticks a microsecond, 36 in low-noise mode, the
// shortest frame the window and 56 lines. Description data and pure rules
// only; the boards' own registers and timing are with their cameras
// (models/group16/atr3cmos24500kpb.cpp, models/group19/atr3cmos24500kpc.cpp).
#pragma once

#include <cmath>
#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel::sensor6064 {

constexpr uint16_t kChipId = 0x1291;
// A line counts `initlength` clocks of 72 MHz, of 36 MHz in low-noise mode.
constexpr uint32_t kLineMHz = 72, kLowNoiseLineMHz = 36;
constexpr uint32_t kFrameMargin = 56;  // the shortest frame: the window and these lines
// The frame less this in microseconds goes to the board's long-exposure
// timer.
constexpr uint32_t kLongTimerUs = 300000;

// The sensor's registers, as page << 8 | byte (through the bridge).
namespace sensor {
constexpr uint16_t kMode = 0x0000;         // 0x04 operating, 0x01 standby, 0x00 after a still switch, 0x06 long
constexpr uint16_t kReadoutHold = 0x0002;  // 0x01 through the long-exposure sequence
constexpr uint16_t kReadoutMode = 0x0001;  // the programme's first register
constexpr uint16_t kShutterLow = 0x0005, kShutterHigh = 0x0006;
constexpr uint16_t kRowStartLow = 0x0022, kRowStartHigh = 0x0023, kRowsLow = 0x0024, kRowsHigh = 0x0025;
constexpr uint16_t kGainLow = 0x003D, kGainHigh = 0x003E, kGain2Low = 0x003F, kGain2High = 0x0040;
constexpr uint16_t kBlackLow = 0x005C, kBlackHigh = 0x005D;
constexpr uint16_t kTriggerA = 0x00C5, kTriggerB = 0x00C6, kTriggerC = 0x00CA;
constexpr uint16_t kHighGainA = 0x041F, kHighGainB = 0x05E2;  // the high conversion gain's two rows
constexpr uint16_t kCgSwitch = 0x05E1, kCgA = 0x05A6, kCgB = 0x05A8;
constexpr uint8_t kOperating = 0x04, kStandby = 0x01, kStillRunning = 0x00, kLongRunning = 0x06;
}  // namespace sensor

// The sensor operating with its trigger rows cleared: the first list of
// every trigger call.
inline constexpr RegRow kOperate[] = {Sen(sensor::kMode, sensor::kOperating), Sen(sensor::kTriggerA, 0x00),
                                      Sen(sensor::kTriggerB, 0x00), Sen(sensor::kTriggerC, 0x01)};

// The readout programmes: 153 sensor writes each, the same registers from
// 0x0001 to 0x08B7 in ascending order on pages 0x00 (26), 0x02 (6), 0x04
// (38), 0x05 (42), 0x06 (4), 0x07 (35) and 0x08 (2). Known are the readout
// mode in the first and the last three, the same in every mode; the 149
// between are not known and never sent.
constexpr uint16_t kProgrammeRows = 153;
constexpr RegRow ProgrammeEnd(int i) {
  return i == 0 ? Sen(0x079F, 0x10) : i == 1 ? Sen(0x08B6, 0x00) : Sen(0x08B7, 0x00);
}
inline constexpr RegRow kProgrammes[3][5] = {
    {Sen(sensor::kReadoutMode, 0x29), Unknown(149), ProgrammeEnd(0), ProgrammeEnd(1), ProgrammeEnd(2)},
    {Sen(sensor::kReadoutMode, 0x39), Unknown(149), ProgrammeEnd(0), ProgrammeEnd(1), ProgrammeEnd(2)},
    {Sen(sensor::kReadoutMode, 0x2F), Unknown(149), ProgrammeEnd(0), ProgrammeEnd(1), ProgrammeEnd(2)}};
static_assert(ProgramRows(kProgrammes[0]) == kProgrammeRows, "a readout programme's rows");

// An exposure's lines, frame length and shutter.
struct Shutter {
  uint32_t lines, vmax, shs;
};
// The lines of `time` at `clockMHz` ticks a microsecond and line `line`
// (0 when they do not fit 32 bits; at least 1 except for a sequencer entry)
// and the frame they need past a window `height` rows high: the shortest
// frame while they leave 2 lines of it (3 in the 2 x 2 readout `res` 1),
// else as many lines more, the shutter then 2 (3; a sequencer entry takes
// 3 in every readout).
inline Shutter ShutterOf(uint32_t time, double clockMHz, uint32_t line, uint32_t height, uint8_t res, bool entry) {
  const double l = std::floor(double(time) * clockMHz / line + 0.5);
  uint32_t lines = l > 4294967295.0 ? 0 : static_cast<uint32_t>(l);
  if (!entry && lines < 1) lines = 1;
  const uint32_t margin = res == 1 ? 3 : 2;
  Shutter s{lines, height + kFrameMargin, 0};
  if (lines < s.vmax - margin) {
    s.shs = (s.vmax - lines) >> 1;
  } else {
    s.vmax = lines >= 0xFFFFFFFFu - margin ? 0xFFFFFFFFu - margin : lines + margin;
    s.shs = entry ? 3 : margin;
  }
  return s;
}

// The conversion gain in three sensor values, single writes; the third's
// result.
inline HRESULT SetCg(CUsb& cam, bool high) {
  const RegRow rows[] = {Sen(sensor::kCgSwitch, high ? 0x01 : 0x00), Sen(sensor::kCgA, high ? 0x2A : 0x29),
                         Sen(sensor::kCgB, high ? 0x29 : 0x27)};
  cam.bWriteReg(rows[0].reg, rows[0].value);
  cam.bWriteReg(rows[1].reg, rows[1].value);
  return cam.bWriteReg(rows[2].reg, rows[2].value);
}

}  // namespace vantrel::sensor6064
