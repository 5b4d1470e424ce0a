// ITCMOS12500KPA: the colour 3536 x 3536 sensor of 2 um pixels (chip
// 0x676C), read in full or 2 x 2 binned, on the I/O-line board with frame
// memory whose one 72 MHz clock counts the line, the exposure and the frame
// period. The sensor's 16-bit registers are written directly through the
// board's I2C master; in full its columns run opposite to the image's, so
// the window's column counts from the right edge. The frame memory takes
// the frame's size in per-row packets. Of the start's 133 fixed settings
// only the first five and the last are known, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3536.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12500kpa {

using sensor3536::S;

// The sensor woken from its reset state.
inline constexpr BulkRecord kWake[] = {S(0x3014, 0x02), S(0x3015, 0x03), BulkPause(10)};
// 133 fixed settings in ascending order from 0x3028 to 0x4E3C; the 127
// between these are not known here.
// clang-format off
inline constexpr BulkRecord kSettings[] = {S(0x3028, 0x64), S(0x3029, 0x0F), S(0x302A, 0x00), S(0x302C, 0x74),
                                           S(0x302D, 0x02), BulkUnknown(127),  S(0x4E3C, 0x07)};
// clang-format on
// Out of standby with the start switch, the black offset and low
// conversion gain.
inline constexpr BulkRecord kRun[] = {S(0x3000, 0x01), S(0x3020, 0x01), S(0x30DC, 0x03), S(0x30DD, 0x40),
                                      S(0x3030, 0x00), S(0x3000, 0x00), BulkPause(20)};

inline constexpr IoCgSensor kCamera = [] {
  IoCgSensor s = sensor3536::Sensor();
  // One 72 MHz clock; a frame keeps 6 lines beyond the exposure, and one
  // longer than the frame takes shutter 8 (a sequencer entry 6).
  s.board.clocks = {72.0, 720000000, 72.0, 6, 8};
  s.board.entryLongShutter = 6;
  s.board.counterFreedBeforeDepth = true;
  s.board.rowPackets = true;
  s.standbyBeforeWake = false;
  s.initialWidth = sensor3536::kSide;
  s.blackLevel = false;
  s.program1 = Records(kWake);
  s.main = Records(kSettings);
  s.start = Records(kRun);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3536, 3536, 30, 1, 1}, {1760, 1760, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {482, 256, 449}, {1.497918, -0.447877, -0.050041, -0.555411, 2.162109, -0.606698, -0.024958, -0.884665, 1.909623}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12500KPA", "itcmos12500kpa")
    .Usb3(0x14F9, 0x14FA, u"ITCMOS12500KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Colour(kColour).MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(IoCgFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS12500KPA: the same board kind with an I/O unit ticking at 72 MHz.
    SimProfile(0x14F9, 0x14FA).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group10::itcmos12500kpa
