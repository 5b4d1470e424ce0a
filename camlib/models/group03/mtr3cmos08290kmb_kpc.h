// MTR3CMOS08290KMB and MTR3CMOS08290KPC: the monochrome and the colour
// camera of the 2.9 um 3840 x 2160 sensor (chip 0x585A, binned 2 x 2 to
// 1920 x 1080) on the 24 MHz I/O-line board, with precise frame rate, line
// times from the bandwidth, burst trigger, exposure sequencer, conversion
// gain and black level. Their board is the later revision: it tells its
// frame memory the packets per row up to firmware 1025 and per frame
// after; the temperature comes from the family's board thermometer before
// firmware 1024 and from the board's own after. The colour camera sets up
// the on-board processor at every start; the monochrome one keeps its bit
// range in the board and, from firmware 1029, reports that it does. Their
// sensor's analogue set is known only in part: the cameras run against the
// simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos08290kmb_kpc {

using board3840at24::S;

// The analogue set: 216 records from 0x3460 to 0x5226 in ascending order;
// the 207 between these are not known here.
// clang-format off
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), S(0x3480, 0x01),
                                              S(0x3A52, 0x14), BulkUnknown(207), S(0x5220, 0x9B), S(0x5222, 0x91),
                                              S(0x5224, 0x87), S(0x5226, 0x82)};
// clang-format on

inline constexpr Board3840At24Desc kMono = {{21, 11}, kAnalogueSet, std::size(kAnalogueSet), false, true};
inline constexpr Board3840At24Desc kColour = {{21, 11}, kAnalogueSet, std::size(kAnalogueSet), true, true};

// clang-format off
inline constexpr Model kEntryKmb = Model(u"MTR3CMOS08290KMB", "mtr3cmos08290kmb")
    .Usb3(0x15AE, 0x15AF, u"MTR3CMOS08290KMB(USB2.0)")
    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kBlackLevel | f::kCg |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(modelrows::kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(5000).Exposure(30, 15000000, 10000)
    .Factory(Board3840At24Factory<kMono>).SimulatorOnly();
// clang-format on

// clang-format off
inline constexpr Model kEntryKpc = Model(u"MTR3CMOS08290KPC", "mtr3cmos08290kpc")
    .Usb3(0x15B0, 0x15B1, u"MTR3CMOS08290KPC(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{454, 256, 479}, {1.016383, 0.032613, -0.048996, -0.323791, 1.556486, -0.232695, 0.034584,
             -0.511324, 1.47674}})
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Board3840At24Factory<kColour>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntryKmb}, {250, kEntryKpc}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS08290KMB: the same board, monochrome, uncooled.
    SimProfile(0x15AE, 0x15AF).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // MTR3CMOS08290KPC: the same board with the colour sensor.
    SimProfile(0x15B0, 0x15B1).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos08290kmb_kpc
