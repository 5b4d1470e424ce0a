// SCMOS12500KPA: a colour 3536 x 3536 Sony sensor (bulk target 0x0134) on a
// board that times lines (clocks of 50 MHz) and frames and keeps a
// thermometer, with three conversion-gain modes: LCG and HCG on the linear
// register set, HDR on its own with the frame twice as long; the board keeps
// the black level too. Its common program is known only in part: the camera
// runs against the simulator only.
#pragma once

#include <iterator>

#include "models/core/catalogue_model.h"
#include "models/sensor/sony_bulk_target_map.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group02::scmos12500kpa {

namespace f = modelflag;
using namespace cgrow;  // NOLINT: the row builders of the lists below

using sonybulktarget::kTarget;
inline constexpr uint16_t kFullSize = 3536;

// 127 records from 0x304E to 0x4E3C, of which the first three and the last
// are known.
// clang-format off
inline constexpr BulkRecord kCommonProgram[] = {
    {kTarget, 0x304E, 0x04}, {kTarget, 0x3050, 0x08}, {kTarget, 0x3148, 0x00}, BulkUnknown(123),
    {kTarget, 0x4E3C, 0x07}};
// clang-format on

inline constexpr CgRow kSingles[] = {S(0x3014, 4), S(0x3015, 3)};
// clang-format off
inline constexpr CgRow kMode[] = {BBinned(0x0400, 0, 1), S(0x3018, 4), S(0x301B, 0), S(0x3022, 1),
                                  S(0x3023, 1),          S(0x3040, 3), S(0x30A6, 0x0F)};
// clang-format on
inline constexpr CgRow kWake[] = {S(0x3000, 1), S(0x3020, 0), S(0x3021, 0), S(0x3000, 0), B(bulkreg::kGainMode, 0)};

// The conversion-gain sets: the linear set leaves out 0x3030 and 0x304E.
// clang-format off
inline constexpr CgRow kLinear[] = {
    S(0x301A, 0x00), S(0x304C, 0x00), S(0x304D, 0x00), S(0x3A76, 0xB5), S(0x3A77, 0x00), S(0x3C44, 0x06),
    S(0x4498, 0x4C), S(0x449A, 0x4B), S(0x449C, 0x4B), S(0x449E, 0x49), S(0x44A8, 0x4B), S(0x44AA, 0x4B),
    S(0x44AC, 0x4B), S(0x44AE, 0x46), S(0x44B0, 0x33), S(0x44B8, 0x42), S(0x44BA, 0x42), S(0x44BC, 0x42),
    S(0x44BE, 0x42), S(0x44C0, 0x33), S(0x4569, 0x01), S(0x456A, 0x01), S(0x456B, 0x06), S(0x456C, 0x06),
    S(0x456D, 0x06), S(0x456E, 0x06), S(0x456F, 0x06), S(0x4570, 0x06)};
// clang-format on
// clang-format off
inline constexpr CgRow kHdr[] = {
    S(0x3030, 0x02), S(0x301A, 0x08), S(0x304C, 0x3E), S(0x304D, 0x00), S(0x304E, 0x04), S(0x3A76, 0x4F),
    S(0x3A77, 0x01), S(0x3C44, 0x05), S(0x4498, 0x50), S(0x449A, 0x4D), S(0x449C, 0x4D), S(0x449E, 0x48),
    S(0x44A8, 0x4D), S(0x44AA, 0x4D), S(0x44AC, 0x4D), S(0x44AE, 0x48), S(0x44B0, 0x3C), S(0x44B8, 0x47),
    S(0x44BA, 0x47), S(0x44BC, 0x47), S(0x44BE, 0x3D), S(0x44C0, 0x3D), S(0x4569, 0x00), S(0x456A, 0x00),
    S(0x456B, 0x04), S(0x456C, 0x04), S(0x456D, 0x04), S(0x456E, 0x04), S(0x456F, 0x04), S(0x4570, 0x04)};
// clang-format on

inline constexpr CgBulkSensor kSensor = [] {
  CgBulkSensor s{};
  s.sensor = {kTarget, 320, 32, false, true, true, 500, kFullSize, 1};
  s.chipId = 0x676C;
  // Lines of 50 MHz; the frame the window's height + 404, twice that in HDR.
  s.lineClockMHz = 50;
  s.leastLines = 2;
  s.frame[0][0] = s.frame[1][0] = Frame(1, 404);
  s.frame[0][1] = s.frame[1][1] = Frame(2, 808);
  s.longShutter[0] = s.longShutter[1] = 16;
  // Line time by speed level 0, 1, 2 and above; one readout mode.
  s.lineTimes = {
      {{{2720, 1360}, {1808, 904}, {900, 450}, {500, 500}}, {{2720, 1360}, {1808, 904}, {900, 450}, {500, 500}}},
      {{27200, 18080, 9000, 500}, {27200, 18080, 9000, 500}}};
  s.window[0] = s.window[1] = {1, 48, 4, false, 0x22, false};
  s.singles = Rows(kSingles);
  s.program = kCommonProgram;
  s.programCount = std::size(kCommonProgram);
  s.mode = Rows(kMode);
  s.programAfterMode = true;
  s.wake = Rows(kWake);
  s.linear = Rows(kLinear);
  s.hdr = Rows(kHdr);
  s.cgSwitch = CgSwitchForm::kSetFirst;
  s.black = CgBlackForm::kSensorAndBoard;
  s.trigger = CgTriggerForm::kCounter;
  s.thermometer = CgThermometer::kCount;
  s.thermometerRegister = 0x1F09;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{kFullSize, kFullSize, 32, 1, 1}};

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"SCMOS12500KPA", "SCMOS12500KPA").Usb3(0x15D3, 0x15D4, u"SCMOS12500KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
               f::kLensPorts)
        .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.0f).Mosaic(modelrows::kRGGB).ConversionGain(1)
        .Colour(modelrows::kNeutral).MaxGain(15000).Exposure(100, 1000000000, 10000)
        .Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{10, kEntry}};

}  // namespace vantrel::group02::scmos12500kpa
