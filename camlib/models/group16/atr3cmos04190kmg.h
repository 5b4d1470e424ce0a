// ATR3CMOS04190KMG: the monochrome 2048 x 2048 sensor of 6.5 um pixels,
// cooled, on the board that trains its link at start-up and comes in two
// generations told apart by its version word: exposure in lines of 534
// clocks of 50 MHz with the speed's blanking lines, the gain as one of the
// sensor's 64 codes, TEC, fan and heater. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos04190kmc_desc.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos04190kmg {

// The earlier board's map; below version 0x400 the heater is enabled at
// 0x2500 and frames go through as they come with 0xB000.
inline constexpr cooled2048::Registers kRegisters = [] {
  cooled2048::Registers r = cooled2048::kEarlyBoard;
  r.heaterEnableBefore400 = 0x2500;
  r.realtimeBefore400 = 0xB000;
  return r;
}();

// ATR3CMOS04190KMC's board and sensor (its blanking lines by speed, link,
// resolution and sample width, its training, gain codes and window) with
// sensor values of its own, the blanking shrunk by long exposures, both
// board generations and a TEC reported off when its set-up fails.
inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d = atr3cmos04190kmc_desc::kBoard;
  d.regs = &kRegisters;
  d.setUp[1] = {trainedboard::Sensor(0x4A), 0xA0F3};
  d.setUp[2] = {trainedboard::Sensor(0x49), 0x5A7C};
  d.exposure = cooled2048::ExposureRule::kBlankedLine534;
  d.generations = true;
  d.tecChecked = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMG", "atr3cmos04190kmg")
    .Usb3(0x12EE, 0x12EF, u"ATR3CMOS04190KMG(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(11, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMG: the same board and sensor as ATR3CMOS04190KMC, of the newer generation
    // (version word 0x0500): I/O ticks at 50 MHz, the TEC, fan and heater of that board.
    SonyBoardProfile(0x12EE, 0x12EF).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard).TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos04190kmg
