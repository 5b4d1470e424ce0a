// MTR3CMOS20210KMA: a square monochrome 4496 x 4496 sensor (chip 0x541A)
// clocked at 74.25 MHz on MTR3CMOS03150KMA's I/O-line board: full
// resolution, 2 x 2 and 4 x 4, each reduced mode binned on the sensor or
// skipped; a line time that follows the bandwidth with the sensor's timing
// pair beside it; a precise frame rate, an exposure sequencer, I/O lines
// with strobe delays derived from each exposure, and still captures in
// another mode with the exposure scaled to keep the brightness. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"

namespace vantrel::group02::mtr3cmos20210kma {

namespace f = modelflag;

// MTR3CMOS20210KMA's board crops 91 rows down at full resolution.
inline constexpr Sensor4496Desc kCamera = sensor4496::MonoCamera(91);

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"MTR3CMOS20210KMA", "MTR3CMOS20210KMA").Usb3(0x1570, 0x1571, u"MTR3CMOS20210KMA(USB2.0)")
        .Flags(modelrows::kIoLineBoard | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(sensor4496::kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Skipping()
        .Mosaic(modelrows::kMono).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(Sensor4496Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20210KMA: the same board with chip 0x541A, a 4496 x 4496 sensor (2240 and 1120 square
    // reduced); I/O ticks at 50 MHz.
    Sensor4496BoardProfile<kEntry>(),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos20210kma
