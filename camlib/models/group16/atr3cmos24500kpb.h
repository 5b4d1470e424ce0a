// ATR3CMOS24500KPB: the cooled colour 6064 x 4040 Sony sensor of 5.94 um
// pixels (chip 0x1291) behind the board's bridge, with I/O lines, a frame
// gate (0x0A00), a frame memory kept from FPGA version 0x200 on, and three
// readout programmes that are its resolutions: the whole frame, 2 x 2 and
// 3 x 3. The board times lines (0x8000, from a table by speed, readout,
// link and sample width) and frames (0x4000/0x5000) on a 72 MHz clock; in
// low-noise mode a line lasts twice as long. A single-frame trigger longer
// than 5 s puts the sensor in its long-exposure state for that frame. The
// readout programmes are known only in part: the camera runs against the
// simulator only. Description data and the entry; its board and sensor are
// in atr3cmos24500kpb.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/cooled6064_map.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/sensor_6064.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos24500kpb {

using sensor6064::kChipId;
using sensor6064::kLineMHz;
using sensor6064::kLongTimerUs;
using sensor6064::kLowNoiseLineMHz;
constexpr double kClockMHz = 72.0;
constexpr double kTickMHz = 150.0;      // the trailer's tick counter
constexpr uint32_t kPeriodLines = 766;  // the I/O block's frame period in lines
// A single-frame trigger whose effective exposure is longer than this runs
// the sensor's long-exposure sequence.
constexpr uint32_t kLongExposureUs = 5000000;

// The board's registers this model adds to the I/O-line board's.
namespace reg = cooled6064;

// The sensor's registers and its rows operating.
namespace sensor = sensor6064::sensor;
using sensor6064::kOperate;
// With the readout released and the long-exposure state cleared, the video
// arming's list.
inline constexpr RegRow kVideoArm[] = {Sen(sensor::kMode, sensor::kOperating), Sen(sensor::kTriggerA, 0x00),
                                       Sen(sensor::kTriggerB, 0x00),           Sen(sensor::kTriggerC, 0x01),
                                       Sen(sensor::kReadoutHold, 0x00),        {reg::kLongState, 0}};

// The start-up's sensor values.
inline constexpr RegRow kStartUp[] = {
    Sen(0x005C, 0x00), Sen(0x005D, 0x00), Sen(0x00E9, 0x80), Sen(0x00D9, 0x60), Sen(0x04E6, 0x00), Sen(0x00C5, 0x00),
    Sen(0x00C6, 0x00), Sen(0x0000, 0x04), Sen(0x00CA, 0x01), Sen(0x0002, 0x00), Sen(0x0003, 0x01), Sen(0x0043, 0x02),
    Sen(0x00CE, 0x00), Sen(0x005C, 0x00), Sen(0x005D, 0x00), Sen(0x005E, 0x00), Sen(0x005F, 0x00)};

using sensor6064::kProgrammes;

// Into the long-exposure state, around the frame's release (table, the
// flush, 10 ms, the gate 1, the count 1, table).
inline constexpr RegRow kLongEnter[] = {Sen(sensor::kReadoutHold, 0x00),
                                        {reg::kLongFlag, 1},
                                        {ioboard::kGate, 0},
                                        {ioboard::kGate, 1},
                                        Pause(10),
                                        {ioboard::kGate, 0},
                                        Sen(sensor::kReadoutHold, 0x01),
                                        {reg::kLongState, 1},
                                        Pause(1)};
inline constexpr RegRow kLongRelease[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0},
    {reg::kLongFlag, 0},          Sen(sensor::kTriggerC, 0x00), Pause(1),
    Sen(sensor::kTriggerA, 0x03), Sen(sensor::kTriggerB, 0x01), Sen(sensor::kMode, sensor::kLongRunning),
    {reg::kLongState, 1}};

// The line length by level (0, 1, 2 and any other), link and readout mode
// (2 for any other), at high bit depth and at 8 bits.
struct LinePair {
  uint16_t high, narrow;
};
inline constexpr LinePair kLines[3][2][3] = {
    {{{28320, 14160}, {14160, 7080}, {8880, 4440}}, {{4400, 2200}, {3000, 1500}, {1600, 800}}},
    {{{18960, 9480}, {9480, 4740}, {5944, 2972}}, {{3300, 1650}, {2400, 1200}, {1200, 600}}},
    {{{14160, 7080}, {7080, 3540}, {4440, 2220}}, {{1900, 950}, {1800, 900}, {800, 450}}}};
