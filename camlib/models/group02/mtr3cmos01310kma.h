// MTR3CMOS01310KMA: a monochrome 1280 x 1024 sensor of large pixels (chip
// 0x9701), read in full or binned 2 x 2 in the sensor, with samples up to 16
// bits, a low-noise readout, a conversion-gain switch with HDR, an exposure
// sequencer and I/O lines timed in ticks of a 50 MHz I/O clock, on the
// I/O-line board (its open reads the HDR defaults and a thermometer offset
// from the EEPROM). The sensor's two 512-register maps are known only by
// their first rows and their last: the camera runs against the simulator
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_9701_io.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos01310kma {

using namespace sensor9701;  // NOLINT: the sensor's description names

// The I/O-line board's, its frame memory told its packet words as three
// single writes.
inline constexpr Desc kSensor = ioline::Board();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 90, 1, 1}, {640, 512, 90, 2, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS01310KMA", "MTR3CMOS01310KMA")
        .Usb3(0x155C, 0x155D, u"MTR3CMOS01310KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kCg | f::kCgHdr | f::kLowNoise)
        .Speed(3, 3)
        .Resolutions(kResolutions)
        .IoLines(4)
        .PixelSize(9.76f)
        .Mosaic(kMono)
        .HdrDefaults(4162, 3929, 3800)
        .MaxGain(1600)
        .Exposure(63, 60000000, 10000)
        .Factory(Sensor9701Factory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01310KMA: the bulk-list board with the sensor's registers from 0x1000 on and an I/O
    // unit: trigger mode in 0xEC00, ticks at 50 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x155C, 0x155D).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos01310kma
