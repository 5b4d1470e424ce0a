// The I/O-line boards of the Sony sensors: the bridge that forwards bytes to
// the sensor's register pages, the chip check of their open, their registers
// by name (gate, stream, exposure in I/O ticks, frame period, sequencer) and
// the capability word they add. Description data only: the bodies that read
// it are in models/sonycmos/ and models/common/.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/boards/sony_boards.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"

namespace vantrel {

// Board registers 0x1000 + p forward one byte to the sensor: a write of
// (a << 8) | d sets register a of register page p to d.
constexpr RegRow Page(uint8_t page, uint8_t reg, uint8_t data) {
  return {static_cast<uint16_t>(0x1000 + page), static_cast<uint16_t>(reg << 8 | data)};
}
// A register of the sensor by its 16-bit address: its page in the high
// byte, the register in the low byte.
constexpr RegRow Sen(uint16_t reg, uint8_t data) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), data);
}
// A value low byte first over `bytes` (1 to 4) of the sensor's 8-bit
// registers from `reg`, the last one masked with `topMask`.
constexpr WideRows SenWide(uint16_t reg, uint32_t value, uint8_t bytes = 3, uint16_t topMask = 0xFF) {
  WideRows w = Wide(reg, value, bytes, topMask);
  for (uint8_t i = 0; i < w.count; ++i) w.row[i] = Sen(w.row[i].reg, static_cast<uint8_t>(w.row[i].value));
  return w;
}

// The sensor's registers on its pages: standby (page 2, 1 standby) and the
// gain (page 4, nine bits, low byte first).
namespace iosensor {
constexpr uint8_t kStandbyPage = 2, kStandby = 0x00;
constexpr uint8_t kGainPage = 4, kGain = 0x04;
}  // namespace iosensor

// The target of the board's own records in a bulk list.
constexpr uint16_t kBoardTarget = 0x02BA;

// The open's chip check on a board register: every try reads the register
// (bReadReg) after `sleepBeforeMs`; a miss sleeps `sleepAfterMissMs`; the
// check gives up once `timeoutMs` have passed (0x8007001F). Before it the
// board's version byte may be asked for (request 0x10), after it the FPGA
// version word read.
struct BoardChipCheck {
  uint16_t reg = 0;  // 0: no check, the transport alone
  uint16_t id = 0;
  uint32_t sleepBeforeMs = 0;
  uint32_t sleepAfterMissMs = 0;
  bool askBoardVersion = false;
  uint16_t fpgaVersionRegister = 0;  // 0: none read
  bool overI2c = false;              // the sensor's register through the I2C master instead
  bool boardVersionAfter = false;    // the version byte asked for once the chip matched
  uint32_t timeoutMs = 0;            // how long the chip may take to answer; 0: kChipTimeoutMs
  // A board register written once the chip answered (0: none), postOpenMs
  // before the FPGA version is read.
  uint16_t postOpenRegister = 0, postOpenValue = 0;
  uint16_t secondId = 0;            // a second identifier the check accepts (0: none)
  bool versionReadIgnored = false;  // the FPGA version read's failure does not fail the open
  uint32_t postOpenMs = 100;        // the wait after postOpenRegister's write
  // The FPGA version word read first and the version byte asked for after
  // it; neither result fails the open.
  bool versionBeforeByte = false;
  // A second board register that must read `checkValue` beside the
  // identifier (0: none); the bare-open flag excuses only the identifier, and
  // the check gives up only once more than its limit has passed, with a
  // time-out trace that names the identifier read alone.
  uint16_t checkRegister = 0, checkValue = 0;
  // Boards of an FPGA version below kExtendedIoVersion have no extended I/O:
  // the open takes their I/O clock as kOlderIoClockMHz.
  bool olderBoards = false;
  // Without a chip to poll (reg 0), the FPGA version word is still read
  // after the transport's open, and its read's result is the open's.
  bool versionWithoutPoll = false;
};
constexpr uint32_t kChipTimeoutMs = 2000;
constexpr uint16_t kExtendedIoVersion = 0x300;
constexpr double kOlderIoClockMHz = 48.001;