constexpr uint16_t kLinePace[2] = {400, 2000};  // 0xEC28 at 8 bits, above

// Windows: left down and right up to 16 columns, top down and bottom up to
// 4 rows, at least 96 x 32 widened toward the wider margin.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The chip in 0xFFFF every 100 ms, then the FPGA version word from 0xFEFF
// (its read's result is the open's); no capability byte.
inline constexpr SonyIoSensor kIo = {{0xFFFF, kChipId, 100, 0, false, ioboard::kFpgaVersion}, {}, 0x0C, kRoi};

inline constexpr ResolutionRow kResolutions[] = {
    {6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}};
inline constexpr ColourData kColour = {
    {425, 256, 401}, {1.826568, -0.537915, -0.288654, -0.421263, 2.123287, -0.702024, -0.033063, -0.655622, 1.688685}};

ICam* NewAtr3cmos24500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS24500KPB", "atr3cmos24500kpb")
    .Usb3(0x12EC, 0x12ED, u"ATR3CMOS24500KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(4).IoLines(4).PixelSize(5.94f).Mosaic(kRGGB).Curve()
    .LowNoise().Tec(true, 140).Heat(4, 4).Colour(kColour).MaxGain(10000).Exposure(150, 3600000000, 10000)
    .Factory(NewAtr3cmos24500kpb).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

}  // namespace vantrel::group16::atr3cmos24500kpb

namespace vantrel::group16 {

// ATR3CMOS24500KPB's board: chip 0x1291 in board register 0xFFFF, the
// version word 0x0200 at 0xFEFF (the frame memory kept), the colour 6064 x
// 4040 sensor behind the bridge, its three readout modes the resolutions by
// 0x2000, the crop at 0xA200/0xA400 in fours, lines and frames at 72 MHz
// (lines twice as long while 0xDF00 = 1, low noise), the I/O unit on the
// same clock, frames through the gate 0x0A00 and from 0xEE00 = 1 on, the
// trailer's ticks at 150 MHz; the TEC powered by 0x4700, its target in
// 0x4800, the temperature latched at 0x8800, the drive at 0x8300; the fan
// run by 0xB100 and stopped by 0xE000 at a level in 0x2B00, the heater on at
// 0x2500 at a level in 0x2A00.
constexpr SimProfile Atr3cmos24500kpbBoardProfile() {
  namespace m = vantrel::group16::atr3cmos24500kpb;
  namespace cool = vantrel::cooled1291::reg;
  namespace io = vantrel::ioboard;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5);
  return SonyBoardProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, m::kIo.open.reg, m::kIo.open.id)
      .VersionWord(io::kFpgaVersion, vantrel::cooled1291::kFrameMemoryVersion)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), false, 14)
      .ModesOfRow(m::reg::kReadout, kRow)
      .Trailer(68)
      .Ticks(static_cast<uint32_t>(m::kTickMHz * 1000.0 + 0.5))
      .Crop(io::kCropWidth, io::kCropHeight, 4)
      .Timing(kClockKHz, io::kLineLength, io::kFrameLengthHigh, io::kFrameLengthLow)
      .SlowerClockWhile(m::reg::kLowNoise, 1, 2)
      .IoUnit(io::kSensorTrigger, kStrobeOutput, kClockKHz, io::kStream)
      .Thermal(cool::kTemperature, cool::kPower, cool::kTarget, true, cool::kTecVoltage)
      .FanAndHeater(cool::kFan, cool::kFanOff, cool::kFanLevel, cool::kHeater, cool::kHeaterLevel);
}

}  // namespace vantrel::group16

namespace vantrel::group16::atr3cmos24500kpb {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS24500KPB: the 6064 x 4040 sensor's chip in board register 0xFFFF, the frame-memory
    // board's version word, the colour 14-bit sensor and its readout modes, a 68-byte trailer counting
    // 150 MHz ticks, the crop in units of 4, lines and frames of 72 MHz clocks (half as fast in the
    // low-noise readout), the I/O unit at that clock, the cooler, fan and heater; the sensor's shutter
    // in 0x0005/0x0006, counted back from the frame's end in pairs of lines.
    Atr3cmos24500kpbBoardProfile().SensorShutter(0x0005, 2, {true, 0, 2}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos24500kpb
