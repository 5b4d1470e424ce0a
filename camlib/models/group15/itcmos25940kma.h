// ITCMOS25940KMA: the monochrome 6224 x 4168 Sony sensor of 3.76 um pixels
// (chip 0x1291) on MTR3CMOS25940KMA's board without its lens: read in full,
// binned 2 or binned 3, the frame timed by the board at 72 MHz, the shutter
// in pairs of lines (single lines binned 2), the frames ending in the
// 68-byte trailer. Binned 3 takes windows on rows of 2. The readout programs
// are known only by their first rows: the camera runs against the simulator
// only. Description data; the camera is common/af_6224_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/af_6224_board.h"
#include "models/common/af_6224_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos25940kma {

inline constexpr AfSensor kSensor = [] {
  AfSensor s = af6224sensor::kSensor;
  s.readout[2].rowAlign = 2;
  return s;
}();

inline constexpr Af6224Desc kBoard = {&kSensor, false, AfIsp::kLeft, false, false, true, true};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS25940KMA", "itcmos25940kma")
    .Usb3(0x1316, 0x1317, u"ITCMOS25940KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kMono).ConversionGain(1)
    .MaxGain(10000).Exposure(150, 15000000, 10000).Factory(Af6224Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS25940KMA: MTR3CMOS25940KMA's board without its lens (chip 0x1291 in 0xFFFF, version byte
    // 56, the monochrome 6224 x 4168 sensor behind the bridge, crop at 0xA200/0xA400, 72 MHz lines and
    // I/O ticks), its frames in the 68-byte trailer with ticks of 104.727 MHz.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, true, 12).Trailer(68)
        .Ticks(104727).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x05}),
};
// clang-format on

}  // namespace vantrel::group15::itcmos25940kma
