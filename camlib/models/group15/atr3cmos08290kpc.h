// ATR3CMOS08290KPC: the cooled colour 3840 x 2160 Sony sensor of 2.9 um
// pixels (chip 0x485A) behind the board's I2C master, with I/O lines, a
// frame gate (0x0A00), a TEC switched through the power register 0x4700
// and two readout modes that are its resolutions: the whole frame and the
// sensor's 2 x 2 binning. The board times lines (0x8000, from a table by
// speed, readout, link and sample width) and frames (0x4000/0x5000) on a
// 34.783 MHz clock; the sensor takes the shutter. Description data and the
// entry; the camera is in atr3cmos08290kpc.cpp.
#pragma once

#include <iterator>

#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/model_entry.h"
#include "models/common/register_program.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::atr3cmos08290kpc {

// The sensor's registers (16-bit addresses, 8-bit values).
namespace sensor {
constexpr uint16_t kStandby = 0x3000;     // 1 standby, 0 running
constexpr uint16_t kHold = 0x3001;        // 1 while the shutter or gain changes
constexpr uint16_t kShutter = 0x3050;     // 20 bits over three registers, low first
constexpr uint16_t kGain = 0x3084;        // 0.3 dB, 11 bits over two
constexpr uint16_t kCg = 0x3034;          // 1 high conversion gain
constexpr uint16_t kBlackLevel = 0x30DC;  // 10 bits over two
// The window's start and size (+ 48) in mode 0: x, width, then y, height,
// each a low byte and its high bits.
constexpr uint16_t kWindowX = 0x303C, kWindowW = 0x303E, kWindowY = 0x3044, kWindowH = 0x3046;
}  // namespace sensor

// The board's registers this model adds to the I/O-line board's.
namespace reg {
constexpr uint16_t kReadout = 0x2000;       // the sensor's readout mode
constexpr uint16_t kLinePace = 0x1D00;      // written with each line length
constexpr uint16_t kMixedTrigger = 0xEC30;  // software triggers accepted beside the line's
// The exposure's shutter in line clocks and the frame period of 1080 lines
// beside the I/O block's exposure.
constexpr uint16_t kShutterTimeHigh = 0xEC2A, kShutterTimeLow = 0xEC2B;
constexpr uint16_t kPeriodTop = 0xEC24, kPeriodHigh = 0xEC29, kPeriodLow = 0xEC25;
// A sequencer entry's shutter, frame and shutter time; its gain code.
constexpr uint16_t kSeqShutter = 0xEC43, kSeqFrameLow = 0xEC44, kSeqFrameHigh = 0xEC45;
constexpr uint16_t kSeqShutterTimeHigh = 0xEC38, kSeqShutterTimeLow = 0xEC39;
constexpr uint16_t kSeqGain = 0xEC53;
}  // namespace reg

constexpr double kClockMHz = 34.783;
constexpr uint32_t kShutterMargin = 6;
constexpr uint32_t kFrameMargin = 90;    // mode 0's frame beyond the window's lines
constexpr uint32_t kBinnedFrame = 2250;  // mode 1's frame whatever the window
constexpr uint32_t kPeriodLines = 1080;  // the I/O block's frame period in lines
constexpr uint16_t kPaceValue = 3000;

// The line length by speed 0 to 4 (and one value above): fast link, mode 0,
// {8 bits, high}; fast link, mode 1; USB 2.0 mode 0 and mode 1, doubled at
// high bit depth.
struct SpeedLines {
  uint16_t fast[2], fastBinned, slow, slowBinned;
};
inline constexpr SpeedLines kLines[] = {{{1536, 3072}, 760, 15360, 6000},
                                        {{768, 1536}, 512, 7680, 3000},
                                        {{510, 1020}, 380, 5100, 1500},
                                        {{384, 768}, 310, 3840, 1036},
                                        {{358, 716}, 256, 3580, 900}};
inline constexpr SpeedLines kOtherSpeed = {{500, 500}, 500, 500, 500};

// clang-format off
// The start-up's readout set-up, mode 0's; mode 1 takes 0x9B in 0x311C.
inline constexpr RegRow kStartMode[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02}, {0x3119, 0x00},
    {0x311C, 0xC0}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D04, 0x48}, {0x3D05, 0x09},
    {0x3D0C, 0x01}, Pause(10)};
