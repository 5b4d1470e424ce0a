// U3CMOS01560KPA: the 1440 x 1080 sensor of 10-bit samples; colour, 3.45 um
// pixels. Two hardware variants, the second with frame memory, each with a
// row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos01560_programs.h"

namespace vantrel::group17::u3cmos01560kpa {

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 227, 1, 1}, {720, 540, 227, 2, 1}};

// The bridged sensor's camera: whole sensor lines with the board cutting the columns, the crop in units of 4 on every
// board, 10 rows down, the binned one 4 columns in; its run rows one by one, then the board's ISP (whose failure ends
// the start-up) before the stream; a re-arm fails with a failed frame-memory flush too.
inline constexpr u3cmos01560::LineBases kUsb2 = {{{3284, 6568}, {1583, 3166}}};
inline constexpr u3cmos01560::LineBases kUsb3 = {{{290, 580}, {250, 290}}};
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos01560;
  BridgedIoSensorDesc s = WithLines(Describe(300), kUsb2, kUsb3);
  s.main = Rows(kMainColour);
  s.setup = Rows(kSetupColour);
  s.run = Rows(kRunColour);
  s.runTail = Rows(u3cmos03150::kStream);
  s.runEach = true;
  s.isp = true;
  s.ispReported = true;
  s.rearmFlushReported = true;
  s.boardCutsRows = true;
  s.fixedCrop = true;
  s.fullCropTop = 10;
  s.binnedCropTop = 10;
  s.binnedLeftAdd = 4;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS01560KPA", "u3cmos01560kpa")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour01560kpa).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>);
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x1209);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x127A);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS01560KPA(USB2.0)").Usb(0x120A);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS01560KPA(USB2.0)").Usb(0x127B);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}, {280, kEntryDdr}, {290, kEntryUsb2}, {300, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): the 1440 x 1080 bridged sensor, each variant's USB 3.0 and
    // USB 2.0 rows, FPGA version word 0x500 (extended I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O
    // ticks at 50 MHz. The monochrome camera's frame-memory variant on a board before extended I/O (FPGA version word
    // 0x200): the crop in units of 8, 60-byte trailers of a 96.002 MHz counter. The colour camera's first variant
    // answers the version byte 56.
    U3cmos01560BoardProfile(0x1209, 0x120A, false).Versions(56, 0),
    U3cmos01560BoardProfile(0x127A, 0x127B, false),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01560kpa
