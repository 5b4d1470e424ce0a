// The cooled 3840 x 2160 Sony sensor (chip 0x585C, bulk target 0x0134) on
// the cooled bulk-list board with a TEC, fan, heater, tail light and an
// optional GPS unit: what every model of it shares, read full or 2 x 2
// binned with three conversion-gain modes (HDR with the board's
// combination). The sensor's readout, linear and HDR lists serve its
// uncooled bulk-list boards too. Description data only; the camera is
// CgBulkCamera.
#pragma once

#include <array>
#include <cstddef>

#include "models/sonycmos/cg_bulk_sensor.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel::cooled3840 {

using namespace cgrow;  // NOLINT: the row builders of the lists below

inline constexpr uint16_t kTarget = 0x0134;

inline constexpr CooledBulkBoard kBoard = {
    {0xFF00, 0x585C, 100, 0, false, bulkreg::kFpgaVersion, false}, 100.0, false, false, 0x420, true, 132, 4};

// The readout list after its board record B 0x0400 = mode.
inline constexpr CgRow kMode[] = {BBinned(bulkreg::kReadout, 0, 1),
                                  S(0x3018, 0x14),
                                  Binned(0x301B, 0, 1),
                                  Binned(0x3022, 2, 0),
                                  S(0x3023, 0x01),
                                  S(0x3040, 0x03),
                                  S(0x30A4, 0xA0),
                                  S(0x30A6, 0x0F),
                                  Binned(0x30D5, 4, 2),
                                  Binned(0x3930, 0x0C, 0x66),
                                  Binned(0x3931, 1, 0),
                                  S(0x3A4C, 0x39),
                                  S(0x3A4D, 0x01),
                                  FullOnly(0x3A4E, 0x14),
                                  S(0x3A50, 0x48),
                                  S(0x3A51, 0x01),
                                  S(0x3E10, 0x10),
                                  Binned(0x4231, 8, 0x18),
                                  S(0x493C, 0x23),
                                  S(0x4940, 0x23)};

inline constexpr CgRow kWake[] = {S(sonyreg::kStandby, 0)};
inline constexpr CgRow kAtStream[] = {B(bulkreg::kHdrFactor, 0x800), B(bulkreg::kHdrOffset, 0x18), B(0x1F0E, 0xFF0)};

inline constexpr CgRow kLinear[] = {S(0x301A, 0x00), S(0x3069, 0x00), S(0x306A, 0x00), S(0x3074, 0x64), S(0x3081, 0x00),
                                    S(0x3930, 0x0C), S(0x3931, 0x01), S(0x3A4C, 0x39), S(0x3A4D, 0x01), S(0x3A50, 0x48),
                                    S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x08), S(0x4940, 0x23)};
// The HDR set, ending in the sensor's black level `blackLow` (0x30DC).
constexpr std::array<CgRow, 29> HdrList(uint16_t blackLow) {
  return {S(0x301A, 0x10), S(0x301C, 0x00), S(0x3024, 0x00), S(0x3069, 0x02),     S(0x306A, 0x00), S(0x3074, 0x63),
          S(0x3081, 0x00), S(0x36EF, 0x00), S(0x3930, 0xE6), S(0x3931, 0x00),     S(0x3A4C, 0x61), S(0x3A4D, 0x02),
          S(0x3A50, 0x70), S(0x3A51, 0x02), S(0x3E10, 0x17), S(0x4231, 0x08),     S(0x4940, 0x41), S(0x36D0, 0x00),
          S(0x36D1, 0x08), S(0x36D4, 0x00), S(0x36D5, 0x07), S(0x36E2, 0x05),     S(0x493C, 0x41), S(0x4940, 0x41),
          S(0x308C, 0x04), S(0x308D, 0x02), S(0x3931, 0x00), S(0x30DC, blackLow), S(0x30DD, 0x00)};
}
inline constexpr std::array<CgRow, 29> kHdr = HdrList(0x0A);

// Two sensor registers of the start, the second one checked.
inline constexpr CgRow kSingles[] = {S(0x3014, 4), S(0x3015, 3)};

// What the two share.
inline constexpr CgBulkSensor kShared = [] {
  CgBulkSensor s{};
  s.sensor = {kTarget, 304, 32, false, true, true, 1000, 2280, 9};  // nine times the line on USB 2.0
  s.chipId = kBoard.open.id;
  s.cooled = &kBoard;
  // Lines of the board's clock, at least one; the frame the window's height
  // + 120 (binned twice that), doubled in HDR; the exposure fits 6 lines
  // short of it.
  s.leastLines = 1;
  s.frame[0][0] = Frame(1, 120);
  s.frame[0][1] = s.frame[1][0] = Frame(2, 240);
  s.frame[1][1] = Frame(4, 480);
  s.longShutter[0] = 6;
  s.longShutter[1] = 16;
  s.shutterMargin = 6;
  s.gainRegister = 0x306C;
  s.gainForm = CgGainForm::kWholeScaled;
  s.lineRegister = 0x302C;
  s.lineKey[0] = s.lineKey[1] = CgLineKey::kBitDepth;
  s.slowLine = CgSlowLine::kFastTimesFactor;
  // Binned, the sensor window is still given in unbinned pixels.
  s.window[0] = {1, 48, 0x0B, false, 0x1E, false};
  s.window[1] = {2, 24, 2, false, 0x10, false};
  s.singlesChecked = true;
  s.programBeforeMode = false;
  s.programAfterMode = true;
  s.mode = Rows(kMode);
  s.wake = Rows(kWake);
  s.wakeSingly = true;
  s.atStream = Rows(kAtStream);
  s.linear = Rows(kLinear);
  s.hdr = Rows(kHdr);
  s.cgSwitch = CgSwitchForm::kSetFirst;
  s.hdrModeRow = S(0x3081, 2);
  s.black = CgBlackForm::kSensorAndBoard;
  s.trigger = CgTriggerForm::kFlushed;
  s.settleBeforeFlush = true;
  s.hdrKb = CgHdrKb::kBoardScaled;
  s.speedAfterRoi = true;
  return s;
}();

// Line time by speed 0, 1, 2 and above of the 50 MHz boards: full
// resolution by bit depth, then binned.
inline constexpr CgLineTimes kLines50 = {
    {{{1800, 900}, {1400, 700}, {1020, 510}, {500, 500}}, {{800, 800}, {600, 600}, {350, 350}, {500, 500}}}, {}};

// The boards of lines of 50 MHz (50.3226 MHz before FPGA version 0x428)
// with the cooler's thermometer, and their fixed list `program`.
template <size_t N>
constexpr CgBulkSensor At50MHz(const BulkRecord (&program)[N]) {
  CgBulkSensor s = kShared;
  s.lineClockMHz = 50;
  s.clockVersion = 0x428;
  s.earlyClockMHz = 50.3226;
  s.lineTimes = kLines50;
  s.singles = Rows(kSingles);
  s.program = program;
  s.programCount = N;
  s.thermometer = CgThermometer::kCooler;
  return s;
}

}  // namespace vantrel::cooled3840