constexpr uint16_t kBinnedStart311c = 0x9B;
inline constexpr RegRow kSetup[] = {
    {0x3324, 0x00}, {0x3366, 0x19}, {0x340C, 0x4D}, {0x3416, 0x10}, {0x3417, 0x13}, {0x3432, 0x93},
    {0x34CE, 0x1E}, {0x34CF, 0x1E}, {0x34DC, 0x80}, {0x351C, 0x03}, {0x35A2, 0x9C}, {0x35AC, 0x08},
    {0x35C0, 0xFA}, {0x35C2, 0x4E}, {0x3608, 0x41}, {0x360A, 0x47}, {0x361E, 0x4A}, {0x3630, 0x43},
    {0x3632, 0x47}, {0x363C, 0x41}, {0x363E, 0x4A}, {0x3648, 0x41}, {0x364A, 0x47}, {0x3660, 0x04},
    {0x3676, 0x3F}, {0x367A, 0x3F}, {0x36A4, 0x41}};
static_assert(std::size(kSetup) == 27, "the set-up's pairs");
// The readout modes' tables.
inline constexpr RegRow kMode0[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x04}, {0x3022, 0x00},
    {0x3030, 0x01}, {0x3031, 0x01}, {0x3032, 0x01}, {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0xC0},
    {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09},
    {0x3D0C, 0x01}, {0x3D18, 0xB7}, {0x3D19, 0x00}, {0x3D1A, 0x67}, {0x3D1B, 0x00}, {0x3D1C, 0x6F},
    {0x3D1D, 0x00}, {0x3D1E, 0xDF}, {0x3D1F, 0x01}, {0x3D20, 0x6F}, {0x3D21, 0x00}, {0x3D22, 0xCF},
    {0x3D23, 0x00}, {0x3D24, 0x6F}, {0x3D25, 0x00}, {0x3D26, 0xB7}, {0x3D27, 0x00}, {0x3D28, 0x5F},
    {0x3D29, 0x00}};
static_assert(std::size(kMode0) == 37, "mode 0's pairs");
inline constexpr RegRow kMode1[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x00}, {0x3020, 0x01},
    {0x3021, 0x01}, {0x3022, 0x01}, {0x3030, 0x01}, {0x3031, 0x00}, {0x3032, 0x01}, {0x30D5, 0x02},
    {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
    {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, {0x3D18, 0x9F}, {0x3D19, 0x00},
    {0x3D1A, 0x57}, {0x3D1B, 0x00}, {0x3D1C, 0x57}, {0x3D1D, 0x00}, {0x3D1E, 0x87}, {0x3D1F, 0x01},
    {0x3D20, 0x5F}, {0x3D21, 0x00}, {0x3D22, 0xA7}, {0x3D23, 0x00}, {0x3D24, 0x5F}, {0x3D25, 0x00},
    {0x3D26, 0x97}, {0x3D27, 0x00}, {0x3D28, 0x4F}, {0x3D29, 0x00}};
static_assert(std::size(kMode1) == 40, "mode 1's pairs");
// The black level's start value, the sensor running, 20 ms.
inline constexpr RegRow kRun[] = {{0x30DC, 0x0F}, {0x30DD, 0x00}, {sensor::kStandby, 0x00}, Pause(20)};
// clang-format on

// Mode 0's window on the board: its crop origin.
constexpr uint16_t kCropLeft = 8, kCropTop = 12;
// Mode 1's: the board's crop from the binned frame, x + 4 in fours and y + 6.
constexpr uint16_t kBinnedCropX = 4, kBinnedCropY = 6;

inline constexpr SonyIoSensor kIo = {cooled4700::kOpen, {}, 0x01, {24, 4, 1u, 0, 0, 312, 372, false}};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};
inline constexpr ColourData kColour = {
    {432, 256, 421}, {1.602696, -0.432644, -0.170052, -0.356758, 1.757899, -0.401142, 0.121065, -0.757834, 1.636769}};

ICam* NewAtr3cmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KPC", "atr3cmos08290kpc")
    .Usb3(0x1310, 0x1311, u"ATR3CMOS08290KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kLensPorts)
    .Speed(4, 2).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Colour(kColour).MaxGain(5000).Exposure(100, 1000000000, 10000)
    .Factory(NewAtr3cmos08290kpc);
// clang-format on

}  // namespace vantrel::group15::atr3cmos08290kpc
