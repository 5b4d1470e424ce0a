// ITCMOS04190KMC: the monochrome 2048 x 2048 sensor of 11 um pixels on a
// later board of ITCMOS04190KMB's line: one 21 MHz clock times the lines
// (518 clocks and the speed's extra, the whole line in the line register)
// and the I/O block, the gain as one of the sensor's stages, the
// conversion gain in two sensor words, no frame memory (the row packets
// alone), the level range's counts and a 2140-byte trailer of 50 MHz
// ticks. Description data; the camera is common/trained_io_2048.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_io_2048_desc.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos04190kmc {

inline constexpr trainedboard::LineExtras kExtras = {
    {1040, 518, 260, 30},
    {{{11100, 5290, 3354, 2386}, {22716, 11100, 7228, 5290}}, {{1032, 644, 412, 208}, {3354, 2386, 1418, 934}}}};

// The sensor's words by conversion gain (LCG, else), at the start with
// three fixed ones, at a switch the first two.
inline constexpr trainedboard::CgRow kStartRows[] = {{trainedboard::Sensor(0x4F), 0x0715, 0x0705},
                                                     {trainedboard::Sensor(0x48), 42, 0},
                                                     {trainedboard::Sensor(0x49), 0xD000, 0xD000},
                                                     {trainedboard::Sensor(0x4A), 0x383C, 0x383C},
                                                     {trainedboard::Sensor(0x4C), 0x2A69, 0x2A69}};
inline constexpr trainedboard::CgRow kCgRows[] = {{trainedboard::Sensor(0x48), 42, 0},
                                                  {trainedboard::Sensor(0x4F), 0x0715, 0x0705}};

inline constexpr TrainedIo2048Desc kBoard = [] {
  TrainedIo2048Desc d{};
  d.io = trainedboard::IoOf(trainedboard::Roi(kAllResolutions, 264));
  d.lineMHz = 21;
  d.ticksPerUs = 21;
  d.lineBase = 518;
  d.wholeLine = true;
  d.extras = &kExtras;
  d.gain = trainedio::GainRule::kStages;
  d.startRows = kStartRows;
  d.startRowCount = 5;
  d.cgRows = kCgRows;
  d.cgRowCount = 2;
  // The strobe, 30 ms, the state; no sensor word once trained; a retry
  // through 0x6400 and 10 ms.
  d.training = {trainedboard::kTrain, 30, 0, 2, 0, 0, true, 10};
  d.halfRowWindow = true;
  d.trailerBytes = 2140;
  d.tickMHz = 50;
  d.trailerForm = &kLongTrailer2140;
  d.caps = kIoBoardCaps | devcap::kDenoise;
  d.levelRangeCounts = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMC", "itcmos04190kmc")
    .Usb3(0x1341, 0x1342, u"ITCMOS04190KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kMono16Range)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(11.0f).Mosaic(kMono).MaxGain(800)
    .Exposure(21, 60000000, 10000).Factory(TrainedIo2048Factory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    TrainedIo2048BoardProfile<kEntry, kBoard>(12, 21000),
};
// clang-format on

}  // namespace vantrel::group15::itcmos04190kmc