// Board registers of the I/O-line boards.
namespace ioboard {
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kGate = 0x0A00;
constexpr uint16_t kFrameLengthHigh = 0x4000, kFrameLengthLow = 0x5000;
constexpr uint16_t kLineLength = 0x8000;
// The frame's size in the board's packets: the tail (or the row's words) and
// the packet count, low then high word.
constexpr uint16_t kPacketTail = 0x5A00, kPackets = 0x5C00, kPacketsHigh = 0x5E00;
constexpr uint16_t kSensorTrigger = 0xEC00;                        // the board's side of the sensor's trigger mode
constexpr uint16_t kExposureHigh = 0xEC05, kExposureLow = 0xEC06;  // exposure in I/O ticks
constexpr uint16_t kSoftwarePulse = 0xEC0A;
constexpr uint16_t kFramePeriodHigh = 0xEC24, kFramePeriodLow = 0xEC25;
constexpr uint16_t kExposureOffset = 0xEC26;
constexpr uint16_t kMixedTrigger = 0xEC29;
constexpr uint16_t kSequencerGain = 0xEC40, kSequencerTimeHigh = 0xEC41, kSequencerTimeLow = 0xEC42;
constexpr uint16_t kSequencer = 0xEC50, kSequencerIndex = 0xEC52;
constexpr uint16_t kStream = 0xEE00;
constexpr uint16_t kFpgaVersion = 0xFEFF;
// The board's crop of the sensor's frame: width (in the board's units),
// height in rows, horizontal and vertical start.
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropLeft = 0xA600, kCropTop = 0xA800;
// The word written beside the line length, by link and sample width.
constexpr uint16_t kLinePace = 0xEC28;
constexpr uint16_t kRealtime = 0xB000;  // the frame memory's real-time switch
// The frame memory: its flush strobe, its slots (0: frames handed on as
// they come), a slot's bytes and all slots' bytes, low word then high.
constexpr uint16_t kFlushStrobe = 0xB200;
constexpr uint16_t kSlots = 0xB600;
constexpr uint16_t kSlotBytesLow = 0xB800, kSlotBytesHigh = 0xBA00;
constexpr uint16_t kMemoryBytesLow = 0xBC00, kMemoryBytesHigh = 0xBE00;
constexpr uint16_t kTriggerCount = 0xEC03;
constexpr uint16_t kFramePeriodHighLater = 0xEC0C;                     // the frame period's high word on later boards
constexpr uint16_t kShutterHigh = 0xEC30, kShutterLow = 0xEC31;        // the shutter on the board's clock
constexpr uint16_t kLoopPeriodHigh = 0xEC35, kLoopPeriodLow = 0xEC36;  // the precise rate's loop period
constexpr uint16_t kBinning = 0x0400;                                  // 1: the binned readout
constexpr uint16_t kRgbOutput = 0x1F01;                                // 1: the board's ISP sends RGB888
// The software trigger's pulse.
inline constexpr RegRow kPulseRows[] = {{kSoftwarePulse, 0}, {kSoftwarePulse, 1}, {kSoftwarePulse, 0}};
}  // namespace ioboard

namespace boardio {
// A board's clocks: the sensor's line clock, its frame clock in 0.1 Hz (the
// rate of one-line frames of one clock, as the rates are counted), the I/O
// clock, the lines a frame keeps beyond the exposure and the shutter of an
// exposure longer than the frame.
struct Clocks {
  double lineMHz;
  uint32_t frameClock10;
  double ioMHz;
  uint32_t margin;
  uint32_t longShutter;
};
}  // namespace boardio

// The exposure's fixed part that the board adds, in microseconds.
constexpr uint32_t kIoExposureOffsetUs = 14;
// Capabilities these boards add: sequencer, the UART-class bit, reload and
// the mixed trigger.
constexpr uint32_t kIoBoardCaps = devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger | devcap::kReload;

// The sequencer's registers of an entry's gain and exposure ticks.
struct SequencerRegs {
  uint16_t gain = ioboard::kSequencerGain;
  uint16_t timeHigh = ioboard::kSequencerTimeHigh;
  uint16_t timeLow = ioboard::kSequencerTimeLow;
};

