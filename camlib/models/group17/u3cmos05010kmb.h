// U3CMOS05010KMB: the 2448 x 2048 sensor on the board of chip 0x264A;
// monochrome, 3.45 um pixels. Two hardware variants, the second with frame
// memory, each with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos05010_programs.h"

namespace vantrel::group17::u3cmos05010kmb {

// The bridged sensor's camera: the second programme, the crop in units of 4 on every board, 12 rows down at full
// resolution, the binned crop's top by FPGA version.
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos05010;
  BridgedIoSensorDesc s = u3cmos03150::WithLines(Describe(kChip264A, 996, 996), kUsb2Mono, kUsb3B);
  s.run = Rows(kRunMonoB);
  s.fixedCrop = true;
  s.binnedTopByVersion = true;
  s.fullCropTop = 12;
  s.triggerTail = BridgedTriggerTail::kFlushOrFifoThenWait;
  s.realtime = true;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS05010KMB", "u3cmos05010kmb")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes2448x2048at69).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x125E);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1276);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS05010KMB(USB2.0)").Usb(0x125F);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS05010KMB(USB2.0)").Usb(0x1277);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}, {220, kEntryDdr}, {230, kEntryUsb2}, {240, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05010KPA's frame-memory variant on a board before extended I/O (FPGA version word 0x200): the crop in
    // units of 8, 60-byte trailers of a 96.002 MHz counter.
    U3cmos05010BoardProfile(0x125E, 0x125F, vantrel::group17::u3cmos05010::kChip264A, true),
    U3cmos05010BoardProfile(0x1276, 0x1277, vantrel::group17::u3cmos05010::kChip264A, true),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kmb
