// ATR3CMOS08290KMA and ATR3CMOS08290KPA: a cooled 3840 x 2160 Sony sensor
// (bulk target 0x0134; monochrome, or colour on the KPA), read in full or
// 2 x 2 binned, with three conversion-gain modes (HDR with the board's
// combination), on the cooled bulk-list board with a TEC, fan, heater and
// tail light, and a GPS unit that some boards carry: with it every frame
// ends in the long trailer. The two differ in their line times and exposure
// clock, one start-up value, where they read their temperature and whether
// a linear conversion gain sets the black level again. Their common program
// is known only in part (on the KPA only its length): the cameras run
// against the simulator only.
#pragma once

#include <iterator>

#include "models/group02/model_names.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group02::atr3cmos08290 {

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

// 217 records from 0x3460 to 0x5226: on the KMA the first three and the
// last are known, on the KPA none.
inline constexpr BulkRecord kKmaProgram[] = {{kTarget, 0x3460, 0x21},
                                             {kTarget, 0x3478, 0xA1},
                                             {kTarget, 0x347C, 0x01},
                                             BulkUnknown(213),
                                             {kTarget, 0x5226, 0x82}};
inline constexpr BulkRecord kKpaProgram[] = {BulkUnknown(217)};

inline constexpr CgRow kWake[] = {S(sonyreg::kStandby, 0)};
inline constexpr CgRow kAtStream[] = {B(bulkreg::kHdrFactor, 0x800), B(bulkreg::kHdrOffset, 0x18), B(0x1F0E, 0xFF0)};

inline constexpr CgRow kLinear[] = {S(0x301A, 0x00), S(0x3069, 0x00), S(0x306A, 0x00), S(0x3074, 0x64), S(0x3081, 0x00),
                                    S(0x3930, 0x0C), S(0x3931, 0x01), S(0x3A4C, 0x39), S(0x3A4D, 0x01), S(0x3A50, 0x48),
                                    S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x08), S(0x4940, 0x23)};
inline constexpr CgRow kHdr[] = {S(0x301A, 0x10), S(0x301C, 0x00), S(0x3024, 0x00), S(0x3069, 0x02), S(0x306A, 0x00),
                                 S(0x3074, 0x63), S(0x3081, 0x00), S(0x36EF, 0x00), S(0x3930, 0xE6), S(0x3931, 0x00),
                                 S(0x3A4C, 0x61), S(0x3A4D, 0x02), S(0x3A50, 0x70), S(0x3A51, 0x02), S(0x3E10, 0x17),
                                 S(0x4231, 0x08), S(0x4940, 0x41), S(0x36D0, 0x00), S(0x36D1, 0x08), S(0x36D4, 0x00),
                                 S(0x36D5, 0x07), S(0x36E2, 0x05), S(0x493C, 0x41), S(0x4940, 0x41), S(0x308C, 0x04),
                                 S(0x308D, 0x02), S(0x3931, 0x00), S(0x30DC, 0x0A), S(0x30DD, 0x00)};

inline constexpr CgRow kKmaSingles[] = {S(0x3014, 4), S(0x3015, 3)};
inline constexpr CgRow kKpaSingles[] = {S(0x3014, 4), S(0x3015, 2)};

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

// The KMA: lines of 50 MHz (50.3226 MHz before FPGA version 0x428), the
// cooler's thermometer, the black level set again on every switch.
inline constexpr CgBulkSensor kKma = [] {
  CgBulkSensor s = kShared;
  s.lineClockMHz = 50;
  s.clockVersion = 0x428;
  s.earlyClockMHz = 50.3226;
  // Line time by speed 0, 1, 2 and above: full resolution by bit depth.
  s.lineTimes = {
      {{{1800, 900}, {1400, 700}, {1020, 510}, {500, 500}}, {{800, 800}, {600, 600}, {350, 350}, {500, 500}}}, {}};
  s.singles = Rows(kKmaSingles);
  s.program = kKmaProgram;
  s.programCount = std::size(kKmaProgram);
  s.thermometer = CgThermometer::kCooler;
  return s;
}();

// The KPA: lines of 24 MHz, the board's thermometer, the black level left
// alone by a linear switch.
inline constexpr CgBulkSensor kKpa = [] {
  CgBulkSensor s = kShared;
  s.lineClockMHz = 24;
  s.lineTimes = {{{{1270, 635}, {870, 435}, {470, 235}, {235, 235}}, {{540, 540}, {340, 340}, {140, 140}, {235, 235}}},
                 {}};
  s.singles = Rows(kKpaSingles);
  s.program = kKpaProgram;
  s.programCount = std::size(kKpaProgram);
  s.thermometer = CgThermometer::kScaled;
  s.thermometerRegister = 0x1F09;
  s.blackOnLinearSwitch = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

inline constexpr Model kEntryKma =
    Model(u"ATR3CMOS08290KMA", "ATR3CMOS08290KMA")
        .Usb3(0x157C, 0x157D, u"ATR3CMOS08290KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
               f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
               f::kRaw8 | f::kCgHdr | f::kHeat | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .PixelSize(2.9f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .Heat(4, 2)
        .ConversionGain(1)
        .BlackLevel(1)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CgBulkFactory<kKma>)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Model(u"ATR3CMOS08290KPA", "ATR3CMOS08290KPA")
        .Usb3(0x15DB, 0x15DC, u"ATR3CMOS08290KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
               f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
               f::kRaw8 | f::kCgHdr | f::kHeat | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .PixelSize(2.9f)
        .Mosaic(kRGGB)
        .Tec(true, 61)
        .Heat(4, 2)
        .ConversionGain(1)
        .Colour(kNeutral)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CgBulkFactory<kKpa>)
        .SimulatorOnly();

}  // namespace vantrel::group02::atr3cmos08290
