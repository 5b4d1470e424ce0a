// E3CMOS06230KMA: the monochrome 3040 x 2048 sensor of 2.4 um pixels with a
// fan, read in full (the sensor windowed by itself) or binned by 2 (the
// board's crop), behind the board's I2C master. The board times lines
// (0x8000) and frames (0x4000/0x5000) and gates its stream at 0x0A00; its
// frames carry the board's tag while the tag byte is on. Description data
// and the entry; the camera is in e3cmos06230kma.cpp, the sensor's programs
// and the bodies it shares in models/common/sensor_3040_programs.h and
// sensor_3040_window.h.
#pragma once

#include "models/common/register_program.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kma {

// The sensor's line clocks: t x 31.126 / line, at the whole readout in 8
// bits t x 43.5764 / line.
constexpr double kLineClockMHz = 31.126, kFullNarrowClockTenthsMHz = 435.764;
// The frame's shortest length: the whole window's rows and this margin, the
// binned frame's own, any other resolution's.
constexpr uint32_t kFrameMargin = 100, kBinnedFrame = 2200, kOtherFrame = 2145;
constexpr uint32_t kStartLine = 1008;

// Line lengths by speed 0 to 2 (3 and above kOtherLine): the USB 3 row's
// whole readout {8 bits, high} and binned; the USB 2.0 row's binned {8
// bits, high}. The USB 2.0 row's whole readout follows the window's width.
struct SpeedLines {
  uint16_t full[2], binned;
  uint16_t slowBinned[2];
};
inline constexpr SpeedLines kLines[] = {
    {{784, 1120}, 800, {1600, 3200}}, {{588, 840}, 600, {1200, 2400}}, {{392, 560}, 400, {800, 1600}}};
constexpr uint16_t kOtherLine = 3750;
constexpr double kSlowNarrowPerColumn = 1.4;  // the USB 2.0 row's 8-bit line per column at speed 2
constexpr uint16_t kSlowNarrowStep = 28;

inline constexpr DeviceIo kIo = DeviceIoFor(0x10F6);

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 35, 1, 1}, {1520, 1024, 51, 2, 1}};

ICam* NewE3cmos06230kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06230KMA", "e3cmos06230kma")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS06230KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(NewE3cmos06230kma);
// clang-format on

}  // namespace vantrel::group14::e3cmos06230kma
