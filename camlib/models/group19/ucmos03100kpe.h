// UCMOS03100KPE (ucmos03100kpe): the 2048 x 1536 CMOS sensor on USB 2.0 with a
// window in hardware; colour, 3.2 um pixels. The sensor's 8-bit registers
// are written with the family's sensor request; it sets its own window and
// blanking, and a new speed reaches it with the window before the next
// frame. Its board opens with the legacy steps alone and has a real-time
// switch; the model is its description, kSensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_2048_camera.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos03100kpe {

// By speed 0 to 5: the pixel clock, then {horizontal, vertical} blanking at
// resolutions 0, 1 and 2.
inline constexpr sensor2048cam::SpeedTiming kSpeeds[] = {
    {0x8002, {{899, 100}, {349, 150}, {349, 150}}}, {0x8001, {{1299, 150}, {449, 200}, {449, 200}}},
    {0x8001, {{899, 100}, {349, 150}, {349, 150}}}, {0x8000, {{1299, 200}, {549, 250}, {549, 250}}},
    {0x8000, {{899, 100}, {449, 200}, {449, 200}}}, {0x8000, {{142, 25}, {142, 25}, {142, 25}}}};

inline constexpr sensor2048cam::Description kSensor = {kSpeeds, true, sensor2048cam::kFullAreaStills, false, false,
                                                       true,    true, &boards::kCmosSensorWindow};

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 30, 2, 1}, {680, 510, 43, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPE", "ucmos03100kpe")
    .Usb(0x1186)
    .Flags(kUsb2Row | f::kRoiHardware).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).Mosaic(kGBRG)
    .Curve().Colour(kColour03100kpe).MaxGain(500).Exposure(244, 2000000, 94000).Factory(Sensor2048Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPE: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 3 a pixel by its read mode
    // (0x22), no chip read at the open.
    // Its exposure in rows of the blanking, the window and the read mode's part (no shorter than the
    // mode's shortest row), at the clock over its divider.
    CmosBoardProfile(0x1186).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000,
                  {sensor2048cam::kWindows[0].mode, sensor2048cam::kWindows[1].mode, sensor2048cam::kWindows[2].mode},
                  sensor2048x8::kRowPart, sensor2048x8::kShortestRow),
};
// clang-format on

}  // namespace vantrel::group19::ucmos03100kpe
