// The 720 x 540 Sony sensor of chip 0x287A behind the first-generation
// board's bridge registers, as every board of it writes it: sensor register
// 0x08 of page 2 brackets a group of sensor writes (1 before, 0 after); its
// shutter, gain and window rows those of common/bridged_hold08_rows.h; lines
// of 74 MHz on the board. The models add their own start-up and stop
// (and black level) to Base(). Description data only.
#pragma once

#include "models/boards/io_board.h"
#include "models/common/bridged_hold08_rows.h"
#include "models/sensor/early_cooled_desc.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor287a {

inline constexpr RegRow kOpen = bridged08::kHold, kClose = bridged08::kRelease;

inline constexpr RegRow kDelay[] = {Pause(100)};
// clang-format off
inline constexpr RegRow kClock[] = {Page(2, 0x89, 0x80), Page(2, 0x8A, 0x0F), Page(2, 0x8B, 0x80),
                                    Page(2, 0x8C, 0x0C)};
// clang-format on
// The data width rows: page 2 registers 0x0C and 0x16 take 2 (8-bit) or 1
// (high bit depth), page 3 register 0x82 takes 1 or 4.
inline constexpr RegRow kWidth8[] = {Page(2, 0x0C, 2), Page(2, 0x0D, 0x28), Page(2, 0x10, 0x4A), Page(2, 0x11, 0x02),
                                     Page(2, 0x16, 2), Page(2, 0xAF, 0x0D), Page(3, 0x82, 0x01), Page(4, 0x1A, 0x00)};
// clang-format off
inline constexpr RegRow kWidthHigh[] = {Page(2, 0x0C, 1), Page(2, 0x0D, 0x28), Page(2, 0x10, 0x4A),
                                        Page(2, 0x11, 0x02), Page(2, 0x16, 1), Page(2, 0xAF, 0x0D),
                                        Page(3, 0x82, 0x04), Page(4, 0x1A, 0x00)};
// clang-format on
inline constexpr RegRow kOutput8[] = {Page(2, 0x05, 0x21), Page(2, 0x0C, 2), Page(2, 0x16, 2)};
inline constexpr RegRow kOutputHigh[] = {Page(2, 0x05, 0x21), Page(2, 0x0C, 1), Page(2, 0x16, 1)};
// The I/O-line boards' clock rows of the start-up, and their readout
// switch to video (0) and to trigger readout (1): standby, the switch held
// (page 2 register 0x0A), both trigger registers, running.
// clang-format off
inline constexpr RegRow kIoClock[] = {Page(2, 0x89, 0xB0), Page(2, 0x8A, 0x0F), Page(2, 0x8B, 0xB0),
                                      Page(2, 0x8C, 0x0C)};
inline constexpr RegRow kVideoReadout[] = {Page(2, 0x00, 1), Page(2, 0x0A, 1), Page(2, 0x0B, 0), Page(2, 0xAE, 0),
                                           Page(2, 0x00, 0)};
inline constexpr RegRow kTriggerReadout[] = {Page(2, 0x00, 1), Page(2, 0x0A, 1), Page(2, 0x0B, 1), Page(2, 0xAE, 1),
                                             Page(2, 0x00, 0)};
// clang-format on
// The sensor on the I/O-line boards of the earlier cooled line and on their
// uncooled sibling: its shutter, frame-length (20 bits), line and gain
// registers, the start-up's lists (`setUp`, 5 ms, the clock rows, 10 ms,
// `settings`) after standby and the sample width, the readout switch, its
// window (20 columns and 12 rows beyond the image) at the board's 0, 10.
// The board gives its sensor side, lines at 100 % (fast link, USB 2.0) and
// the shortest frame's margin; an uncooled board sets what it does
// otherwise on the result.
constexpr EarlyCooledDesc IoBoardCamera(SonyIoSensor sensor, uint16_t fastLine, uint16_t slowLine, uint32_t frameMargin,
                                        RowTable setUp, RowTable settings) {
  return {sensor,
          720,
          540,
          1470,
          {fastLine, slowLine},
          frameMargin,
          0x028D,
          0x0210,
          0x0F,
          0x0214,
          0x0404,
          15,
          15,
          0xFFFFF,
          0x020A,
          true,
          {{setUp, 5}, {Rows(kIoClock), 10}, {settings}},
          3,
          0,
          {Rows(kVideoReadout), Rows(kTriggerReadout)},
          0x0500,
          0x0510,
          20,
          12,
          false,
          0,
          10,
          false};
}

