// E3CMOS06230KMA: the monochrome 3040 x 2048 sensor of 2.4 um pixels with a
// fan, read in full (the sensor windowed by itself) or binned by 2 (the
// board's crop), behind the board's I2C master. The board times lines
// (0x8000) and frames (0x4000/0x5000) and gates its stream at 0x0A00; its
// frames carry the board's tag while the tag byte is on. Description data
// and the entry; the camera is in e3cmos06230kma.cpp, the window writer it
// shares in models/common/sensor_3040_window.h.
#pragma once

#include "models/common/register_program.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kma {

// The sensor's readout registers beyond the window writer's.
namespace reg {
constexpr uint16_t kMode = 0x300D, kModeToo = 0x3059;
}  // namespace reg

// The whole readout's board mode {8 bits, high}, the binned one's.
constexpr uint16_t kFullMode[2] = {0, 1}, kBinnedMode[2] = {3, 1};
// The sensor's line clocks: t x 31.126 / line, at the whole readout in 8
// bits t x 43.5764 / line.
constexpr double kLineClockMHz = 31.126, kFullNarrowClockTenthsMHz = 435.764;
// The frame's shortest length: the whole window's rows and this margin, the
// binned frame's own, any other resolution's.
constexpr uint32_t kFrameMargin = 100, kBinnedFrame = 2200, kOtherFrame = 2145;
constexpr uint32_t kShutterMargin = 8;  // SHS at its least; frames 8 lines past a long shutter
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

// The sensor's start-up: its tuning (86 rows and 5 ms), then the hold set
// and its base settings. Both end at the first failing write.
// clang-format off
inline constexpr RegRow kTuning[] = {
    {0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
    {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
    {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
    {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
    {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
    {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21},
    {0x33C0, 0x2C}, {0x33C1, 0x2C}, {0x33C2, 0x21}, {0x33C3, 0x2C}, {0x33C4, 0x20}, {0x33C5, 0x00},
    {0x311C, 0x1E}, {0x311D, 0x15}, {0x311E, 0x72}, {0x311F, 0x00}, {0x3120, 0x5C}, {0x3121, 0x00},
    {0x3122, 0x72}, {0x3123, 0x00}, {0x3124, 0xC7}, {0x3125, 0x01}, {0x312D, 0x00}, {0x312E, 0x01},
    {0x312F, 0x15}, {0x3131, 0x10}, {0x3132, 0x00}, {0x3133, 0x72}, {0x3134, 0x00}, {0x3137, 0x38},
    {0x3138, 0x00}, {0x3139, 0x00}, {0x313A, 0x00}, {0x313D, 0x00}, {0x3140, 0x00}, {0x3220, 0x89},
    {0x3221, 0x00}, {0x3222, 0x54}, {0x3223, 0x00}, {0x3226, 0x8D}, {0x3227, 0x00}, {0x32A9, 0x14},
    {0x32AA, 0x00}, {0x32B3, 0x0A}, {0x32B4, 0x00}, {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E},
    {0x33D9, 0x0C}, {0x33DA, 0x06}, Pause(5)};
inline constexpr RegRow kBase[] = {{0x3007, 0x01}, {0x3004, 0x00}, {0x3059, 0x02}, {0x3066, 0x06},
                                   {0x301B, 0x1E}, {0x3015, 0x00}, {0x3016, 0x00}, {0x3018, 0x00}};
// The readout modes' programs (after the board's mode), each ending at its
// first failing write.
inline constexpr RegRow kFullReadout[] = {{0x300E, 0x00}, {0x300F, 0x00}, {0x3010, 0x00}, {0x3101, 0x30}};
inline constexpr RegRow kBinnedReadout[] = {{0x300E, 0x23}, {0x300F, 0x00}, {0x3010, 0x01},
                                            {0x300D, 0x05}, {0x3059, 0x02}, {0x3101, 0x30}};
// clang-format on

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
