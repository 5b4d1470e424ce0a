// The names a model entry of group 6 is written with
// (models/core/entry_names.h), and the values that the entries of several
// of the group's models share. Description data only.
#pragma once

#include "models/common/trained_board_desc.h"
#include "models/core/entry_names.h"

namespace vantrel::group06 {

using namespace entrynames;

// The monochrome 2048 x 2048 sensor on the second-revision board: 8-bit and
// 12-bit frames, software and line triggers, frame memory, conversion gain
// with HDR, on a USB 3.0 link.
inline constexpr uint64_t k2048Row = f::kVariant0 | f::kMono | f::kUsb3 | f::kRaw8 | f::kRaw12 | f::kTriggerSoftware |
                                     f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kCgHdr;
inline constexpr ResolutionRow kRes2048[] = {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}};
inline constexpr ResolutionRow kRes2048At44[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};
constexpr Model Mono2048(const Model& m) {
  return m.Speed(3, 3).IoLines(4).PixelSize(6.5f).Mosaic(kMono).MaxGain(2100).Exposure(150, 60000000, 10000);
}

// The same sensor read as 2048 x 2046 on the first-revision board: no
// trigger lines, no I/O lines, exposure up to a minute.
inline constexpr uint64_t kFirstRevisionRow = k2048Row & ~(f::kTriggerSoftware | f::kTriggerExternal);
inline constexpr ResolutionRow kRes2046[] = {{2048, 2046, 22, 1, 1}, {1024, 1022, 22, 2, 1}};
constexpr Model Mono2046(const Model& m, uint16_t maxGain) {
  return m.Speed(3, 3).PixelSize(6.5f).Mosaic(kMono).MaxGain(maxGain).Exposure(150, 60000000, 10000);
}

// The line extras of the boards that read the full mode with a longer line
// (MTR3CMOS04190KMA's later board and MTR3CMOS04190KMC): by speed level on
// a fast link, else by mode and sample width.
inline constexpr trainedboard::LineExtras kExtrasLong = {
    {1000, 500, 100, 0},
    {{{9000, 7000, 5200, 3600}, {20000, 15000, 12000, 9000}}, {{3968, 1984, 992, 16}, {7936, 3968, 1984, 992}}}};

// The uncooled colour 3704 x 2808 camera on both its board revisions: 8-bit
// and 12-bit frames, the board's processor, a window in hardware.
inline constexpr uint64_t k10300Row =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw8 | f::kRaw12 | f::kIsp | f::kDdrAny;
inline constexpr ColourData kColour10300 = {
    {517, 256, 432}, {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587, -0.559986, 1.508398}};
constexpr Model Colour10300(const Model& m) {
  return m.Speed(2, 2)
      .PixelSize(4.63f)
      .Mosaic(kRGGB)
      .Curve()
      .MaxGain(16000)
      .Exposure(100, 15000000, 10000)
      .Colour(kColour10300)
      .SimulatorOnly();
}

// The cooled 3200 x 2200 pair on the 74.25 MHz I/O-line board: 8-bit and
// 12-bit frames, window in hardware, TEC with its switch and a fan, the
// board's thermometer, software and line triggers, frame memory,
// conversion gain, precise frame rate, on a USB 3.0 link.
inline constexpr uint64_t kCooled7040Row = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature |
                                           f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware |
                                           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
                                           f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts;
inline constexpr ResolutionRow kRes7040[] = {{3200, 2200, 51, 1, 1}, {1584, 1100, 133, 2, 1}};
constexpr Model Cooled7040(const Model& m) {
  return m.Speed(9, 9)
      .Resolutions(kRes7040)
      .Fan(1)
      .IoLines(4)
      .PixelSize(4.5f)
      .TecTarget(200)
      .ConversionGain(1)
      .MaxGain(5000)
      .Exposure(6, 60000000, 2000);
}

// The cooled small-format pair on the earlier cooled I/O-line board: mono
// 8- and 12-bit frames, the TEC (on at 20.0 degC, voltage limit 53) with
// one fan speed, the precise frame rate, nine speeds, four I/O lines, gain
// to 5000 % and exposures to 300 s.
inline constexpr uint64_t kCooledSmallRow = kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 |
                                            f::kFan | f::kTecOnOff | f::kVariantAny | f::kPreciseFrameRate;
constexpr Model CooledSmall(const Model& m) {
  return m.Flags(kCooledSmallRow)
      .Speed(9, 9)
      .Fan(1)
      .IoLines(4)
      .Mosaic(kMono)
      .Tec(true, 53)
      .TecTarget(200)
      .MaxGain(5000);
}

// The cameras whose sensor sits on the board's I2C master and times the
// frame itself: gain to 5000 %, exposures of 244 us to 2 s (94 ms by
// default); the colour ones in the GRBG mosaic with the tone curve.
constexpr Model I2cSensorCamera(const Model& m) { return m.MaxGain(5000).Exposure(244, 2000000, 94000); }
constexpr Model I2cColourCamera(const Model& m, const ColourData& colour) {
  return I2cSensorCamera(m).Mosaic(kGRBG).Curve().Colour(colour);
}

}  // namespace vantrel::group06
