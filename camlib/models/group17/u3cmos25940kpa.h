// U3CMOS25940KPA: the 6224 x 4168 sensor in three modes, with conversion
// gain; colour, 3.76 um pixels, on the board with I/O lines and the stream
// gate 0x0A00 of U3CMOS61040KPA (its camera in u3cmos61040_camera.cpp). The
// sensor's readout programmes are known only in part, so it runs against
// the simulator only.
#pragma once

#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos25940kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS25940KPA", "u3cmos25940kpa")
    .Usb3(0x1293, 0x1294, u"U3CMOS25940KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6224x4168).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .ConversionGain(1).Colour(kColour25940kpa).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos25940kpa)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos25940kpa
