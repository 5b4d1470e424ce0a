// UCMOS03100KPG (ucmos03100kph): UCMOS03100KPG's sensor with a trigger: the
// software and external trigger set the sensor's read mode, the software one
// pulses it; the board's FIFO is reset after each window, and a still takes
// the preview's window.
// The camera is the 2048 x 1536 sensor's camera (cmos/sensor_2048_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_2048_timing.h"

namespace vantrel::group20::ucmos03100kph {

// The 2048 x 1536 sensor's camera with UCMOS03100KPG's clock and blanking,
// its board's FIFO reset after each window, the trigger, no still switch.
inline constexpr sensor2048cam::Description kSensor = {kSpeeds2048, false, nullptr, true, true, false};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPG", "ucmos03100kph")
    .Usb(0xA312)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kTriggerSoftware | f::kTriggerExternal | f::kTriggerSingle | f::kRaw8)
    .Speed(5, 5).Resolutions(kRes2048x1536).IoLines(4).PixelSize(3.2f).DefaultResolution(1).Mosaic(kGBRG).Curve()
    .Colour(kColour03100kpg).MaxGain(500).Exposure(244, 2000000, 94000).Factory(Sensor2048Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPG and its triggered twin: UCMOS03100KPE's board and sensor.
    // Its exposure in rows of the blanking, the window and the read mode's part (no shorter than the
    // mode's shortest row), at the clock over its divider. The trigger's read mode puts the sensor
    // in its snapshot mode, where each restart (the software trigger's pulse ends in one) reads out
    // one frame.
    CmosBoardProfile(0xA312).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000,
                  {sensor2048cam::kWindows[0].mode, sensor2048cam::kWindows[1].mode, sensor2048cam::kWindows[2].mode},
                  sensor2048x8::kRowPart, sensor2048x8::kShortestRow)
        .SnapshotMode(sensor2048cam::kReadMode, sensor2048cam::kTriggerMode & ~sensor2048cam::kVideoMode,
                      sensor2048cam::kRestart),
};
// clang-format on

}  // namespace vantrel::group20::ucmos03100kph
