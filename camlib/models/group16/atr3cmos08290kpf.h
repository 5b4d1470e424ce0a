// ATR3CMOS08290KPF: ATR3CMOS08290KPC's cooled colour 3840 x 2160 Sony
// sensor (chip 0x485A) behind the board's I2C master, its readout tables,
// line lengths, cooling and open, on a board without I/O lines: the frame
// gate (0x0A00) is the trigger, and a trigger-mode start takes one frame
// of 100 us to prime it. Lines and frames in clocks of 34.783 MHz.
// Description data and the entry; the camera is in atr3cmos08290kpf.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

}  // namespace vantrel::group16::atr3cmos08290kpf

namespace vantrel::group16 {

// ATR3CMOS08290KPF's board: ATR3CMOS08290KPC's without its I/O lines,
// frames through the gate 0x0A00 from 0xEE00 = 1 on.
constexpr SimProfile Atr3cmos08290kpfBoardProfile() {
  namespace m = vantrel::group16::atr3cmos08290kpf;
  return GatedIoSonyBoardProfile(m::kEntry, vantrel::cooled4700::kOpen, m::kClockMHz, false)
      .Versions(56, 0)
      .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
               vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage);
}

}  // namespace vantrel::group16

namespace vantrel::group16::atr3cmos08290kpf {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS11590KPC: chip 0x294A in board register 0xFFFF, the version word in 0xFEFF (0x0303, the
    // new board generation; tests set the old one), the colour 4128 x 2808 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 20 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00, below 0x0303 the
    // sensor's lines of 60 MHz (0x3084, the frame from 0x30A9, in thousands with the long pair)
    // and a stream that a stop holds until the sensor starts again; the TEC powered by 0x4700,
    // its target in 0x4800, the temperature latched at 0x6100, the drive at 0x7300.
    Atr3cmos08290kpfBoardProfile().SensorShutter({0x3050, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos08290kpf
