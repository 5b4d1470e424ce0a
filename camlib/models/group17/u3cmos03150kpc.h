// U3CMOS03150KPC: the 2048 x 1536 sensor on the board of chip 0x264A; colour,
// 3.45 um pixels. Two hardware variants, the second with frame memory, each
// with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos03150kpc {

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 56, 1, 1}, {1024, 768, 56, 2, 1}};

// The bridged sensor's camera: the second programme, its mode and run rows written one by one with their failures not
// looked at, the board's ISP set up before the stream.
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos03150;
  BridgedIoSensorDesc s = WithLines(Describe(kChip264A, 846, 846, 256), kUsb2Colour, u3cmos03150::kUsb3D);
  s.run = Rows(sensor264a::kRunMono);
  s.runTail = Rows(kStream);
  s.quietStart = true;
  s.isp = true;
  s.fixedCrop = true;
  s.triggerTail = BridgedTriggerTail::kFifo;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS03150KPC", "u3cmos03150kpc")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour01560kpa).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x1260);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x127E);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS03150KPC(USB2.0)").Usb(0x1261);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS03150KPC(USB2.0)").Usb(0x127F);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{360, kEntry}, {370, kEntryDdr}, {380, kEntryUsb2}, {390, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    U3cmos03150BoardProfile(0x1260, 0x1261, vantrel::group17::u3cmos03150::kChip264A, false)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
    U3cmos03150BoardProfile(0x127E, 0x127F, vantrel::group17::u3cmos03150::kChip264A, false)
        .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos03150kpc