// The levels and output of the start-up after the width rows.
inline constexpr RegRow kLevels[] = {
    Page(2, 0x1B, 0x00), Page(2, 0x1C, 0x30), Page(4, 0x54, 0x00), Page(4, 0x55, 0x00),
    Page(2, 0x22, 0xF0), Page(4, 0x12, 0x09), Page(2, 0x36, 0xF0), Page(5, 0x00, 0x03),
};
// The 12-bit black level in page 4 registers 0x54 and 0x55, held.
// clang-format off
inline constexpr FieldRow kBlackRows[] = {
    Fixed(kOpen), Field(Page(4, 0x54, 0), SonyField::kValue, 0, 0xFF), Field(Page(4, 0x55, 0), SonyField::kValue, 8, 0x0F),
    Fixed(kClose)};
// clang-format on

inline constexpr RegRow kStandbyOff[] = {Page(2, 0x00, 0x00), Pause(25)};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01)};
// A switch of the bit depth inside the bracket: the board's register, the
// width rows and the output width again.
// clang-format off
inline constexpr RegRow kDepth8[] = {kOpen, {sonyreg::kHighBitDepth, 0}, Page(2, 0x0C, 2), Page(2, 0x16, 2),
                                     Page(3, 0x82, 0x01), Page(2, 0x0C, 2), Page(2, 0x16, 2), kClose};
// clang-format on
// clang-format off
inline constexpr RegRow kDepthHigh[] = {kOpen, {sonyreg::kHighBitDepth, 1}, Page(2, 0x0C, 1), Page(2, 0x16, 1),
                                        Page(3, 0x82, 0x04), Page(2, 0x0C, 1), Page(2, 0x16, 1), kClose};
// clang-format on

using bridged08::kExposureRows;
using bridged08::kGainRows;
using bridged08::kWindowRows;

// Line length by speed in 74 MHz clocks: USB 2.0 and USB 3, each at 8 bits
// and at high bit depth.
inline constexpr SpeedLines kLines[] = {
    {{3144}, {6288}, {984}, {1584}},
    {{2100}, {4200}, {492}, {792}},
    {{1572}, {3144}, {246}, {396}},
};
inline constexpr SpeedLines kLineOther = {{246}, {246}, {246}, {246}};

// The sensor's thermometer: page 2 register 0x1D pulsed, then the reading
// in page 2 registers 0x1E and 0x1F of the board's read-back.
inline constexpr uint16_t kTemperatureRegs[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x321E, 0x321F};

// What every board of the sensor shares: the open's wait for chip 0x287A in
// board register 0xFFFF (every 100 ms, 2 s at most), exposure in lines of
// 74 MHz rounded half up (frame = window height + 46, the shutter at least
// 15 lines before its end), gain in 0.1 dB, lines by speed, the bit-depth
// switch, the region rule (multiples of 4, at least 260 x 32), the window
// and the thermometer.
constexpr SonySensor Base() {
  SonySensor s;
  s.board.open = {0xFFFF, 0x287A, 100, 0, false, 0, false};
  s.board.initialLine = 246;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 74;
  s.exposure.frameMargin = 46;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.depthSwitch[0] = Program(ProgramTarget::kBoard, ProgramEnd::kStops, kDepth8);
  s.depthSwitch[1] = Program(ProgramTarget::kBoard, ProgramEnd::kStops, kDepthHigh);
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {4, 4, kAllResolutions, 0, 0, 260, 32, false};
  s.window = FieldWrite(ProgramEnd::kQuiet, kWindowRows);
  s.fullWidth = 720;
  s.fullHeight = 540;
  s.temperature = kTemperatureRegs;
  return s;
}

}  // namespace vantrel::sensor287a
