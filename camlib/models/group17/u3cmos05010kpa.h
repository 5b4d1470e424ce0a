// U3CMOS05010KPA: the 2448 x 2048 sensor on the board of chip 0x250A; colour,
// 3.45 um pixels. Two hardware variants, the second with frame memory, each
// with a row on USB 3.0 and one on USB 2.0.
#pragma once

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

}  // namespace vantrel::group17::u3cmos05010kpa
