// The cooled 9568 x 6380 cameras of the board of chip 0x1291 with I/O lines
// (ATR3CMOS61040KPA, colour, and ATR3CMOS61040KMB, monochrome): the sensor
// (models/common/sensor_9568.h) behind the bridge in four readout modes
// that are the resolutions (full, binned 2, 3 and 9), each with its own
// table, the full one by sample width and low noise; lines timed in ticks
// of 1/72 us from a table by link, speed, mode and sample width; the board's
// cooling (models/common/cooled_1291_board.h). What the two differ in is
// Cooled9568Desc; the camera is cooled_9568.cpp, compiled once. The
// readout tables are known only by their first and last rows, so these
// cameras run against the simulator only. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/cooled9568_map.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/sensor_9568.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"

namespace vantrel {

namespace cooled9568 {

using sensor9568::Sen;

// The board's registers these cameras write besides the I/O board's
// (boards/cooled9568_map.h).

// The sensor's trigger state and crop registers, shared with the other
// boards of the sensor.
namespace sensor {
using sensor9568::sensor::kColumn;
using sensor9568::sensor::kColumns;
using sensor9568::sensor::kCropOn;
using sensor9568::sensor::kCropOnB;
using sensor9568::sensor::kDrive;
using sensor9568::sensor::kTriggerMode;
}  // namespace sensor
using sensor9568::kDriveLong;
using sensor9568::kDriveNormal;
using sensor9568::kTriggerLong;
using sensor9568::kTriggerNormal;

constexpr double kLineMHz = 72.0;
constexpr uint32_t kInitialLine = 1820;
constexpr uint32_t kDelayLines = 766;
using sensor9568::kLongExposureUs;
using sensor9568::kPeriodOffsetTicks;
constexpr uint16_t kLinePaceValue = 3000;
using sensor9568::kFullLineFloor;
constexpr uint32_t kFullLineExtra = 48;

// The line period by link [fast], speed (0, 1, 2 and above), mode and
// width: {8 bits, high bit depth, high with low noise}.
struct LineRow {
  uint16_t narrow, wide, wideLowNoise;
};
inline constexpr LineRow kLines[2][3][4] = {
    {{{29500, 59000, 59000}, {9600, 19200, 19200}, {6250, 12500, 12500}, {4000, 8000, 8000}},
     {{19000, 38000, 38000}, {6400, 12800, 12800}, {4150, 8300, 8300}, {2660, 5320, 5320}},
     {{14400, 28800, 28800}, {4712, 9424, 9424}, {2952, 5904, 5904}, {2000, 4000, 4000}}},
    {{{3600, 7200, 11600}, {2320, 4640, 4640}, {1180, 2360, 2360}, {984, 1968, 1968}},
     {{2394, 4788, 7714}, {1542, 3084, 3084}, {784, 1568, 1568}, {654, 1308, 1308}},
     {{1800, 3600, 5800}, {1160, 2320, 2320}, {590, 1180, 1180}, {492, 984, 984}}}};

// The window rows of a readout: the board's column from the window's x
// (`columnOffset` added, then quartered; the full readout's is fixed) and
// its row constant (the full readout's by low noise).
struct WindowForm {
  uint16_t columnOffset;
  uint16_t top;
};

// A readout table's known rows: the low-noise and binned ones lead with
// 0x0000 = 4, the drive mode, 0x0002 = 0x10 and 0x0003 = 0; every one ends
// with 0x0A88 and 0x0A96. `unknown` rows between are not documented (among
// them sensor 0x0016, and on the colour sensor 0x06A2, 0x06AB, 0x06B0,
// 0x06B5 and 0x06BA; on binned 9 0x0510, 0x0518, 0x05A2 and 0x0586-0x0589,
// set by sensor kind).
template <uint8_t kDrive, uint16_t kUnknown, uint8_t kA88 = 0x03>
inline constexpr RegRow kTable[] = {Sen(0x0001, kDrive), Unknown(kUnknown), Sen(0x0A88, kA88), Sen(0x0A96, 0x01)};
template <uint8_t kDrive, uint16_t kUnknown>
inline constexpr RegRow kLedTable[] = {Sen(0x0000, 0x04), Sen(0x0001, kDrive), Sen(0x0002, 0x10), Sen(0x0003, 0x00),
                                       Unknown(kUnknown), Sen(0x0A88, 0x03),   Sen(0x0A96, 0x01)};
// A readout table that leaves its results unlooked at.
template <size_t N>
constexpr RegProgram Readout(const RegRow (&rows)[N]) {
  return Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows);
}

// The chamber's sensor read by request 0x3D (six bytes: temperature in
// bytes 0 and 1, humidity in 3 and 4, big-endian): degrees in tenths from
// -45.0 to 130.0, relative humidity in tenths of a percent from -6.0 to
// 119.0, in single precision as the sensor's scale gives them.
using reg::kChamberRequest, reg::kChamberIndex;
struct ChamberReading {
  int16_t tenthsC, tenthsRh;
};
inline ChamberReading ChamberOf(const uint8_t (&b)[6]) {
  const float t = float((b[0] << 8) | b[1]), h = float((b[3] << 8) | b[4]);
  return {static_cast<int16_t>(static_cast<int32_t>(t * 1750.0f / 65535.0f) - 450),
          static_cast<int16_t>(static_cast<int32_t>(h * 1250.0f / 65535.0f) - 60)};
}
// The board's uptime counter in four words from reg::kUptimeFirst (high)
// on, counting 50,000 a second.
using reg::kUptimeFirst;
constexpr double kUptimeTicksPerSecond = 50000.0;

}  // namespace cooled9568

