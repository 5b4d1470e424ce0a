// ITCMOS08290KPA: the colour 3840 x 2160 sensor of 2.9 um pixels (chip
// 0x585A, binned 2 x 2 to 1920 x 1080) with conversion gain and black level,
// on the 24 MHz I/O-line board with frame memory and colour processing, in
// the board revision without the bulk record request: its lists go as
// sensor and board pair lists with the waits on the host. The frame memory's
// packets per row up to firmware 1025 and per frame after; the thermometer
// the family's before firmware 1024 and the board's own after. A failed
// restart still lets the stream go. Its sensor's analogue set is known only
// by its ends: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08290kpa {

using board3840at24::S;

// The analogue set: 216 pairs; the 208 between these are not known here.
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01),
                                              S(0x3480, 0x01), S(0x3A52, 0x14), BulkUnknown(208),
                                              S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82)};

// Colour, the later revision's forms, pair lists, no OEM identifier, a
// failed restart released.
inline constexpr Board3840At24Desc kCamera = {
    {21, 11}, kAnalogueSet, std::size(kAnalogueSet), true, true, true, false, true,
};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 479}, {1.016383, 0.032613, -0.048996, -0.323791, 1.556486, -0.232695, 0.034584, -0.511324, 1.47674}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KPA", "itcmos08290kpa")
    .Usb3(0x1431, 0x1432, u"ITCMOS08290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Board3840At24Factory<kCamera>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS08290KPA: the same with its lists as pairs.
    SimProfile(0x1431, 0x1432).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group11::itcmos08290kpa
