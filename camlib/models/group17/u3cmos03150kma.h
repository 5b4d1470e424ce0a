// U3CMOS03150KMA: the 2048 x 1536 sensor on the board of chip 0x250A;
// monochrome, 3.45 um pixels. Two hardware variants, the second with frame
// memory, each with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos03150kma {

// The bridged sensor's camera: the first programme, the crop in units of 8 on boards before extended I/O.
inline constexpr u3cmos03150::LineBases kUsb3 = {{{424, 848}, {390, 410}}};
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos03150;
  BridgedIoSensorDesc s = WithLines(Describe(kChip250A, 424, 390, 264), kUsb2Mono, kUsb3);
  s.run = Rows(kRunC);
  s.triggerTail = BridgedTriggerTail::kFifo;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS03150KMA", "u3cmos03150kma")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes2048x1536at70).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x10C8);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1270);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS03150KMA(USB2.0)").Usb(0x10D5);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS03150KMA(USB2.0)").Usb(0x1271);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}, {90, kEntryDdr}, {100, kEntryUsb2}, {110, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    U3cmos03150BoardProfile(0x10C8, 0x10D5, vantrel::group17::u3cmos03150::kChip250A, true)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    U3cmos03150BoardProfile(0x1270, 0x1271, vantrel::group17::u3cmos03150::kChip250A, true)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos03150kma
