// The earlier cooled I/O-line board of the small Sony sensors (lines of
// 74.25 MHz, 50 I/O ticks a microsecond): every list a register pair list,
// the sensor behind the bridge (0x1000 + page), the board's window in
// 0xA200 to 0xA800, the frame memory's slots with row packets in
// 0x5C00/0x5E00, the stream stopped and restarted by the legacy
// initialisation's steps 0 and 3, the TEC block behind the power switch
// 0x4200, the thermometer in 0x8800 and the TEC voltage in 0x8200. The same
// sensors' uncooled boards, the earlier one and the revision-4 one (the
// window in 0x0800 to 0x0B00, the frame in 16-byte units, the exposure's
// and readout's ticks in registers of their own), run on the same camera
// without the TEC block, reading the sensor's own thermometer. What the
// sensors and boards keep elsewhere is an EarlyCooledDesc; the camera
// is the Sony I/O-line board with the sensor of sensor/early_cooled_sensor.cpp. Description data
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace earlycooled {

constexpr double kLineClockMHz = 74.25;
constexpr uint64_t kFrameClock10 = 742500000;  // the line clock in 0.1 Hz
constexpr uint32_t kSequencerOffsetUs = 15;    // the sequencer's fixed part, on every sensor
constexpr uint32_t kReadoutExtraLines = 60;    // the readout beyond the window's rows

namespace reg {
constexpr uint16_t kWindowWidth = ioboard::kCropWidth, kWindowHeight = ioboard::kCropHeight,
                   kWindowLeft = ioboard::kCropLeft, kWindowTop = ioboard::kCropTop;
constexpr uint16_t kPacketRow = rowpackets::kRowPackets, kPackets = rowpackets::kFramePackets;
constexpr uint16_t kPower = 0x4200, kTarget = 0x4600, kTemperature = 0x8800, kTecVoltage = 0x8200;
constexpr uint16_t kFan = 0xD200, kDrive = 0xD000, kLimit = 0xA000, kTecOff = 0xF000, kFanOff = 0xE000;
}  // namespace reg

// The chip check of the open: `chip` in 0xFFFF every 100 ms, then the
// board's version byte and the version word in 0xFEFF.
constexpr BoardChipCheck Open(uint16_t chip) {
  BoardChipCheck c{0xFFFF, chip, 100, 0, true, ioboard::kFpgaVersion};
  c.boardVersionAfter = true;
  return c;
}

// The sensor's side: that open, the register hold at page 2 `hold`,
// regions on 16 x 4 pixels and at least 256 x 32.
constexpr SonyIoSensor Sensor(uint16_t chip, uint8_t hold) {
  SonyIoSensor s;
  s.open = Open(chip);
  s.bracket = hold;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}

// One list of the start-up and the wait after it; a list whose result is
// ignored does not end the start-up.
struct StartList {
  RowTable rows;
  uint16_t pauseMs = 0;
  bool resultIgnored = false;
};

}  // namespace earlycooled

struct EarlyCooledDesc {
  SonyIoSensor sensor;  // the open, the register hold (page 2 `bracket`), the region rule
  uint16_t fullWidth, fullHeight;
  uint32_t line;            // the line length before the first bandwidth step
  uint16_t baseLine[2];     // the line at 100 % on a fast link and on USB 2.0
  uint32_t frameMargin;     // the shortest frame: the window's rows and these
  uint16_t shutter, frame;  // the shutter and frame length, three bytes each from here
  uint8_t topMask;          // ... their third byte's bits
  uint16_t lineLength;      // the line length, two bytes from here
  uint16_t gain;            // the gain's low byte, then its bit 8
  uint32_t offsetUs;        // the exposure's fixed part
  uint32_t shutterMargin;   // the shortest shutter, and the lines a long exposure's frame keeps
  uint32_t longestFrame;    // the longest frame the sensor counts
  uint16_t release;         // the sensor's standby release (written 0)
  // The start-up: the sensor into standby by a single write first (or
  // not), its lists with their waits, the sample width before list
  // `depthBefore`.
  bool standbyFirst;
  earlycooled::StartList lists[4];
  uint8_t listCount;
  uint8_t depthBefore;
  // The sensor's readout switch (0 video, 1 trigger) as one list each.
  RowTable triggerRows[2];
  // The window: the sensor's mode register and its eight window registers
  // from `windowBase` (columns from the right edge, rows from the top,
  // width and height), the size beyond the window's, the board's offsets.
  uint16_t windowMode, windowBase;
  uint16_t windowWidthExtra, windowHeightExtra;
  bool heightInSixteens;  // the rows ((h + extra) & 0xFFF0) + 16 rather than h + extra
  uint16_t boardLeft, boardTop;
  bool streamFailureReported;  // a failed stream write ends the start step

