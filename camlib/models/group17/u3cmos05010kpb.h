// U3CMOS05010KPB: the 2448 x 2048 sensor on the board of chip 0x264A; colour,
// 3.45 um pixels. Two hardware variants, the second with frame memory, each
// with a row on USB 3.0 and one on USB 2.0.
#pragma once

#include "device/sim_profile.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos05010_programs.h"

namespace vantrel::group17::u3cmos05010kpb {

// The bridged sensor's camera: the second programme with its colour camera's main rows, a board that must answer its
// check value too, the mode and run rows written one by one with their failures not looked at, the board's ISP set up
// before the stream, the crop in units of 4 on every board; from FPGA version 0x600 the frame memory.
inline constexpr BridgedIoSensorDesc kSensor = [] {
  using namespace u3cmos05010;
  BridgedIoSensorDesc s = u3cmos03150::WithLines(Describe(kChip264A, 996, 996), kUsb2Colour, kUsb3B);
  s.io.open.checkRegister = kBoardCheckRegister;
  s.io.open.checkValue = kBoardCheckValue;
  s.main = Rows(kMainColourB);
  s.run = Rows(sensor264a::kRunMono);
  s.runTail = Rows(u3cmos03150::kStream);
  s.quietStart = true;
  s.isp = true;
  s.fixedCrop = true;
  s.triggerTail = BridgedTriggerTail::kFifo;
  s.memoryFrom = 0x600;
  return s;
}();

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS05010KPB", "u3cmos05010kpb")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes2448x2048at69).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour05010kpb).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(BridgedIoSensorFactory<kSensor>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x1262);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x1282);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS05010KPB(USB2.0)").Usb(0x1263);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS05010KPB(USB2.0)").Usb(0x1283);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{440, kEntry}, {450, kEntryDdr}, {460, kEntryUsb2}, {470, kEntryDdrUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05010KPA's frame-memory variant on a board before extended I/O (FPGA version word 0x200): the crop in
    // units of 8, 60-byte trailers of a 96.002 MHz counter.
    U3cmos05010BoardProfile(0x1262, 0x1263, vantrel::group17::u3cmos05010::kChip264A, false),
    U3cmos05010BoardProfile(0x1282, 0x1283, vantrel::group17::u3cmos05010::kChip264A, false, 0x600),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kpb
