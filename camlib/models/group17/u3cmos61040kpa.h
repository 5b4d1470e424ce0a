// U3CMOS61040KPA: U3CMOS61040KMA's sensor and board (u3cmos61040kma.h) in
// colour, 3.76 um pixels: its board's ISP set up at start (Bayer 1,
// demosaic 1), its sensor's tables and window written one row at a time,
// its own mode-1 column and mode-2 line. Runs against the simulator only.
// Data only: the camera is in u3cmos61040_camera.cpp.
#pragma once

#include "models/group17/u3cmos61040kma.h"

namespace vantrel::group17::u3cmos61040kpa {

inline constexpr ColourData kColour = {
    {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KPA", "u3cmos61040kpa")
    .Usb3(0x1291, 0x1292, u"U3CMOS61040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos61040kpa).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kpa
