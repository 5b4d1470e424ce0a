// U3CMOS05010KMA: the 2448 x 2048 sensor on the board of chip 0x250A;
// monochrome, 3.45 um pixels. Two hardware variants, the second with frame
// memory, each with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos05010_programs.h"

namespace vantrel::group17::u3cmos05010kma {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 71, 1, 1}, {1224, 1024, 71, 2, 1}};

// The bridged sensor's camera: the first programme, the crop in units of 8 on boards before extended I/O, the binned
// crop's top by FPGA version, the frame memory's realtime switch.
inline constexpr u3cmos03150::LineBases kUsb3 = {{{500, 1000}, {396, 510}}};
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos05010;
  BridgedIoSensorDesc s = u3cmos03150::WithLines(Describe(kChip250A, 510, 396), kUsb2Mono, kUsb3);
  s.run = Rows(kRunMonoA);
  s.binnedTopByVersion = true;
  s.triggerTail = BridgedTriggerTail::kFifo;
  s.realtime = true;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS05010KMA", "u3cmos05010kma")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x10CA);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1274);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS05010KMA(USB2.0)").Usb(0x10D7);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS05010KMA(USB2.0)").Usb(0x1275);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}, {180, kEntryDdr}, {190, kEntryUsb2}, {200, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010BoardProfile(0x10CA, 0x10D7, vantrel::group17::u3cmos05010::kChip250A, true),
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010BoardProfile(0x1274, 0x1275, vantrel::group17::u3cmos05010::kChip250A, true),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kma
