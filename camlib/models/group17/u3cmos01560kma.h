// U3CMOS01560KMA: the 1440 x 1080 sensor; monochrome, 3.45 um pixels. Two
// hardware variants, the second with frame memory, each with a row on USB 3.0
// and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos01560_programs.h"

namespace vantrel::group17::u3cmos01560kma {

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 160, 1, 1}, {720, 540, 160, 2, 1}};

// The bridged sensor's camera: its output format switched with the sample width in standby, its mode rows written
// one by one and its run rows as a table, the crop in units of 8 on boards before extended I/O, the full frame's
// crop 12 rows down from FPGA version 0x402 (14 before), the binned one 8 columns in and 12 rows down; a start-up in
// trigger mode fails with the sensor's switch or the FIFO reset.
inline constexpr u3cmos01560::LineBases kUsb2 = {{{3216, 6432}, {1600, 3200}}};
inline constexpr u3cmos01560::LineBases kUsb3 = {{{290, 580}, {250, 396}}};
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos01560;
  BridgedIoSensorDesc s = WithLines(Describe(424), kUsb2, kUsb3);
  s.main = Rows(kMainMono);
  s.setup = kSetupMono;
  s.formatByDepth = true;
  s.mode[1] = Rows(kBinnedMono);
  s.modeEach = true;
  s.run = Rows(u3cmos03150::kRunMonoD);
  s.triggerTailReported = true;
  s.fullCropTopLater = 12;
  s.binnedLeftPast8 = true;
  s.binnedCropTop = 12;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS01560KMA", "u3cmos01560kma")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>);
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x120B);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x126E);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS01560KMA(USB2.0)").Usb(0x120C);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS01560KMA(USB2.0)").Usb(0x126F);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}, {50, kEntryDdr}, {60, kEntryUsb2}, {70, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): the 1440 x 1080 bridged sensor, each variant's USB 3.0 and
    // USB 2.0 rows, FPGA version word 0x500 (extended I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O
    // ticks at 50 MHz. The monochrome camera's frame-memory variant on a board before extended I/O (FPGA version word
    // 0x200): the crop in units of 8, 60-byte trailers of a 96.002 MHz counter. The colour camera's first variant
    // answers the version byte 56.
    U3cmos01560BoardProfile(0x120B, 0x120C, true),
    U3cmos01560BoardProfile(0x126E, 0x126F, true, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01560kma
