// U3CMOS03150KMB: the 2048 x 1536 sensor on the board of chip 0x264A;
// monochrome, 3.45 um pixels. Two hardware variants, the second with frame
// memory, each with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos03150kmb {

// The bridged sensor's camera: the second programme, the crop in units of 4 on every board.
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos03150;
  BridgedIoSensorDesc s = WithLines(Describe(kChip264A, 846, 846, 264), kUsb2Mono, u3cmos03150::kUsb3D);
  s.run = Rows(kRunMonoD);
  s.fixedCrop = true;
  s.binnedTopByVersion = true;
  s.triggerTail = BridgedTriggerTail::kFlushOrFifoThenWait;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS03150KMB", "u3cmos03150kmb")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes2048x1536at70).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x125C);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1272);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS03150KMB(USB2.0)").Usb(0x125D);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS03150KMB(USB2.0)").Usb(0x1273);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}, {130, kEntryDdr}, {140, kEntryUsb2}, {150, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    U3cmos03150BoardProfile(0x125C, 0x125D, vantrel::group17::u3cmos03150::kChip264A, true)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
    U3cmos03150BoardProfile(0x1272, 0x1273, vantrel::group17::u3cmos03150::kChip264A, true)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos03150kmb
