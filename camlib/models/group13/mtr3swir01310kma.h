// MTR3SWIR01310KMA: ATR3SWIR01310KMB's 1280 x 1024 short-wave-infrared Sony
// sensor of 5 um pixels (model number 990, its program, lines and window
// arithmetic) on the later board (chip 0x990B), uncooled, with up to 8
// regions: every list as bulk records with the pauses among them, the
// board's window at 0x0800 to 0x0B00, the anti-shutter flag at 0x1F01, the
// overclock switch at 0x1F02 for a sensor clock of 123.255 MHz, a trailer
// counting 100 MHz, and a mechanical shutter (0x3900) that the open closes.
// The sensor program is known only in part: the camera runs against the
// simulator only. Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3swir01310kma_map.h"
#include "models/group13/atr3swir01310kmb.h"

namespace vantrel::group13::mtr3swir01310kma {

// The later board's chip, its registers (swir_sony_board.h), the version
// word from which the sensor's model number is read, and the version word
// from which the board has the shutter (the board's map).
namespace reg = swirsony::board990b;
using reg::kChipId;
// The sensor clock with the overclock on, and a frame of one line of one clock.
constexpr double kOverclockMHz = 123.255;
constexpr uint32_t kOverclockFrameClock10 = 1232550000;

inline constexpr RegRow kBeforeStream = {reg::kDenoiseEnable, 0};

constexpr swirsony::Board MakeBoard() {
  swirsony::Board b = atr3swir01310kmb::kBoard;
  const swirsony::Board& later = swirsony::kRecordBoard;
  BoardChipCheck open = later.io.open;
  open.id = kChipId;
  open.postOpenRegister = reg::kShutter;
  open.postOpenValue = reg::kShutterClosed;
  open.postOpenMs = 0;
  b.io = swirsony::IoOf(open, later.io.sequencer);
  b.records = true;
  b.cooled = false;
  b.tickMHz = 100.0;  // the trailer's ticks, whatever the sensor's clock
  b.cropWidth = later.cropWidth;
  b.cropHeight = later.cropHeight;
  b.cropLeft = later.cropLeft;
  b.cropTop = later.cropTop;
  // The window's left edge (x >> 2) + 26, binned + 13, its top 18 rows
  // down (binned: y + 18); the regions' window 22 rows down.
  b.cropLeftOffset[0] = 26;
  b.cropLeftOffset[1] = 13;
  b.cropTopRows[0] = b.cropTopRows[1] = 18;
  b.regionsCropTop = 22;
  b.binnedReadout = later.binnedReadout;
  b.checkFromVersion = kCheckFromVersion;
  b.checkLow = reg::kModelNumberLow;
  b.checkHigh = reg::kModelNumberHigh;
  b.temperatureLow = later.temperatureLow;
  b.temperatureHigh = later.temperatureHigh;
  b.readoutHigh = later.readoutHigh;
  b.overclock = false;  // the switch below, at any bit depth
  b.memoryByFormat = false;
  b.evens = swirsony::Evens::kNone;
  b.boardDenoise = true;
  b.fitRegister = b.sequencerFit = reg::kFit;
  b.clockSwitch = swirsony::kFastClock;
  b.clockFromVersion = 0;
  b.fastLineMHz = kOverclockMHz;
  b.fastFrameClock10 = kOverclockFrameClock10;
  b.ticksAtSensorClock = false;
  b.stopAsFanOff = false;
  b.startUpMs = 15;
  b.beforeStream = kBeforeStream;
  b.flushBelowCheck = true;
  b.zeroLinesAsOne = true;
  b.primedTrigger = true;
  b.stopMs = 5;  // after the stop's standby; no cooler to power down
  b.shutter = reg::kShutter;
  b.shutterFromVersion = kShutterFromVersion;
  return b;
}
inline constexpr swirsony::Board kBoard = MakeBoard();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3SWIR01310KMA", "mtr3swir01310kma")
    .Usb3(0x14E9, 0x14EA, u"MTR3SWIR01310KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.0f).Mosaic(kMono).Regions(8).BlackLevel(3)
    .MaxGain(1500).Exposure(15, 60000000, 10000).Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3SWIR01310KMA: that sensor on the later board (chip 0x990B in 0xFF00, version word 0x0A00
    // in 0xFE00, which tells the shutter), its sensor clock 123.255 MHz while 0x1F02 = 1, the
    // trailer's ticks at 100 MHz.
    SwirSonyProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group13::mtr3swir01310kma
