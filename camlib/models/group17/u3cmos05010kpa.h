// U3CMOS05010KPA: the 2448 x 2048 sensor on the board of chip 0x250A; colour,
// 3.45 um pixels. Two hardware variants, the second with frame memory, each
// with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos05010_programs.h"

namespace vantrel::group17::u3cmos05010kpa {

// The bridged sensor's camera: the first programme without the set-up's 0x0222, the binned crop 8 columns in, the
// board's ISP set up once the stream runs.
inline constexpr u3cmos03150::LineBases kUsb3 = {{{498, 996}, {396, 496}}};
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos05010;
  BridgedIoSensorDesc s = u3cmos03150::WithLines(Describe(kChip250A, 510, 396), kUsb2Colour, kUsb3);
  s.setup = Rows(kSetupColourA);
  s.run = Rows(u3cmos03150::kRunC);
  s.isp = true;
  s.binnedLeftPast8 = true;
  s.triggerTail = BridgedTriggerTail::kFlushOrFifo;
  s.realtime = true;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS05010KPA", "u3cmos05010kpa")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes2448x2048at69).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour01560kpa).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x123D);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1280);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS05010KPA(USB2.0)").Usb(0x123E);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS05010KPA(USB2.0)").Usb(0x1281);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{400, kEntry}, {410, kEntryDdr}, {420, kEntryUsb2}, {430, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010BoardProfile(0x123D, 0x123E, vantrel::group17::u3cmos05010::kChip250A, false),
    // U3CMOS05010KPA's frame-memory variant on a board before extended I/O (FPGA version word 0x200): the crop in
    // units of 8, 60-byte trailers of a 96.002 MHz counter.
    U3cmos05010BoardProfile(0x1280, 0x1281, vantrel::group17::u3cmos05010::kChip250A, false, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kpa
