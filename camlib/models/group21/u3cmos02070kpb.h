// U3CMOS02070KPB (u3cmos02070kpb): the 1920 x 1080 CMOS sensor, with a
// 1280 x 720 window, on USB 3.0 and, as its twin, on USB 2.0; colour, 2.2 um
// pixels. Its 16-bit registers in the 0x3000 range hold the window and the
// line length; the speed changes the sensor's clock multiplier, and a still
// is the second frame read. The camera is the half-line sensor's
// (cmos/half_line_camera.cpp) with the 1920 x 1080 sensor's nineteen
// start-up rows and its windows, of which 1280 x 720, and 1920 x 1080 on USB
// 2.0, read four rows more that its frames carry; no byte after the frame.
#pragma once

#include "device/sim_profile.h"
#include "models/common/half_line_camera.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos02070kpb {

using halfline::kControl;
using halfline::kHeld;
using halfline::kMultiplier;

inline constexpr RegRow kStart[] = {{kControl, 0x00D8},  Pause(100),       {0x3021, 0x0100}, Pause(30),
                                    {kControl, kHeld},   {0x30B0, 0},      {0x3064, 0x1902}, {0x31AC, 0x0C0C},
                                    {0x3082, 0x0009},    {0x30BA, 0x06EC}, {0x3064, 0x1802}, {0x31AE, 0x0301},
                                    {kControl, kHeld},   Pause(100),       {0x302A, 6},      {0x302E, 0x000A},
                                    {kMultiplier, 0x93}, {0x302C, 1},      Pause(100)};

inline uint32_t ExtraRows(uint32_t width, bool fastLink) {
  return width == 1280 || (width == 1920 && !fastLink) ? 4 : 0;
}

inline constexpr halfline::Description kSensor = {
    Rows(kStart), {{1, 134, 2053, 6, 1085, 1089, 1200}, {1, 134, 1413, 6, 729, 729, 800}}, false, ExtraRows};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 28, 1, 1}, {1280, 720, 60, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS02070KPB", "u3cmos02070kpb")
    .Usb3(0x3312, 0x4312, u"U3CMOS02070KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.2f).FrameBytes(2089472).Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(300)
    .Exposure(100, 2000000, 94000).Factory(HalfLineFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS02070KPB: the colour 1920 x 1080 8-bit sensor's frames of the window in its first and
    // last column (0x3004/0x3008) and row (0x3002/0x3006), nothing after them.
    SimProfile(0x3312, 0x4312).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .SensorSpan(0x3004, 0x3008, 0x3002, 0x3006, 0x3040),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos02070kpb
