// UCMOS03100KPG (ucmos03100kpg): the 2048 x 1536 CMOS sensor on USB 2.0 with
// a window in hardware; colour, 3.2 um pixels. The sensor's 8-bit registers
// hold its window, clock and blanking; a new speed reaches it with the window
// before the next frame, and a still of another size writes its whole frame
// at once.
// The camera is the 2048 x 1536 sensor's camera (cmos/sensor_2048_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_2048_timing.h"

namespace vantrel::group20::ucmos03100kpg {

// The 2048 x 1536 sensor's camera with its clock and blanking by speed and
// resolution and its still windows, even regions.
inline constexpr sensor2048cam::Description kSensor = {kSpeeds2048, true, kStills2048, false, false, false};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPG", "ucmos03100kpg")
    .Usb(0xA310)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kRaw8).Speed(5, 5).Resolutions(kRes2048x1536).Stills(3).PixelSize(3.2f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour03100kpg).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(Sensor2048Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPG and its triggered twin: UCMOS03100KPE's board and sensor.
    // Its exposure in rows of the blanking, the window and the read mode's part (no shorter than the
    // mode's shortest row), at the clock over its divider.
    CmosBoardProfile(0xA310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000,
                  {sensor2048cam::kWindows[0].mode, sensor2048cam::kWindows[1].mode, sensor2048cam::kWindows[2].mode},
                  sensor2048x8::kRowPart, sensor2048x8::kShortestRow),
};
// clang-format on

}  // namespace vantrel::group20::ucmos03100kpg