  // What the uncooled boards do otherwise (the defaults are the cooled
  // board's).
  // The sensor's thermometer (ReadSensorTemp's six words) on a board
  // without the TEC block; null: the TEC block and its thermometer.
  const uint16_t (*thermometer)[6] = nullptr;
  // The board's registers of the exposure's ticks and the readout's
  // (high word, low word), and of its window (width, height, left, top).
  uint16_t exposureRegs[2] = {ioboard::kExposureHigh, ioboard::kExposureLow};
  uint16_t readoutRegs[2] = {ioboard::kFramePeriodHigh, ioboard::kFramePeriodLow};
  uint16_t boardWindow[4] = {earlycooled::reg::kWindowWidth, earlycooled::reg::kWindowHeight,
                             earlycooled::reg::kWindowLeft, earlycooled::reg::kWindowTop};
  // The frame counted in 16-byte units (0x5A00, 0x5C00) instead of row
  // packets (0x5C00, 0x5E00).
  bool unitPackets = false;
  uint32_t sequencerOffsetUs = earlycooled::kSequencerOffsetUs;  // the sequencer's fixed part
  // The line at 100 % at two bytes a sample, on a fast link and on USB 2.0
  // (0: the one-byte line).
  uint16_t wideBaseLine[2] = {0, 0};
  uint32_t stretchedShutter = 0;        // a stretched frame's shutter (0: the margin)
  bool readoutOfShortestFrame = false;  // the readout's ticks of the shortest frame's rows, not the window's
  bool pulseAsList = false;             // the start's software pulse as one pair list, not three writes
  // The start-up's list `wideList` at two bytes a sample (`wideRows`
  // replaces it; none: the same list at both widths).
  uint8_t wideList = 0xFF;
  RowTable wideRows = {nullptr, 0};
  // The sample width switched by one list, at one byte and at two (its
  // result not looked at), in place of the bit-depth register alone.
  RowTable widthSwitch[2] = {{nullptr, 0}, {nullptr, 0}};
  // The window's rows counted from the bottom edge and its columns from the
  // left (else columns from the right edge, rows from the top).
  bool rowsFromBottom = false;
  // Single writes after the sample width's register at start-up, at one
  // byte and at two (none: the register alone).
  RowTable depthRows[2] = {{nullptr, 0}, {nullptr, 0}};
  // The window's, frame memory's and line's lists report their failure,
  // the start-up's window too (else their results are not looked at).
  bool listFailuresReported = false;
  // ... all but the line's list, whose failure the bandwidth step leaves
  // unlooked at (the line goes out again with the next bandwidth).
  bool lineFailureQuiet = false;
  // A window or sample-width switch applies the precise rate even when it
  // is off.
  bool alwaysPrecise = false;
  // A board whose FPGA version word picks the sensor's clock: from version
  // word `from` on the sensor's lines run on `clockMHz` and their length at
  // 100 % is `baseLine` (fast link, USB 2.0) at either sample width; below
  // it the line clock and lines above (`from` 0: one clock).
  struct ClockByVersion {
    uint16_t from = 0;
    double clockMHz = earlycooled::kLineClockMHz;
    uint16_t baseLine[2] = {0, 0};
  };
  ClockByVersion clockByVersion{};
};

namespace earlycooled {

// The revision-4 uncooled board of the line: the chip `chip` awaited in
// 0xFF00, the board's version word in 0xFE00, the sequencer's gain and
// ticks in 0xEC43, 0xEC44/0xEC46, the exposure's ticks in 0xEC06/0xEC10,
// the readout's in the later frame-period registers, the window in 0x0800
// to 0x0B00 and the frame counted in 16-byte units.
constexpr void Revision4Board(EarlyCooledDesc& d, uint16_t chip) {
  d.sensor.open = Open(chip);
  d.sensor.open.reg = 0xFF00;
  d.sensor.open.fpgaVersionRegister = 0xFE00;
  d.sensor.sequencer = {0xEC43, 0xEC44, 0xEC46};
  d.exposureRegs[0] = 0xEC06;
  d.exposureRegs[1] = 0xEC10;
  d.readoutRegs[0] = ioboard::kFramePeriodHighLater;
  d.readoutRegs[1] = ioboard::kFramePeriodLow;
  d.boardWindow[0] = 0x0800;
  d.boardWindow[1] = 0x0900;
  d.boardWindow[2] = 0x0A00;
  d.boardWindow[3] = 0x0B00;
  d.unitPackets = true;
}

// Where the simulator reads the exposure back: the frame less the shutter
// (a long exposure's frame grows to the lines past the shortest shutter).
constexpr SimShutter SimShutterOf(const EarlyCooledDesc& d) { return {d.shutter, 3, {true, 0}, false}; }

// The simulator's cooler of the cooled board on `p`: the thermometer at
// 0x8800, the TEC behind the switch 0x4200 with its target at 0x4600, the
// fan run at 0xD200 and stopped at 0xE000, the drive read at 0x8200.
constexpr SimProfile SimCooled(const SimProfile& p) {
  return p.Thermal(reg::kTemperature, reg::kPower, reg::kTarget, false, reg::kTecVoltage)
      .FanAndHeater(reg::kFan, reg::kFanOff, 0, 0, 0);
}

}  // namespace earlycooled

// The camera of such a sensor, opened through `path`.
ICam* NewEarlyCooledCamera(const EarlyCooledDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

template <const EarlyCooledDesc& kDescription>
inline constexpr auto EarlyCooledFactory = DescribedModel<NewEarlyCooledCamera, kDescription>;

}  // namespace vantrel
