// ATR3CMOS60520KMA: the cooled monochrome 9552 x 6336 sensor of 3.76 um
// pixels (chip 0x1291) whose 8-bit registers with 16-bit addresses sit
// behind the board's bridge, with I/O lines, an exposure/gain sequencer, a
// heater, a frame memory and the board's denoise filter. Six readout modes
// are its resolutions: the whole frame, the board's halving of it, the
// sensor's binning by 2 and 3, each halved again on the board. The board
// times lines (0x8000) and frames (0x4000/0x5000) in clocks of 72 MHz; the
// sensor takes the shutter. The readout programs are known only by some of
// their rows, so the camera runs against the simulator only. Description
// data and the entry; its board and sensor are in atr3cmos60520kma.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/cooled9552_map.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_1291_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"
#include "models/sensor/sensor_9552_map.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::group16::atr3cmos60520kma {

using cooled9552::kChipId, cooled9552::kChipRegister;  // polled every 10 ms for up to 2 s
constexpr double kClockMHz = 72.0;                     // lines, exposures and the I/O block
constexpr double kTickMHz = 104.727;                   // the trailer's tick counter
constexpr uint16_t kTrailerBytes = 196;
constexpr uint32_t kWidth = 9552, kHeight = 6336;
constexpr uint32_t kFirstLine = 1820;  // the line before the first speed
// The board's frame memory: its bytes, a frame's overhead, and the FPGA
// version from which the board has one.
constexpr uint32_t kMemoryBytes = 512000000, kFrameOverhead = 4096;
constexpr uint16_t kMemoryVersion = 521;
// The frame takes the window's lines and this many more (twice the window
// in the modes the board halves).
constexpr uint32_t kFrameMargin = 60;
// The part of a frame the board's frame time leaves out (300 ms).
constexpr int64_t kFrameTimeOffset = 21600000;
// A single software trigger longer than this takes the long-exposure path.
constexpr uint32_t kLongExposureUs = 5000000;
// The board's line register is 16 bits wide.
constexpr uint32_t kLongestLine = 0xFFFF;

// The sensor's registers (sensor register 0xPPAA = d goes out as board
// register 0x1000 | PP = AA << 8 | d: Sen()).
namespace sensor = sensor9552::sensor;

// The board's registers beside the I/O-line boards' (io_board.h) and the
// cooled 0x1291 boards' (cooling, heater, frame memory: cooled_1291_board.h).
namespace reg = cooled9552;

// The start-up's table: the board's start, 10 ms, the black level 0, the
// sensor's fixed values (what they select is not told), operating.
inline constexpr RegRow kStartRows[] = {{reg::kStartUp, 1},
                                        Pause(10),
                                        Sen(sensor::kBlackLevel, 0),
                                        Sen(sensor::kBlackLevel + 1, 0),
                                        Sen(sensor::kBlackLevel + 2, 0),
                                        Sen(sensor::kBlackLevel + 3, 0),
                                        Sen(sensor::kRelease, 0x01),
                                        Sen(sensor::kState, sensor::kOperating),
                                        Sen(sensor::kHold, 0x10),
                                        Sen(0x004F, 0x08),
                                        Sen(0x0113, 0x00),
                                        Sen(0x0005, 0x01),
                                        {reg::kSensorWord, reg::kSensorValue}};

// The readout programs, each one pair list, known only by these rows (the
// rest are not known and never sent): the whole frame's (154 rows) by
// sample width and low noise; with low noise they begin with the sensor
// operating, the readout mode, the normal hold and 0x0003 = 0, without it
// with the readout mode (then another order); all end with 0x0A88 = 3 and
// 0x0A96 = 1.
inline constexpr RegRow kEnd[] = {Sen(0x0A88, 0x03), Sen(0x0A96, 0x01)};
template <uint8_t kMode>
inline constexpr RegRow kFullRows[] = {Sen(0x0001, kMode), Unknown(151), kEnd[0], kEnd[1]};
template <uint8_t kMode>
inline constexpr RegRow kLowNoiseRows[] = {Sen(sensor::kState, sensor::kOperating),
                                           Sen(0x0001, kMode),
                                           Sen(sensor::kHold, sensor::kNormalHold),
                                           Sen(0x0003, 0x00),
                                           Unknown(148),
                                           kEnd[0],
                                           kEnd[1]};
