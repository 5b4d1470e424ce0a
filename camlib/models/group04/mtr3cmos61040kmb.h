// MTR3CMOS61040KMB: the monochrome 9568 x 6380 sensor (chip 0x1291) of
// MTR3CMOS61040KMA without its lens, read in full (with a low-noise
// readout), binned 2, 3 or 9, on the I/O-line board of chip 0x1291: frame
// timing, frame memory, trigger gate, burst counts and sequencer on the
// board at 72 MHz, a conversion-gain switch in the sensor. Its readout
// programs are known only by their first rows: the camera runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_1291_desc.h"
#include "models/group04/model_names.h"
#include "models/group04/sensor_9568.h"

namespace vantrel::group04::mtr3cmos61040kmb {

inline constexpr Sensor9568Desc kCamera = {false};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS61040KMB", "mtr3cmos61040kmb")
        .Usb3(0x154E, 0x154F, u"MTR3CMOS61040KMB(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 | f::kCg | f::kPreciseFrameRate | f::kLowNoise)
        .Speed(9, 9)
        .Resolutions(kRes9568x6380at6)
        .Stills(4)
        .IoLines(4)
        .PixelSize(3.76f)
        .Mosaic(kMono)
        .ConversionGain(1)
        .MaxGain(10000)
        .Exposure(150, 15000000, 10000)
        .Factory(Sensor9568Factory<kCamera>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 4's cameras on the same board at 72 MHz: the 9568 x 6380 sensor, monochrome and colour,
    // and the tall 5280 x 15824 one. The 9568 x 6380 sensor's shutter (0x0016, 15 bits) counts back
    // from the frame's end in pairs of lines, line by line in the low-noise full readout (its drive
    // 0x0001 at 0x01 or 0x81).
    Board1291At72Profile<kEntry>().SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81}),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos61040kmb
