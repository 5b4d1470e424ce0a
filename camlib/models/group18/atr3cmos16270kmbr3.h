// ATR3CMOS16270KMB (atr3cmos16270kmbr3): the 4640 x 3506 CMOS sensor on the
// third cooled board revision, with frame memory; monochrome, 3.8 um pixels,
// shown under the display name of the earlier board. Single frames as the
// sensor's one-frame program, past 5 s the long readout with the footer in
// the board's registers, a still switch; the version word read from the
// board on each query. The cooled line's family camera (sensor_1200_desc.h)
// runs it.
#pragma once

#include "models/group18/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group18::atr3cmos16270kmbr3 {

constexpr Sensor1200Desc Board() {
  Sensor1200Desc d;
  d.later = true;
  d.blackLevel = false;
  d.thirdRevision = true;
  d.stillSwitch = true;
  return d;
}
inline constexpr Sensor1200Desc kDesc = Board();

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KMB", "atr3cmos16270kmbr3")
    .Usb3(0x11F4, 0x11F5, u"ATR3CMOS16270KMB(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr).Speed(3, 3).Resolutions(kRes4640x3506).Stills(3)
    .Fan(1).PixelSize(3.8f).Mosaic(kMono).Tec(true, 61).MaxGain(2000).Exposure(150, 3600000000, 10000)
    .FrameBytes(kFrameBytes4640Later).Factory(Sensor1200Factory<kDesc>);
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kmbr3