// The binned programs (156 rows): binning 2 (readout mode 0x85, the
// shutter's low byte 0x02) and 3 (0x89, 0x03), alike but for those two.
template <uint8_t kMode, uint8_t kShutter>
inline constexpr RegRow kBinnedRows[] = {Sen(sensor::kState, sensor::kOperating),
                                         Sen(0x0001, kMode),
                                         Sen(sensor::kHold, sensor::kNormalHold),
                                         Sen(0x0003, 0x00),
                                         Unknown(2),
                                         Sen(sensor::kShutter, kShutter),
                                         Unknown(147),
                                         kEnd[0],
                                         kEnd[1]};
// [high bit depth][low noise]
inline constexpr RowTable kFullPrograms[2][2] = {{Rows(kFullRows<0x80>), Rows(kLowNoiseRows<0x81>)},
                                                 {Rows(kFullRows<0x00>), Rows(kLowNoiseRows<0x01>)}};
inline constexpr RowTable kBinned2 = Rows(kBinnedRows<0x85, 0x02>);
inline constexpr RowTable kBinned3 = Rows(kBinnedRows<0x89, 0x03>);
static_assert(ProgramRows(kFullRows<0x80>) == 154 && ProgramRows(kLowNoiseRows<0x81>) == 154, "the full programs");
static_assert(ProgramRows(kBinnedRows<0x85, 0x02>) == 156, "the binned programs");

// Each readout mode: the sensor's binning (1, 2 or 3), whether the board
// halves it (the frame counts twice the window's lines), the window's
// alignment, and its window rows: the factor of the bottom margin in the
// sensor's first row and its offset, the board's column start (the right
// margin + offset, in fours; the whole-frame modes a fixed value) and its
// row start.
struct ModeDesc {
  uint8_t binning;
  bool halved;
  uint8_t step;
  uint8_t rowFactor, rowOffset;
  uint8_t columnOffset, fixedColumn;
  uint8_t rowStart;
};
inline constexpr ModeDesc kModes[6] = {
    {1, false, 16, 1, 37, 0, 7, 46}, {1, true, 8, 2, 37, 0, 4, 21},  {2, false, 4, 2, 31, 16, 0, 29},
    {3, false, 4, 3, 31, 12, 0, 25}, {2, true, 4, 4, 31, 12, 0, 13}, {3, true, 4, 6, 31, 8, 0, 11},
};

// The base line in clocks by link (0 slow, 1 fast), mode and speed (0, 1,
// 2 and above), {8 bits, high bit depth}; the fast link's whole frame
// takes `lowNoise` at high bit depth with low noise.
struct LineRow {
  uint32_t base[3][2];
  uint32_t lowNoise[3];
};
inline constexpr LineRow kLines[2][6] = {
    {{{{36000, 72000}, {23940, 47880}, {18000, 36000}}, {}},
     {{{36000, 72000}, {23940, 47880}, {18000, 36000}}, {}},
     {{{23200, 46400}, {15420, 30840}, {11600, 23200}}, {}},
     {{{11800, 23600}, {7840, 15680}, {5900, 11800}}, {}},
     {{{23200, 46400}, {15420, 30840}, {11600, 23200}}, {}},
     {{{11800, 23600}, {7840, 15680}, {5900, 11800}}, {}}},
    {{{{3600, 7200}, {2394, 4788}, {1800, 3600}}, {11600, 7714, 5800}},
     {{{3600, 11600}, {2394, 7714}, {1800, 5800}}, {}},
     {{{2320, 4640}, {1542, 3084}, {1160, 2320}}, {}},
     {{{1180, 2360}, {784, 1568}, {590, 1180}}, {}},
     {{{2320, 4640}, {1542, 3084}, {1160, 2320}}, {}},
     {{{1180, 2360}, {784, 1568}, {590, 1180}}, {}}},
};
// The least line of the whole-frame modes: [low noise][high bit depth]; the
// halved whole frame takes the low-noise floors.
inline constexpr uint32_t kLineFloor[2][2] = {{640, 2820}, {1180, 5630}};
// The extra clocks of a whole-frame line beyond the window's share.
constexpr uint32_t kLineExtra = 48;

