// ITCMOS20210KPA: the colour 4496 x 4496 sensor (chip 0x541A, 74.25 MHz) of
// MTR3CMOS20210KPA on the board's first generation, ITCMOS20210KMA's board:
// chip and version words in 0xFFFF and 0xFEFF, lists as register pairs,
// every mode's program one list with the binning in 0x4200 and 0x4300, the
// stream stopped and started around a trigger switch. At full resolution
// the sensor reads every column and the board crops them; in the 2 x 2 and
// 4 x 4 modes the board alone crops, by single writes, its 4 x 4 window
// twice the output. The exposure's frame follows the precise rate up to
// the highest rate of the moment; the start-up ends by setting up the
// board's ISP. Its second program is known only by its length and some
// rows: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos20210kpa {

using sensor4496::ReducedWindow;

// clang-format off
inline constexpr Sensor4496Desc kCamera = [] {
  Sensor4496Desc d = {
      sensor4496::kColourModeRows, std::size(sensor4496::kColourModeRows),
      sensor4496::kColourReducedExtra, std::size(sensor4496::kColourReducedExtra),
      {0x09, 1, ReducedWindow::kBoardSingles, {2, 2}, {46, 23}, 2340, false},
      {},
      false, 75, sensor4496::kFullPairs, std::size(sensor4496::kFullPairs), false};
  d.board = sensor4496::Board4496::kFirst;
  d.smallestBoardScale = 2;
  d.wholeModeList = true;
  d.smallestModeRegister = 0x4200;
  d.smallestGateRegister = 0x4300;
  d.rateUpToHighest = true;
  d.startIsp = true;
  return d;
}();
// clang-format on

inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

// What both boards' colour rows hold beside their names and product
// identifiers: a USB 3.0 row and its USB 2.0 twin.
// clang-format off
constexpr Model ColourRows(const Model& named) {
  return named
      .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
      .Speed(9, 9).Resolutions(sensor4496::kResolutions).Stills(3).IoLines(4).PixelSize(2.74f)
      .Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 2000)
      .SimulatorOnly();
}
// clang-format on

inline constexpr Model kEntry =
    ColourRows(Model(u"ITCMOS20210KPA", "itcmos20210kpa").Usb3(0x1353, 0x1354, u"ITCMOS20210KPA(USB2.0)"))
        .Factory(Sensor4496Factory<kCamera>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS20210KPA: the colour sensor on the first generation. In the 4 x 4
    // mode (readout mode 3) the board's window is twice the output, which
    // the board halves.
    FirstSensor4496BoardProfile<kEntry>().BinsByMode(
        vantrel::sensor4496::firstreg::kReadoutMode, kHalvedAtMode3),
};
// clang-format on

}  // namespace vantrel::group15::itcmos20210kpa
