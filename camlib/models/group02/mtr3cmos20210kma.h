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

#include <iterator>

#include "models/group02/sensor_4496_desc.h"

namespace vantrel::group02::mtr3cmos20210kma {

namespace f = modelflag;
using sensor4496::ModeRow;
using sensor4496::ReducedWindow;
using sensor4496::TimingPair;

inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0C}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

// The sensor's timing pair in the reduced modes.
inline constexpr TimingPair kReducedPairs[] = {
    {3026, 0x0F, 0xFF}, {2446, 0x0B, 0x4F}, {2037, 0x08, 0xCE}, {1748, 0x07, 0x7B}, {1492, 0x06, 0x51},
    {1271, 0x05, 0x81}, {1110, 0x04, 0xBF}, {949, 0x04, 0x0D},  {843, 0x03, 0x6A},  {770, 0x03, 0x36},
    {689, 0x02, 0xD4},  {634, 0x02, 0x9F},  {529, 0x02, 0x40},
};

// Binned, the sensor crops (at twice the mode's coordinates in 4 x 4, which
// it reads as 2 x 2) and adds the pixels; skipped, the board crops what the
// sensor sends. At full resolution the sensor crops.
// clang-format off
inline constexpr Sensor4496Desc kCamera = {
    kModeRows, std::size(kModeRows), nullptr, 0,
    {0x11, 4, ReducedWindow::kSensorBins, {2, 0}, {46, 20}, 0, true},
    {0x09, 0, ReducedWindow::kBoardSingles, {2, 0}, {46, 20}, 2340, false},
    true, 91, kReducedPairs, std::size(kReducedPairs), false};
// clang-format on

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"MTR3CMOS20210KMA", "MTR3CMOS20210KMA").Usb3(0x1570, 0x1571, u"MTR3CMOS20210KMA(USB2.0)")
        .Flags(modelrows::kIoLineBoard | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(sensor4496::kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Skipping()
        .Mosaic(modelrows::kMono).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(Sensor4496Factory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group02::mtr3cmos20210kma
