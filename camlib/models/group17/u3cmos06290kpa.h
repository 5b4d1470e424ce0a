// U3CMOS06290KPA: the 3072 x 2048 sensor with frame memory and a black level;
// colour, 2.4 um pixels.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos06290_programs.h"

namespace vantrel::group17::u3cmos06290kpa {

// The bridged 27 MHz sensor's camera: chip 0x178A, then the version byte and word; its own black level, the binned
// crop 8 columns in, the board's ISP set up before the stream.
inline constexpr Bridged3072Desc kSensor = [] {
  using namespace u3cmos06290;
  Bridged3072Desc d = Describe(212, OpenThenByteAndWord(kChip178A));
  d.settings = kSettingsColour;
  d.run = kRunColour;
  d.binnedCropAdd[0] = 8;
  d.isp = true;
  d.blackLevel = true;
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KPA", "u3cmos06290kpa")
    .Usb3(0x126A, 0x126B, u"U3CMOS06290KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(3).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour06290kpa).MaxGain(5000).Exposure(17, 15000000, 2000).Factory(Bridged3072Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{490, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the 3072 x 2048 bridged sensor on the 27 MHz board, FPGA
    // version word 0x600 (0x500 for the colour camera, whose board passes the trigger form through its trigger
    // switch), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 27 MHz in 0x8000 and frames in
    // 0x4000/0x5000, I/O ticks at 27 MHz.
    U3cmos06290BoardProfile(0x126A, 0x126B, false, 0x500),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kpa