// The gain code 4095 - 409500 / d; from 6301 % the sensor's x2 (half the
// gain in the code), from 12601 % x4.
constexpr uint16_t kDoubleFrom = 6301, kQuadrupleFrom = 12601;

ICam* NewAtr3cmos60520kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{9552, 6336, 6, 1, 1},  {4776, 3168, 6, 2, 1},
                                                 {4776, 3168, 8, 2, 1},  {3184, 2112, 18, 3, 1},
                                                 {2388, 1584, 18, 4, 1}, {1592, 1056, 55, 6, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS60520KMA", "atr3cmos60520kma")
    .Usb3(0x138C, 0x138D, u"ATR3CMOS60520KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kCg | f::kRaw8 | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(6).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .Tec(true, 24).TecVoltageRange(10, 60).TecTarget(100).Heat(4, 4).LowNoise().ConversionGain(1)
    .HdrDefaults(1, 0, 0).BlackLevel(1).AeStep(0).MaxGain(12800).Exposure(150, 120000000, 10000)
    .Factory(NewAtr3cmos60520kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

}  // namespace vantrel::group16::atr3cmos60520kma

namespace vantrel::group16 {

// ATR3CMOS60520KMA: chip 0x1291 in board register 0xFFFF, capability byte
// 56, FPGA version word 0x0300 in 0xFEFF (with the frame memory), the
// monochrome 9552 x 6336 sensor behind the bridge, its six readout modes by
// 0x2000, the crop at 0xA200/0xA400 in fours, lines and frames at 72 MHz,
// the I/O unit on the same clock, frames through the gate 0x0A00 from
// 0xEE00 = 1 on with the 196-byte trailer ticking at 104.727 MHz; the TEC
// powered by 0x4700, its target in 0x4800, the temperature latched at
// 0x8800, the drive at 0x8300; the chamber's and surroundings' climate from
// 0xDD00 (25.0 and 23.1 degC, 45.0 and 40.0 %). Its pause halts the stream,
// which the trigger's re-arm leaves trigger mode inside.
constexpr SimProfile Atr3cmos60520kmaBoardProfile() {
  namespace m = vantrel::group16::atr3cmos60520kma;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5);
  return SonyBoardProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, m::kChipRegister, m::kChipId)
      .Versions(56, 0)
      .VersionWord(vantrel::ioboard::kFpgaVersion, 0x0300)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 16)
      .ModesOfRow(m::reg::kReadout, kRow)
      .Trailer(m::kTrailerBytes)
      .Ticks(static_cast<uint32_t>(m::kTickMHz * 1000.0 + 0.5))
      .Crop(vantrel::ioboard::kCropWidth, vantrel::ioboard::kCropHeight, 4)
      .Timing(kClockKHz, m::reg::kLineTime, vantrel::ioboard::kFrameLengthHigh, vantrel::ioboard::kFrameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, kClockKHz, vantrel::ioboard::kStream)
      .PauseHoldsFrames()
      .Thermal(m::reg::kTemperature, m::reg::kPower, m::reg::kTarget, true, m::reg::kTecVoltage)
      .Climate(m::reg::kChamber, {250, 450, 231, 400});
}

}  // namespace vantrel::group16

namespace vantrel::group16::atr3cmos60520kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS60520KMA: its board's profile, above, and the sensor's
    // shutter counted back from the frame's end in pairs of lines, but line
    // by line in the readouts its programs name 0x01, 0x81 (the whole frame
    // with low noise and the board's halving of it) and 0x85 (binning by 2).
    Atr3cmos60520kmaBoardProfile()
        .SensorShutter(sensor::kShutter, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos60520kma
