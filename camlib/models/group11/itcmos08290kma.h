// ITCMOS08290KMA: the monochrome 3840 x 2160 sensor of 2.9 um pixels (binned
// 2 x 2 to 1920 x 1080) with conversion gain, on the 24 MHz I/O-line board
// with frame memory and image processing, in the revision of chip 0x678E
// that takes every list as bulk records. ITCMOS08290KPB, its colour
// sibling, runs the same readout rows and analogue set, here once. A
// failed restart still lets the stream go. The analogue set is known only
// by its ends: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08290kma {

using board3840at24::S;

// The analogue set: 362 records; the 352 between these are not known here.
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3015, 0x03), S(0x302C, 0x94), S(0x302D, 0x02),  S(0x3050, 0x03),
                                              S(0x30A6, 0x00), S(0x3460, 0x22), BulkUnknown(352), S(0x47C0, 0x32),
                                              S(0x47C1, 0x01), S(0x47C2, 0x3E), S(0x47C3, 0x01)};

// The readout rows of the full and the binned readout.
inline constexpr BulkRecord kFullRows[] = {S(0x3018, 0x00), S(0x301B, 0x00), S(0x3022, 0x01),
                                           S(0x3023, 0x01), S(0x302C, 0x94), S(0x302D, 0x02),
                                           S(0x3040, 0x03), S(0x30A4, 0xA0), S(0x30A6, 0x0F)};
inline constexpr BulkRecord kBinnedRows[] = {S(0x3018, 0x04), S(0x301B, 0x01), S(0x3022, 0x00),
                                             S(0x302C, 0x28), S(0x302D, 0x05), S(0x3023, 0x01),
                                             S(0x3040, 0x03), S(0x30A4, 0xA0), S(0x30A6, 0x0F)};

// Out of standby with the black level `black`, then 20 ms on the board.
constexpr auto Running(uint8_t black) {
  struct Rows {
    BulkRecord rows[6];
  };
  return Rows{{S(0x3020, 0x01), S(0x30DC, black), S(0x30DD, 0x00), S(0x3030, 0x00), S(0x3000, 0x00), BulkPause(20)}};
}
inline constexpr auto kRunning = Running(0x10);

inline constexpr Board3840At24Records kRecords = {
    kFullRows, kBinnedRows, std::size(kFullRows), kRunning.rows, std::size(kRunning.rows), 0};
// Monochrome, bulk records, no OEM identifier, a failed restart released.
inline constexpr Board3840At24Desc kCamera = {
    {21, 11}, kAnalogueSet, std::size(kAnalogueSet), false, false, false, false, true, &kRecords};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KMA", "itcmos08290kma")
    .Usb3(0x1519, 0x151A, u"ITCMOS08290KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1)
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Board3840At24Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS08290KMA and ITCMOS08290KPB: the same on the revision of chip 0x678E.
    SimProfile(0x1519, 0x151A).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group11::itcmos08290kma
