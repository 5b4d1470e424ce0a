// MTR3CMOS61040KPB: the colour twin of MTR3CMOS61040KMB (the 9568 x 6380
// sensor with a colour filter on the same board), whose board demosaics:
// its white balance and matrix on and its ISP set up at every start. Its
// readout programs are known only by their first rows: the camera runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_1291_desc.h"
#include "models/group04/model_names.h"
#include "models/group04/sensor_9568.h"

namespace vantrel::group04::mtr3cmos61040kpb {

inline constexpr Sensor9568Desc kCamera = {true};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS61040KPB", "mtr3cmos61040kpb")
        .Usb3(0x1550, 0x1551, u"MTR3CMOS61040KPB(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw16 | f::kIsp | f::kCg | f::kPreciseFrameRate | f::kLowNoise)
        .Speed(9, 9)
        .Resolutions(kRes9568x6380at6)
        .Stills(4)
        .IoLines(4)
        .PixelSize(3.76f)
        .Mosaic(kGBRG)
        .Curve()
        .ConversionGain(1)
        .Colour(kColour9568)
        .MaxGain(10000)
        .Exposure(150, 15000000, 10000)
        .Factory(Sensor9568Factory<kCamera>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 4's cameras on the same board at 72 MHz: the 9568 x 6380 sensor, monochrome and colour,
    // and the tall 5280 x 15824 one.
    Board1291At72Profile<kEntry>().SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81}),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos61040kpb
