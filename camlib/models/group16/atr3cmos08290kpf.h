// ATR3CMOS08290KPF: ATR3CMOS08290KPC's cooled colour 3840 x 2160 Sony
// sensor (chip 0x485A) behind the board's I2C master, its readout tables,
// line lengths, cooling and open, on a board without I/O lines: the frame
// gate (0x0A00) is the trigger, and a trigger-mode start takes one frame
// of 100 us to prime it. Lines and frames in clocks of 34.783 MHz.
// Description data and the entry; the camera is in atr3cmos08290kpf.cpp.
#pragma once

#include "models/common/sensor_485a.h"
#include "models/core/model_entry.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos08290kpf {

constexpr double kClockMHz = 34.783;

// The board's crop origin of the whole-frame mode by firmware: before
// revision 2 at (1, 14), from it on at (8, 12); the binned mode's crop from
// the binned frame at x + 4 in fours and y + 6 on both.
inline constexpr sensor485a::BoardCrop kEarlyCrop = {1, 14, 4, 6};
inline constexpr sensor485a::BoardCrop kCrop = {8, 12, 4, 6};
constexpr uint16_t kCropRevision = 2;

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};
inline constexpr ColourData kColour = {
    {432, 256, 421}, {1.602696, -0.432644, -0.170052, -0.356758, 1.757899, -0.401142, 0.121065, -0.757834, 1.636769}};

ICam* NewAtr3cmos08290kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KPF", "atr3cmos08290kpf")
    .Usb3(0x12F6, 0x12F7, u"ATR3CMOS08290KPF(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerSingle | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8)
    .Speed(4, 2).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(100).Colour(kColour).MaxGain(5000).Exposure(100, 3600000000, 10000)
    .Factory(NewAtr3cmos08290kpf);
// clang-format on

}  // namespace vantrel::group16::atr3cmos08290kpf