// What the colour and monochrome cameras differ in.
struct Cooled9568Desc {
  // The readout tables: full [high bit depth][low noise], binned 2, 3, 9.
  RegProgram full[2][2];
  RegProgram binned[3];
  // A frame memory from FPGA version 0x200 on (else the packet layout
  // alone and the family's real-time switch).
  bool frameMemory;
  // The board's ISP set up at start (Bayer 2, demosaic 2, before FPGA
  // version 0x200 demosaic 4), else its gamma stage switched on after the
  // readout.
  bool isp;
  // The full readout's window column, its row constant [low noise], and
  // the binned readouts' forms (a column offset of kQuarterOnly quarters x
  // alone).
  uint16_t fullColumn;
  uint16_t fullTop[2];
  cooled9568::WindowForm binnedForm[3];
  // Binned 9 starts its rows 10 lower from FPGA version 0x200 on.
  bool binned9ByVersion;
  // The exposure's ticks in three words (bits 32-47 on), else two.
  bool ticks48;
  int32_t minWidth;
  // Software triggers take the long-exposure path by the low-power setting
  // (else above 5 s alone), a restart keeps to the trigger-cancel mode and
  // any other count restarts the stream after the exposure again.
  bool lowPowerTrigger;
  // Capability bits: always; with (fromFpga) or below (belowFpga) FPGA
  // version `capsVersion`; up to version `lutVersion` kIspLut21.
  uint32_t caps, capsFromFpga, capsBelowFpga;
  uint16_t capsVersion, lutVersion;
  double tickMHz;  // the trailer's tick counter
};

ICam* NewCooled9568Camera(const Cooled9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Cooled9568Desc& kDescription>
inline constexpr auto Cooled9568Factory = DescribedModel<NewCooled9568Camera, kDescription>;

// The cooled 9568 x 6380 cameras with I/O lines: the chip 0x1291 in board
// register 0xFFFF, capability byte 56, FPGA version word 0x200 at 0xFEFF
// (frame memory), the sensor behind the bridge, the crop at 0xA200 (fours)
// and 0xA400, lines and frames at 72 MHz, the I/O unit on the same clock,
// frames through the gate 0x0A00 and from 0xEE00 = 1 on; the TEC powered by
// 0x4700, its target in 0x4800, the temperature latched at 0x8800, the
// drive at 0x8300; the fan run by 0xB100 and stopped by 0xE000 at a level
// in 0x2B00, the heater on at 0x2500 at a level in 0x2A00; the trailer's
// ticks at the camera's clock. The board's pause holds the frames, so the
// moment of free running inside a trigger's re-arm sends none.
template <const vantrel::modelrows::Model& kEntry, const vantrel::Cooled9568Desc& kBoard>
constexpr SimProfile Cooled9568BoardProfile() {
  namespace c = vantrel::cooled1291::reg;
  namespace io = vantrel::ioboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFFFF, vantrel::sensor9568::kChipId)
      .Versions(56, 0)
      .VersionWord(io::kFpgaVersion, vantrel::cooled1291::kFrameMemoryVersion)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 16)
      .Trailer(68)
      .Ticks(static_cast<uint32_t>(kBoard.tickMHz * 1000.0 + 0.5))
      .Crop(io::kCropWidth, io::kCropHeight, 4)
      .Timing(72000, io::kLineLength, io::kFrameLengthHigh, io::kFrameLengthLow)
      .IoUnit(io::kSensorTrigger, kStrobeOutput, 72000, io::kStream)
      .Thermal(c::kTemperature, c::kPower, c::kTarget, true, c::kTecVoltage)
      .FanAndHeater(c::kFan, c::kFanOff, c::kFanLevel, c::kHeater, c::kHeaterLevel)
      .PauseHoldsFrames();
}

}  // namespace vantrel
