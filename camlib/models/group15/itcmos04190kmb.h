// ITCMOS04190KMB: the monochrome 2048 x 2048 sensor of 6.5 um pixels on the
// board that trains its sensor link at every start and times the exposure
// on its I/O block: lines of 560 clocks and the speed's extra at 39.583
// MHz, the I/O block in 20 ns ticks, the five-bit gain code, a frame memory
// of 512,000,000 bytes, sharpening, denoise, a global reset and the
// sensor's temperature calibrated from the EEPROM. Description data; the
// camera is common/trained_io_2048.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_io_2048_desc.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos04190kmb {

// The line extra by speed: one row on the fast link; else by resolution
// and sample width.
inline constexpr trainedboard::LineExtras kExtras = {
    {1000, 500, 100, 0},
    {{{5680, 2550, 1520, 996}, {11920, 5680, 3600, 2550}}, {{1000, 500, 100, 16}, {1520, 750, 350, 278}}}};

inline constexpr TrainedIo2048Desc kBoard = [] {
  TrainedIo2048Desc d{};
  d.io = trainedboard::IoOf(trainedboard::Roi(kAllResolutions, 128));
  d.lineMHz = 39.583;
  d.ticksPerUs = 50;
  d.lineBase = trainedboard::kLineBase;
  d.extras = &kExtras;
  d.gain = trainedio::GainRule::kFiveBitCode;
  // The strobe, 100 ms, the state; once trained the sensor's 0x41; a retry
  // through 0xAA00.
  d.training = {trainedboard::kTrain,
                100,
                0,
                2,
                trainedboard::kAfterTraining,
                trainedboard::kAfterTrainingValue,
                true,
                2,
                0,
                0xAA00};
  d.frameMemory = true;
  d.trailerBytes = 68;
  d.tickMHz = 100;
  d.caps = kIoBoardCaps | devcap::kGlobalReset | devcap::kDenoise;
  d.sharpenBelow526 = true;
  d.earlyTrigger = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 34, 1, 1}, {1024, 1024, 34, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMB", "itcmos04190kmb")
    .Usb3(0x133B, 0x133C, u"ITCMOS04190KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr)
    .Speed(3, 3).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kMono).MaxGain(2100)
    .Exposure(12, 60000000, 10000).Factory(TrainedIo2048Factory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    TrainedIo2048BoardProfile<kEntry, kBoard>(16, 50000),
};
// clang-format on

}  // namespace vantrel::group15::itcmos04190kmb
