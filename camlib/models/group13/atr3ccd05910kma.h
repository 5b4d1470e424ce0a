// ATR3CCD05910KMA: the monochrome 2688 x 2200 CCD of 4.54 um pixels, cooled,
// read in full and binned by 2, 3 and 4 by a board that times the sensor
// itself (chip 0x695A), every setting a 16-bit board register.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group13/model_names.h"
#include "models/sonyccd/ccd_io_board.h"

namespace vantrel::group13::atr3ccd05910kma {

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 2200, 1, 1, 1}, {1344, 1100, 2, 2, 1}, {896, 732, 3, 3, 1}, {672, 550, 4, 4, 1}};

// The board's chip and its TEC limit 50, the gain's formula from version
// word 0x0200 on, binning in 0xEC97 and 0x0A00 by resolution with the
// output's size.
inline constexpr CcdIoDesc kDesc = {
    {0x695A, 50}, 0x0200, {{0, 0, 2688, 2200}, {1, 0, 1344, 1100}, {2, 1, 896, 732}, {3, 2, 672, 550}}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD05910KMA", "atr3ccd05910kma")
    .Usb3(0x13B7, 0x13B8, u"ATR3CCD05910KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan | f::kTecOnOff |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(1, 1).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(4.54f).Mosaic(kMono).Tec(true, 60).MaxGain(600)
    .Exposure(20, 3600000000, 2000).Factory(CcdIoFactory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

}  // namespace vantrel::group13::atr3ccd05910kma

namespace vantrel::group13 {

// The board of ATR3CCD05910KMA (its entry in the profile list): frames of
// the size of the resolution its binning register 0xEC97 names, the chart
// lit by the exposure counts in 0xEC05 and 0xEC06.
constexpr SimProfile Ccd2688Profile(uint16_t product) {
  constexpr vantrel::ModelSlot kRow = vantrel::group13::atr3ccd05910kma::kEntry.Row(false);
  return SimProfile(product)
      .Endpoint(1)
      .Chip(simchip::kBoard, 0xFF00, vantrel::group13::atr3ccd05910kma::kDesc.board.chipId)
      .Versions(1, 0x0200)
      .VersionWord(0xFE00, 0x0200)
      .Sensor(2688, 2200, true, 16)
      .WideSamplesAt(0x0200)
      .ModesOfRow(0xEC97, kRow)
      .Trailer(68)
      .Ticks(100000)
      .IoUnit(0xEC00, kStrobeOutput, 100000, 0xEE00)
      .PauseHoldsFrames()
      .ExposureCounts(ccdio::reg::kExposureHigh, ccdio::reg::kExposureLow, 250)  // the I/O block's 4 us counts
      .Cooled(Cooling::kIoBoard);
}

}  // namespace vantrel::group13

namespace vantrel::group13::atr3ccd05910kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CCD05910KMA: the CCD board that times its sensor, chip 0x695A in board register 0xFF00, the
    // version byte 1 and word 0x0200 in 0xFE00, the monochrome 2688 x 2200 sensor binned by 2, 3 or 4
    // as 0xEC97 (0 to 3) asks, 16-bit samples while 0x0200 = 1, 68-byte trailer with ticks of 100 MHz,
    // I/O ticks at 100 MHz, frames from 0xEE00 = 1 on, the legacy steps holding the frames, the
    // cooled I/O-line board's TEC, fan and voltage. The USB 3 row's camera keeps the AD offset -16 in
    // its EEPROM, the USB 2.0 row's none.
    Ccd2688Profile(0x13B7).AdOffset(-16),
    // ATR3CCD05910KMA: the CCD board that times its sensor, chip 0x695A in board register 0xFF00, the
    // version byte 1 and word 0x0200 in 0xFE00, the monochrome 2688 x 2200 sensor binned by 2, 3 or 4
    // as 0xEC97 (0 to 3) asks, 16-bit samples while 0x0200 = 1, 68-byte trailer with ticks of 100 MHz,
    // I/O ticks at 100 MHz, frames from 0xEE00 = 1 on, the legacy steps holding the frames, the
    // cooled I/O-line board's TEC, fan and voltage. The USB 3 row's camera keeps the AD offset -16 in
    // its EEPROM, the USB 2.0 row's none.
    Ccd2688Profile(0x13B8),
};
// clang-format on

}  // namespace vantrel::group13::atr3ccd05910kma
