// ITCMOS02300KPD: the colour 1920 x 1200 sensor of ITCMOS02300KMB's board
// (chip 0x249B, 37.125 MHz, pair lists, frame memory) with full-speed lines
// of 1302 clocks on the fast link and 2790 on USB 2.0, and four rows: USB
// 3.0 and USB 2.0, each without and with the board's ISP (set up at the
// start-up's end, demosaic 4, on the ISP rows only). The readout rows go as
// one pair list; both software pulses as three single writes; the start
// step's dummy exposure does not end it; the bandwidth reaches the precise
// rate only when asked; a trigger restart reports a refused flush.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos02300kpd {

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmb_desc::kSensor;
  s.linkLine[0][0] = s.linkLine[0][1] = s.linkLine[1][0] = s.linkLine[1][1] = 1302;
  s.slowLine = 2790;
  s.slowestFrameLines = 4085;
  s.readoutAsList = true;
  s.pulseAsWrites = true;
  s.startPulseAsWrites = true;
  s.dummyExposureGoesOn = true;
  s.bandwidthAsAsked = true;
  s.restartFlushCounts = true;
  s.ispDemosaic = 4;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kModel = Model(u"ITCMOS02300KPD", "itcmos02300kpd")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerExternal |
           f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on
inline constexpr Model kModelIsp = kModel.MoreFlags(f::kIsp).HardwareVariant(2);

// The four rows in their registration order.
inline constexpr Model kEntry = kModel.Usb(0x1371);
inline constexpr Model kEntryIsp = kModelIsp.Usb(0x136F);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"ITCMOS02300KPD(USB2.0)").Usb(0x1372);
inline constexpr Model kEntryIspUsb2 = kModelIsp.OverUsb2(u"ITCMOS02300KPD(USB2.0)").Usb(0x1370);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}, {20, kEntryIsp}, {30, kEntryUsb2}, {40, kEntryIspUsb2}};

// A model that is its description on the 1920 x 1200 sensor's pair-list
// I/O-line board, from the description and the entries of a row and its
// USB 2.0 twin: the open's chip, the first resolution and its colour, the
// 68-byte trailer, the crop at the description's registers in fours, the
// line and frame lengths at its registers and clock, and the I/O unit at
// the same clock, frames from the stream register on, and the sensor's
// shutter the exposure is read back from.
template <const vantrel::Io1920Sensor& kSensor, const vantrel::modelrows::Model& kEntry,
          const vantrel::modelrows::Model& kTwin>
constexpr SimProfile Io1920Profile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(kSensor.clockMHz * 1000.0 + 0.5);
  return SonyBoardProfile(kRow.pid[0], kTwin.Row(false).pid[0])
      .Chip(simchip::kBoard, kSensor.io.open.reg, kSensor.io.open.id)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .Trailer(68)
      .Crop(kSensor.regs.cropWidth, kSensor.regs.cropHeight, 4)
      .Timing(kClockKHz, kSensor.regs.lineLength, kSensor.regs.frameLengthHigh, kSensor.regs.frameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, kClockKHz, vantrel::ioboard::kStream)
      .Gate(0)
      .SensorShutter(vantrel::io1920sensor::kSimShutter);
}

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPD: ITCMOS02300KMB's board with the colour sensor, its rows without and with the
    // board's ISP.
    Io1920Profile<kSensor, kEntry, kEntryUsb2>(),
    Io1920Profile<kSensor, kEntryIsp, kEntryIspUsb2>(),
};
// clang-format on

}  // namespace vantrel::group15::itcmos02300kpd
