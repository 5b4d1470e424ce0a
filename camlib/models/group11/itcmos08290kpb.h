// ITCMOS08290KPB: the colour 3840 x 2160 sensor of 2.9 um pixels (binned 2 x
// 2 to 1920 x 1080) with conversion gain, on the 24 MHz I/O-line board with
// frame memory and colour processing, in the revision of chip 0x678E that
// takes every list as bulk records: ITCMOS08290KMA's readout rows and
// analogue set with a black level of its own, and the pipeline's word list
// offered. The camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group11/itcmos08290kma.h"

namespace vantrel::group11::itcmos08290kpb {

inline constexpr auto kRunning = itcmos08290kma::Running(0x08);
inline constexpr Board3840At24Records kRecords = {itcmos08290kma::kFullRows,
                                                  itcmos08290kma::kBinnedRows,
                                                  std::size(itcmos08290kma::kFullRows),
                                                  kRunning.rows,
                                                  std::size(kRunning.rows),
                                                  2};
inline constexpr Board3840At24Desc kCamera = {
    {21, 11}, itcmos08290kma::kAnalogueSet, std::size(itcmos08290kma::kAnalogueSet), true, false, false, false, true,
    &kRecords};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 479}, {1.371747, -0.237484, -0.134263, -0.215809, 1.295295, -0.079486, 0.066861, -0.456892, 1.390031}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KPB", "itcmos08290kpb")
    .Usb3(0x14C4, 0x14C5, u"ITCMOS08290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Board3840At24Factory<kCamera>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS08290KMA and ITCMOS08290KPB: the same on the revision of chip 0x678E.
    SimProfile(0x14C4, 0x14C5).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group11::itcmos08290kpb
