// SCMOS04090KPA: a colour 2688 x 1520 Sony sensor (bulk target 0x0134) read
// in full or binned 2 x 2, with samples up to 16 bits and three
// conversion-gain modes, built like SCMOS02070KMA: the board times lines
// (clocks of 74.25 MHz) and frames and keeps a thermometer. HDR K and B
// reach the sensor's 0x304C and the board. Its fixed sensor program is known
// only by its first record: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "models/core/catalogue_model.h"
#include "models/sensor/scmos04090kpa_map.h"
#include "models/sensor/sony_bulk_target_map.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group02::scmos04090kpa {

namespace f = modelflag;
using namespace cgrow;  // NOLINT: the row builders of the lists below

using scmos04090kpasensor::kHdrRegister;
using sonybulktarget::kTarget;

// 128 records on registers 0x304C to 0x4E33; only the first is known.
inline constexpr BulkRecord kFixedProgram[] = {{kTarget, kHdrRegister, 0x43}, BulkUnknown(127)};

inline constexpr CgRow kSingles[] = {S(0x3014, 0), S(0x3015, 3)};
inline constexpr CgRow kMode[] = {
    BBinned(0x0400, 0, 1), S(0x3015, 0x03), S(0x3018, 0x04), Binned(0x301B, 0, 1), Binned(0x3022, 0x02, 0x00),
    S(0x3023, 0x01),       S(0x3040, 0x03), S(0x30A4, 0xA0), S(0x30A6, 0x0F),      S(0x30CC, 0x00),
    S(0x30CD, 0x00)};
// clang-format off
inline constexpr CgRow kWake[] = {S(0x3000, 1),    S(0x3020, 0x00), S(0x3021, 0x00),        S(0x30DC, 0x00),
                                  S(0x30DD, 0x40), S(0x3000, 0),    B(bulkreg::kGainMode, 0)};
// clang-format on

// The conversion-gain programs: LCG and HCG share one, HDR has its own.
// clang-format off
inline constexpr CgRow kLinear[] = {
    S(0x301A, 0x00), S(0x30DC, 0x00), S(0x30DD, 0x40), S(0x3460, 0x21), S(0x3C00, 0x0C),
    S(0x3C01, 0x0C), S(0x3C08, 0x1E), S(0x3C09, 0x1D), S(0x3C0A, 0x1D), S(0x3C0B, 0x1D),
    S(0x3C0C, 0x1D), S(0x3C0D, 0x1D), S(0x3C0E, 0x1C), S(0x3C0F, 0x1B), S(0x3C44, 0x06)};
// clang-format on
// clang-format off
inline constexpr CgRow kHdr[] = {
    S(0x301A, 0x08), S(0x3030, 0x02), S(0x30DC, 0x80), S(0x30DD, 0x40), S(0x3460, 0x22), S(0x3C00, 0x09),
    S(0x3C01, 0x09), S(0x3C08, 0x00), S(0x3C09, 0x00), S(0x3C0A, 0x00), S(0x3C0B, 0x00), S(0x3C0C, 0x00),
    S(0x3C0D, 0x00), S(0x3C0E, 0x1F), S(0x3C0F, 0x1E), S(0x3C44, 0x05)};
// clang-format on
static_assert(std::size(kLinear) == 15 && std::size(kHdr) == 16, "the programs' lengths");

inline constexpr CgBulkSensor kSensor = [] {
  CgBulkSensor s{};
  s.sensor = {kTarget, 320, 32, false, true, true, 1000, 1560, 1};
  s.chipId = 0x664C;
  // Lines of 74.25 MHz; the frame the window's height + 70 (binned counted
  // twice), in HDR twice the height + 80 (binned four times, + 160).
  s.lineClockMHz = 74.25;
  s.leastLines = 2;
  s.frame[0][0] = Frame(1, 70);
  s.frame[1][0] = Frame(2, 70);
  s.frame[0][1] = Frame(2, 80);
  s.frame[1][1] = Frame(4, 160);
  s.longShutter[0] = 8;
  s.longShutter[1] = 16;
  // Line time by speed 0, 1, 2 and above.
  s.lineTimes = {
      {{{1640, 820}, {1400, 700}, {1040, 520}, {1000, 1000}}, {{1500, 750}, {1200, 600}, {750, 375}, {1000, 1000}}},
      {{16400, 14000, 10400, 1000}, {15000, 12000, 7500, 1000}}};
  // Binned, the sensor counts twice the picture's coordinates.
  s.window[0] = {1, 16, 3, false, 22, false};
  s.window[1] = {2, 16, 2, false, 10, false};
  s.singles = Rows(kSingles);
  s.program = kFixedProgram;
  s.programCount = std::size(kFixedProgram);
  s.mode = Rows(kMode);
  s.programAfterMode = true;
  s.wake = Rows(kWake);
  s.afterWake = CgAfterWake::kLinearSet;
  s.linear = Rows(kLinear);
  s.hdr = Rows(kHdr);
  // In HDR the black level is fixed whatever is asked.
  s.hdrBlack[0] = 0x80;
  s.hdrBlack[1] = 0x40;
  s.thermometer = CgThermometer::kScaled;
  s.thermometerRegister = 0x1F09;
  s.hdrKb = CgHdrKb::kSensorAndFactor;
  s.hdrKbRegister = kHdrRegister;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 100, 1, 1}, {1344, 760, 130, 2, 1}};

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"SCMOS04090KPA", "SCMOS04090KPA").Usb3(0x1558, 0x1559, u"SCMOS04090KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw16 |
               f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
               f::kCgHdr | f::kLensPorts)
        .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(modelrows::kRGGB).ConversionGain(1)
        .Colour(modelrows::kNeutral).MaxGain(15000).Exposure(100, 1000000000, 10000)
        .Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{110, kEntry}};

}  // namespace vantrel::group02::scmos04090kpa
