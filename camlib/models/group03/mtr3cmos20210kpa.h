// MTR3CMOS20210KPA: the colour sibling of MTR3CMOS20210KMA (the same
// 4496 x 4496 sensor, chip 0x541A, at 74.25 MHz on the I/O-line board with
// four lines): full resolution, and 2240 and 1120 square read in the
// sensor's reduced mode that the board crops and, for the smallest, thins.
// Its start-up also sets up the board's ISP for the colour frames; a still
// switches the readout, and the ISP off for a raw still. The sensor's
// second program is known only by its length and some rows: the camera
// runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"
#include "models/group03/sensor_2832.h"

namespace vantrel::group03::mtr3cmos20210kpa {

namespace f = modelflag;
using sensor4496::kColourModeRows;
using sensor4496::kColourReducedExtra;
using sensor4496::ReducedWindow;

// At full resolution the sensor reads all columns and the rows from y (80
// more than the window); in the reduced modes the board crops what the
// sensor sends, and thins the smallest. The reduced modes keep the full
// mode's timing pairs; the board's ISP demosaics by method 1.
// clang-format off
inline constexpr Sensor4496Desc kCamera = {
    kColourModeRows, std::size(kColourModeRows), kColourReducedExtra, std::size(kColourReducedExtra),
    {0x09, 1, ReducedWindow::kBoardList, {2, 3}, {46, 20}, 2340, false},
    {},
    false, 75, sensor4496::kFullPairs, std::size(sensor4496::kFullPairs), true};
// clang-format on

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"MTR3CMOS20210KPA", "mtr3cmos20210kpa").Usb3(0x1574, 0x1575, u"MTR3CMOS20210KPA(USB2.0)")
        .Flags(modelrows::kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(sensor4496::kResolutions).Stills(3).IoLines(4).PixelSize(2.74f)
        .Mosaic(modelrows::kRGGB).Curve().Colour(sensor2832::kColour).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(Sensor4496Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20210KPA: MTR3CMOS20210KMA's board with the colour sensor; I/O ticks at 50 MHz.
    Sensor4496BoardProfile<kEntry>(),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos20210kpa
