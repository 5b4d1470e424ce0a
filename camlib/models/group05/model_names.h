// The names a model entry of group 5 is written with
// (models/core/entry_names.h), and the values that the entries of several
// of the group's cooled models share. Description data only.
#pragma once

#include "models/core/entry_names.h"

namespace vantrel::group05 {

using namespace entrynames;

// What every row of the group offers: a cooler with its switch and target,
// a readable temperature, a fan, the software trigger, black level, 8-bit
// frames and the processor-usage rule of the frame memory; the plain rows
// are on a USB 3.0 link.
inline constexpr uint64_t kCooledRow = f::kUsb3 | f::kTec | f::kTemperature | f::kFan | f::kTecOnOff |
                                       f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8;
// The CMOS rows add the window in hardware and the single-frame trigger.
inline constexpr uint64_t kCmosRow = kCooledRow | f::kVariant0 | f::kRoiHardware | f::kTriggerSingle;

// What the cooled CMOS entries share: no I/O lines, one fan level, a cooler
// on by default with its voltage limit 61.
constexpr Model CooledCmos(const Model& m) { return m.Fan(1).IoLines(0).Tec(true, 61); }

// The 1600 x 1100 cameras' flags and limits (the 3200 x 2200 ones share the
// flags).
inline constexpr uint64_t k1760 = kCmosRow | f::kMono | f::kRaw12 | f::kDdr | f::kCg | f::kVariantAny;
constexpr Model Cmos1760(const Model& m) {
  return CooledCmos(m).Speed(2, 2).PixelSize(9.0f).ConversionGain(1).MaxGain(25000).Exposure(100, 1000000000, 10000);
}

// Resolution tables of more than one model: width, height, nominal frame
// rate, binning ratio.
inline constexpr ResolutionRow kRes1600x1100at94[] = {{1600, 1100, 94, 1, 1}};
inline constexpr ResolutionRow kRes1600x1100at120[] = {{1600, 1100, 120, 1, 1}};
inline constexpr ResolutionRow kRes1600x1100at130[] = {{1600, 1100, 130, 1, 1}};
inline constexpr ResolutionRow kRes3200x2200at51[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}};
// The 3200 x 2200 cameras' limits.
constexpr Model Cmos7040(const Model& m) {
  return CooledCmos(m)
      .Speed(2, 2)
      .Resolutions(kRes3200x2200at51)
      .PixelSize(4.5f)
      .ConversionGain(1)
      .MaxGain(25000)
      .Exposure(100, 1000000000, 10000);
}
inline constexpr ResolutionRow kRes1920x1200at120[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
inline constexpr ResolutionRow kRes3008x3008at40[] = {
    {3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
inline constexpr ResolutionRow kRes4128x2808at32[] = {
    {4128, 2808, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}};
inline constexpr ResolutionRow kRes4640x3506at19[] = {
    {4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};
inline constexpr ResolutionRow kRes5440x3648at17[] = {
    {5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};
inline constexpr ResolutionRow kRes6224x4168at14[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// The cooled large-format line of the 4640 x 3506 sensor: 12-bit samples,
// three speed levels, its stored frame-buffer size.
inline constexpr uint64_t k1627 = kCmosRow | f::kMono | f::kRaw12;
constexpr Model Cmos1627(const Model& m) {
  return CooledCmos(m)
      .Speed(3, 3)
      .Resolutions(kRes4640x3506at19)
      .PixelSize(3.8f)
      .FrameBytes(32849024)
      .MaxGain(2000)
      .Exposure(150, 3600000000, 10000);
}

// The cooled 5440 x 3648 line: 12-bit samples, four speed levels.
inline constexpr uint64_t k1985 = kCmosRow | f::kMono | f::kRaw12 | f::kDdr;
constexpr Model Cmos1985(const Model& m) {
  return CooledCmos(m)
      .Speed(3, 3)
      .Resolutions(kRes5440x3648at17)
      .PixelSize(2.4f)
      .MaxGain(5000)
      .Exposure(100, 3600000000, 10000);
}

// The cooled 3008 x 3008 models: their flags (the colour rows without
// kMono) and the limits of the sensor.
inline constexpr uint64_t k9050 =
    kCmosRow | f::kMono | f::kHighFullwell | f::kRaw14 | f::kDdr | f::kCg | f::kHeat | f::kLowNoise;
constexpr Model Cmos9050(const Model& m) {
  return CooledCmos(m)
      .Speed(2, 2)
      .Resolutions(kRes3008x3008at40)
      .PixelSize(3.76f)
      .LowNoise()
      .MaxGain(15000)
      .Exposure(100, 3600000000, 10000);
}

// The cooled 6224 x 4168 models: their flags (the colour rows without
// kMono) and the limits of the sensor.
inline constexpr uint64_t k2594 =
    kCmosRow | f::kMono | f::kHighFullwell | f::kRaw16 | f::kDdr | f::kCg | f::kHeat | f::kLowNoise;
constexpr Model Cmos2594(const Model& m) {
  return CooledCmos(m)
      .Speed(9, 9)
      .Resolutions(kRes6224x4168at14)
      .PixelSize(3.76f)
      .Heat(4, 4)
      .ConversionGain(1)
      .LowNoise()
      .MaxGain(10000)
      .Exposure(100, 3600000000, 10000);
}
// The cooled 8176 x 5616 line (its 4128 x 2808 and colour 3704 x 2778
// readouts too): 14-bit samples, three speed levels.
inline constexpr uint64_t k4592 = kCmosRow | f::kMono | f::kRaw14 | f::kDdr | f::kCg;
constexpr Model Cmos4592(const Model& m) {
  return CooledCmos(m).Speed(2, 2).PixelSize(4.63f).Heat(4, 4).MaxGain(16000).Exposure(100, 1000000000, 10000);
}
inline constexpr ResolutionRow kRes8176x5616at8[] = {
    {8176, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}};
inline constexpr ResolutionRow kRes3704x2778at32[] = {
    {3704, 2778, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}};

}  // namespace vantrel::group05