struct SonyIoSensor {
  BoardChipCheck open{};
  SequencerRegs sequencer{};
  uint8_t bracket = 0x0C;  // page-2 register held at 1 around timing, gain and line writes
  RoiRule roi{};
  // Trigger modes 1 and 2 switch the sensor only when coming from video mode.
  bool switchFromVideoOnly = false;
};

// The gated I/O-line board of a Sony sensor behind the I2C master, from
// its entry: the chip of `open`, the version word 0x0100 at 0xFEFF, the
// sensor of the first row's size, its readout modes the resolutions by
// 0x2000, the crop at 0xA200/0xA400 in fours, the line and frame lengths on
// `clockMHz`, the I/O unit on the same clock, frames through the gate
// 0x0A00 and from 0xEE00 = 1 on.
constexpr SimProfile GatedIoSonyBoardProfile(const vantrel::modelrows::Model& entry,
                                             const vantrel::BoardChipCheck& open, double clockMHz, bool mono) {
  const vantrel::ModelSlot row = entry.Row(false);
  const uint32_t clockKHz = static_cast<uint32_t>(clockMHz * 1000.0 + 0.5);
  return SonyBoardProfile(row.pid[0], entry.Row(true).pid[0])
      .Chip(simchip::kBoard, open.reg, open.id)
      .VersionWord(vantrel::ioboard::kFpgaVersion, 0x0100)
      .Sensor(static_cast<uint16_t>(row.resTable[0].width), static_cast<uint16_t>(row.resTable[0].height), mono, 12)
      .ModesOfRow(0x2000, row)
      .Trailer(68)
      .Crop(vantrel::ioboard::kCropWidth, vantrel::ioboard::kCropHeight, 4)
      .Timing(clockKHz, vantrel::ioboard::kLineLength, vantrel::ioboard::kFrameLengthHigh,
              vantrel::ioboard::kFrameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, clockKHz, vantrel::ioboard::kStream);
}

// A cooled camera of a Sony sensor behind the bridge of the chip-0x1291
// boards, from its entry and its board's map and open: the chip (the first
// board's in 0xFFFF, the second's in 0xFF00 with its version word 1056 in
// 0xFEFF), `bits`-bit samples, lines of 72 MHz clocks, the crop in fours
// and the acquisition count of its board, the 68-byte trailer; the cooler
// at the target and with the heater its board's map names, the first
// board's temperature at 0x8800 (its converter asleep while the TEC block,
// switched at 0x4700 with the fan on at 0xB100 and off at 0xE000, is
// unpowered), the second's on the powered block's registers (0x4000, the
// switch 0x4200, the fan 0x4900 and 0x4A00).
template <typename Map>
constexpr SimProfile CooledBridgedProfile(const vantrel::modelrows::Model& entry, const Map& map,
                                          const vantrel::BoardChipCheck& open, uint8_t bits) {
  const vantrel::ModelSlot row = entry.Row(false);
  const bool second = open.fpgaVersionRegister != 0;
  struct Cooler {
    uint16_t temperature, power, fanOn, fanOff;
  };
  constexpr Cooler kFirst = {0x8800, 0x4700, 0xB100, 0xE000}, kSecond = {0x4000, 0x4200, 0x4900, 0x4A00};
  const Cooler cooler = second ? kSecond : kFirst;
  return SonyBoardProfile(row.pid[0], entry.Row(true).pid[0])
      .Chip(simchip::kBoard, open.reg, open.id)
      .VersionWord(open.fpgaVersionRegister, second ? 1056 : 0)
      .Sensor(static_cast<uint16_t>(row.resTable[0].width), static_cast<uint16_t>(row.resTable[0].height),
              (row.model.flag & vantrel::modelflag::kMono) != 0, bits)
      .Trailer(68)
      .Crop(map.crop[0], map.crop[1], 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(72000, map.line, map.frameHigh, map.frameLow)
      .Gate(map.count)
      .Thermal(cooler.temperature, cooler.power, map.tecTarget, !second)
      .FanAndHeater(cooler.fanOn, cooler.fanOff, 0, map.heaterEnable, map.heaterLevel);
}

}  // namespace vantrel
