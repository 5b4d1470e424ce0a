// ITCMOS26210KPA: the colour 5120 x 5120 sensor of 9 um pixels (chip
// 0x0505), read in full, 2 x 2 and 4 x 4 binned, on the I/O-line board with
// frame memory, as a description of that sensor's family camera: its own
// mode byte, readout codes, fast-link line and gain steps, and the board's
// colour processing. The sensor's set-up list is known only in part, so it
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_0505_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos26210kpa {

inline constexpr sensor0505::Desc kDesc = [] {
  sensor0505::Desc d{};
  d.io = sensor0505::IoSensor();
  d.readout[0] = 0;
  d.readout[1] = 2;
  d.readout[2] = 6;
  d.fastLinkLine = 125;
  d.gain = sensor0505::GainSteps::kEighthsOf5000;
  d.colour = true;
  d.bayer = 4;
  d.demosaic = 1;
  d.setUp = Rows(sensor0505::kSetUp<0x07>);
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {5120, 5120, 15, 1, 1}, {2560, 2560, 27, 2, 1}, {1280, 1280, 53, 4, 1}};
inline constexpr ColourData kColour = {
    {587, 256, 477}, {1.456096, -0.390259, -0.065837, -0.270855, 1.521989, -0.251134, 0.109332, -0.585756, 1.476424}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS26210KPA", "itcmos26210kpa")
    .Usb3(0x1477, 0x1478, u"ITCMOS26210KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor0505Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS26210KMA and ITCMOS26210KPA: chip 0x0505 in board register 0xFF00, the version byte and the
    // word 0x0100 in 0xFE00, the 5120 x 5120 sensor's 8-bit registers in board registers 0x1000 to 0x10FF,
    // bulk records to the board, frames only of the crop at 0x0800 (units of 4)/0x0900, 16-bit samples
    // while 0x0200 = 1, the board's run switch 0x0100 as the gate, lines of tenths of a microsecond in
    // 0x10A0/0x10A1 and frames in 0x100E/0x100F, the 68-byte trailer at 100 MHz, I/O ticks at 50 MHz,
    // the pause holding the frames; the colour camera's processing switched by 0xF200.
    Board0505Profile(0x1477, 0x1478, false).BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group10::itcmos26210kpa
