// The 1920 x 1080 conversion-gain sensor (bulk target 0x0134) read in full
// or binned 2 x 2, samples up to 16 bits, on the board that times lines in
// clocks of 24 MHz: its lists and tables, shared by the models built on it,
// which differ in how much of its fixed program they know.
#pragma once

#include <cstddef>
#include <iterator>

#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::cgsensor1920 {

using namespace cgrow;  // NOLINT: the row builders of these lists

inline constexpr uint16_t kTarget = 0x0134;

inline constexpr CgRow kSingles[] = {S(0x3014, 4), S(0x3015, 4)};
// clang-format off
inline constexpr CgRow kMode[] = {
    BBinned(0x0400, 0, 1), Binned(0x3018, 0x04, 0x00), Binned(0x301B, 0x00, 0x01), Depth(0x3022, 0, 1),
    Depth(0x3023, 0, 1),   S(0x3040, 0x03),            Binned(0x30A4, 0xA0, 0x0A), S(0x30A6, 0x0F),
    Depth(0x3A50, 0x62, 0xFF), Depth(0x3A51, 1, 3),    Depth(0x3A52, 0x19, 0x00), FullOnly(0x30CC, 0x00),
    FullOnly(0x30CD, 0x00)};
// clang-format on
inline constexpr CgRow kWake[] = {S(0x3000, 1), S(0x3020, 0x00), S(0x3021, 0x00), S(0x3000, 0),
                                  B(bulkreg::kGainMode, 0)};
// LCG and HCG; HDR. Both end alike but for 0x3C40.
// clang-format off
inline constexpr CgRow kLinear[] = {
    S(0x301A, 0x00), Depth(0x3022, 0, 1), Depth(0x3023, 0, 1), S(0x3081, 0x00), S(0x30A4, 0xA0), S(0x30A6, 0x0F),
    S(0x3460, 0x21), S(0x3492, 0x08), Depth(0x3A50, 0x62, 0xFF), Depth(0x3A51, 1, 3), Depth(0x3A52, 0x19, 0x00),
    S(0x3B00, 0x39), S(0x3B23, 0x2D), S(0x3B45, 0x04), S(0x3C0A, 0x1F), S(0x3C0B, 0x1E), S(0x3C38, 0x21),
    S(0x3C40, 0x06)};
// clang-format on
// clang-format off
inline constexpr CgRow kHdr[] = {
    S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3030, 0x02), S(0x301A, 0x08), Depth(0x3022, 0, 1), Depth(0x3023, 0, 1),
    S(0x3081, 0x02), S(0x30A4, 0xA0), S(0x30A6, 0x0F), S(0x3460, 0x22), S(0x3492, 0x08), Depth(0x3A50, 0x62, 0x56),
    S(0x3A51, 0x02), Depth(0x3A52, 0x19, 0x00), S(0x3B00, 0x39), S(0x3B23, 0x2D), S(0x3B45, 0x04), S(0x3C0A, 0x1F),
    S(0x3C0B, 0x1E), S(0x3C38, 0x21), S(0x3C40, 0x05)};
// clang-format on

// The sensor with its fixed program of `count` records (`usb2Factor` the
// model's USB 2.0 line factor, which its line table does not use).
constexpr CgBulkSensor Sensor(uint16_t chipId, const BulkRecord* program, size_t count, uint8_t usb2Factor) {
  CgBulkSensor s{};
  s.sensor = {kTarget, 320, 32, false, true, true, 500, 1130, usb2Factor};
  s.chipId = chipId;
  // Lines of 24 MHz; the frame the window's height + 90, binned counted
  // twice, twice as long again in HDR.
  s.lineClockMHz = 24;
  s.leastLines = 2;
  s.frame[0][0] = Frame(1, 90);
  s.frame[0][1] = Frame(2, 180);
  s.frame[1][0] = Frame(2, 180);
  s.frame[1][1] = Frame(4, 360);
  s.longShutter[0] = s.longShutter[1] = 16;
  // Line time by speed 0, 1, 2 and above (at 8 bits the same in both modes).
  // clang-format off
  s.lineTimes = {
      {{{1200, 820}, {600, 410}, {300, 205}, {500, 500}}, {{1120, 820}, {540, 410}, {280, 205}, {500, 500}}},
      {{12000, 6000, 3000, 500}, {11200, 5600, 2800, 500}}};
  // clang-format on
  s.lineKey[0] = s.lineKey[1] = CgLineKey::kBitDepth;
  s.slowLine = CgSlowLine::kTableDoubledDeep;
  // Binned, the board cuts the window out of the sensor's whole picture.
  s.window[0] = {1, 16, 0, false, 20, false};
  s.window[1] = {1, 16, 0, true, 10, true};
  s.singles = Rows(kSingles);
  s.program = program;
  s.programCount = count;
  s.mode = Rows(kMode);
  s.programAfterMode = true;
  s.wake = Rows(kWake);
  s.afterWake = CgAfterWake::kNothing;
  s.linear = Rows(kLinear);
  s.hdr = Rows(kHdr);
  s.cgSwitch = CgSwitchForm::kGainAfter;
  s.black = CgBlackForm::kSensor;
  s.trigger = CgTriggerForm::kFlushed;
  s.thermometer = CgThermometer::kNone;
  s.hdrKb = CgHdrKb::kNone;
  return s;
}

}  // namespace vantrel::cgsensor1920
