// The monochrome or colour 9568 x 6380 Sony sensor (chip 0x1291) whose
// 8-bit registers with 16-bit addresses sit behind the board's bridge
// window: what every board that carries it reaches the same way. Its
// shutter, gain, vertical window and conversion-gain registers, the rows
// that wake and set it up at every start, its gain code and the first
// window row of each readout; on the boards that time it at 72 MHz its
// lines at full bandwidth, the boards' pacing and its shutter in pairs of
// lines, its gain rows. Description data and pure rules only; the boards' own programs
// and timing are with their cameras (models/group04/sensor_9568.h,
// models/group16/cooled_9568_desc.h, models/group17/u3cmos61040kma.h).
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::sensor9568 {

constexpr uint16_t kChipId = 0x1291;
constexpr uint16_t kWidth = 9568, kHeight = 6380;
// The shortest frame is the window's height and this many lines.
constexpr uint32_t kFrameMargin = 60;
// The sensor reads this many rows beyond the window's height.
constexpr uint32_t kRowPad = 10;

// Sensor register 0xHHLL = d through the board's bridge.
using vantrel::Sen;

// The sensor's registers the bodies write: standby, the shutter (15 bits)
// and the gain (12 bits, the same code in both pairs), low byte first; the
// vertical window (14 bits each); the conversion gain; the black level (two
// 16-bit copies, low byte first).
namespace sensor {
constexpr uint16_t kStandby = 0x0000;
constexpr uint16_t kShutter = 0x0016;
constexpr uint16_t kGain = 0x002E, kGainB = 0x0030;
constexpr uint16_t kGainRange = 0x002D, kGainRangeB = 0x004D;  // the gain's range by the conversion gain
constexpr uint16_t kFirstRow = 0x0006, kRows = 0x0008;
constexpr uint16_t kConversionGain = 0x067F;
constexpr uint16_t kBlackLevel = 0x0040, kBlackLevelB = 0x0042;
// The trigger state (0x0002: 0x10, 0x11 for a long exposure; 0x019E: 1,
// 5), the full readout's horizontal crop switches, start (in 16s) and
// width.
constexpr uint16_t kDrive = 0x0002, kTriggerMode = 0x019E;
constexpr uint16_t kCropOn = 0x00A5, kCropOnB = 0x0187;
constexpr uint16_t kColumn = 0x00A6, kColumns = 0x018C;
// The window's crop switches of the I/O-line and auto-focus boards' readouts.
constexpr uint16_t kCrop = 0x00A7, kCropB = 0x01D8;
}  // namespace sensor
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11;
constexpr uint8_t kTriggerNormal = 0x01, kTriggerLong = 0x05;
// The conversion gain's settings: high, low.
constexpr uint8_t kHighCg = 0x00, kLowCg = 0x22;

// Its line clock on the boards that time it at 72 MHz, the trailer's tick
// clock there, the first line length.
constexpr double kLineMHz = 72.0;
constexpr double kTickMHz = 104.727;
constexpr uint32_t kFrameClock10 = 720000000;  // the line clock in 0.1 Hz
constexpr uint32_t kInitialLine = 1820;
// The boards' frame period is written 0.3 s (in line ticks) short of the
// frame; a single trigger longer than 5 s takes the sensor's long-exposure
// state.
constexpr uint64_t kPeriodOffsetTicks = 21600000;
constexpr uint32_t kLongExposureUs = 5000000;
// The full readout's line is at least this many ticks: [low noise][high
// bit depth].
constexpr uint32_t kFullLineFloor[2][2] = {{640, 2820}, {1180, 5630}};
// Frames of the longest frame the minimum rate counts with.
constexpr uint32_t kSlowestFrame = 65532;

// The line length at full bandwidth: the binned readouts' [res - 1] at 8
// bits, twice that wider; the full readout's at 8 bits, and wider with low
// noise or without; 12 times that on USB 2.0.
constexpr uint16_t kBinnedLine[3] = {900, 610, 492};
constexpr uint16_t kFullLine = 1820, kFullLineLowNoise = 5800, kFullLineHigh = 3640;
constexpr uint32_t FullSpeedLine(uint8_t res, bool slow, bool high, bool lowNoise) {
  const uint32_t fast = res        ? kBinnedLine[res - 1] * (high ? 2u : 1u)
                        : !high    ? kFullLine
                        : lowNoise ? kFullLineLowNoise
                                   : kFullLineHigh;
  return slow ? fast * 12 : fast;
}
// The board's pacing (0x1A00) by link [USB 2.0] and sample width.
constexpr uint16_t kPacing[2][2] = {{800, 3000}, {9600, 36000}};

// The shutter counted in pairs of lines, at least 6 lines: (VMAX - lines)
// / 2 while the exposure fits 6 lines short of the frame; a longer one
// stretches the frame to the lines and 3 more (all ones at most) with the
// shortest shutter, 3. The shutter `s` stands for 2 s lines.
struct Exposure {
  uint32_t shutter, frame;
};
constexpr Exposure PairShutterOf(uint32_t lines, uint32_t frame) {
  if (lines < 6) lines = 6;
  if (frame > 6 && lines < frame - 6) return {(frame - lines) / 2, frame};
  return {3, lines > 0xFFFFFFFCu ? 0xFFFFFFFFu : lines + 3};
}

// The sensor woken and set up at every start.
constexpr RegRow kStartRows[] = {Sen(0x0040, 0x00), Sen(0x0041, 0x00), Sen(0x0042, 0x00), Sen(0x0043, 0x00),
                                 Sen(0x019E, 0x01), Sen(0x0000, 0x04), Sen(0x0002, 0x10), Sen(0x004F, 0x08),
                                 Sen(0x0113, 0x00), Sen(0x0005, 0x01)};

// The sensor's first window row for a window starting at row y of the
// readout `res` (0 full, 1 to 3 binned 2, 3 and 9).
constexpr uint32_t StartRow(uint8_t res, uint32_t y) {
  return res == 1 ? 2 * y + 25 : res == 2 ? 3 * y + 27 : res == 3 ? 9 * y + 33 : y + 25;
}

// The gain's code, 4095 - 409500 / g, none below unity (the code would
// wrap), in 16 bits: 0 at unity, 2048 at twice.
constexpr uint16_t GainCode(uint16_t percent) {
  return static_cast<uint16_t>(4095u - 409500u / (percent > 100 ? percent : 100u));
}
// The gain's rows: its code (12 bits, low byte first) in both of the
// sensor's gain pairs.
inline RowList<4> GainRows(uint16_t percent) {
  const uint16_t code = GainCode(percent);
  return RowList<4>(Sen(sensor::kGain, code & 0xFF), Sen(sensor::kGain + 1, (code >> 8) & 0x0F),
                    Sen(sensor::kGainB, code & 0xFF), Sen(sensor::kGainB + 1, (code >> 8) & 0x0F));
}

}  // namespace vantrel::sensor9568
