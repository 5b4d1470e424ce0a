// ITCMOS25940KMA: the monochrome 6224 x 4168 Sony sensor of 3.76 um pixels
// (chip 0x1291) on MTR3CMOS25940KMA's board without its lens: read in full,
// binned 2 or binned 3, the frame timed by the board at 72 MHz, the shutter
// in pairs of lines (single lines binned 2), the frames ending in the
// 68-byte trailer. Binned 3 takes windows on rows of 2. The readout programs
// are known only by their first rows: the camera runs against the simulator
// only. Description data; the camera is common/af_6224_board.cpp.
#pragma once

#include "models/common/af_6224_board.h"
#include "models/common/af_6224_sensor.h"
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

}  // namespace vantrel::group15::itcmos25940kma
