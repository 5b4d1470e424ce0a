// The description of a model of the cooled large-format line whose board
// answers chip 0x1200: a 4640 x 3506 Sony sensor read in full, binned by 2
// (2304 x 1750) or by 3 (1536 x 1160), its 16-bit registers behind the
// board's bridge, on one of two board generations. Besides streaming, a
// single-frame trigger longer than 5 s reprograms the sensor into a slow
// readout whose frames begin with leading rows the footer counts. The family
// camera (Sensor1200Camera, compiled once in sensor_1200.cpp) runs it.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace sensor1200 {

// The board's registers, the same role on both generations unless named for
// one of them.
inline constexpr uint16_t kChipRegister = 0xFFFF, kChipId = 0x1200;
inline constexpr uint16_t kVersionRegister = 0xFEFF;
inline constexpr uint16_t kGate = 0x0A00;        // 0 stop, 0xFFFF continuous, n frames
inline constexpr uint16_t kStreamGate = 0x5200;  // later: 0 while the window is rewritten
inline constexpr uint16_t kLineLengthFirst = 0x8000, kLineLengthLater = 0x4200;
inline constexpr uint16_t kFrameHigh = 0x4000, kFrameLowFirst = 0x5000, kFrameLowLater = 0x4100;
inline constexpr uint16_t kBinMode = 0x2000;     // 0, 1, 2 by resolution
inline constexpr uint16_t kSensorMode = 0x1200;  // the sensor's readout (kMode* below)
inline constexpr uint16_t kHighBitDepth = 0x0200;
inline constexpr uint16_t kWinWidth = 0xA200, kWinHeight = 0xA400, kWinLeft = 0xA600, kWinTop = 0xA800;
inline constexpr uint16_t kPacketTail = 0x5A00, kPackets = 0x5C00, kPacketsHigh = 0x5E00;
inline constexpr uint16_t kFooterWide = 0xE400, kFooter = 0xE200;  // later: the long readout's footer
inline constexpr uint16_t kRealtimeLater = 0x5100;
inline constexpr uint16_t kTriggerResetLater = 0x5F00;
inline constexpr uint16_t kTecTarget = 0x2600, kTemperature = 0x6000;
inline constexpr uint16_t kStartDone = 0xEE00;
inline constexpr uint16_t kTriggerArm = 0xB400;
inline constexpr uint16_t kLongReadout = 0xB600, kReadoutEnable = 0xE600, kReadoutClock = 0xE800;
inline constexpr uint16_t kPowerUpA = 0x2400, kPowerUpB = 0x2800;  // first: the depth change's wake
inline constexpr uint16_t kFanBoardWake = 0x2600;  // the fan-cooled first generation's instead of kPowerUpB

struct LaterLineTable;  // sensor_1200_rules.h

// The sensor modes of kSensorMode.
inline constexpr uint16_t kModeFull8 = 1, kModeBin2 = 2, kModeBin3 = 3, kModeFullWide = 4, kModeSwitch = 5;

// The sensor's registers.
inline constexpr uint16_t kStandby = 0x0000;
inline constexpr uint16_t kShot = 0x000A;  // 1: the next exposure taken
inline constexpr uint16_t kGain = 0x0052, kGainRef = 0x0054;
inline constexpr uint16_t kShutterHigh = 0x0056, kShutter = 0x0057;
inline constexpr uint16_t kReadoutStart = 0x0060;
inline constexpr uint16_t kBlackA = 0x01CC, kBlackB = 0x02CC;
inline constexpr uint16_t kClamp = 0x002D;
inline constexpr uint16_t kRowsA = 0x0218, kRowsB = 0x021C, kRowsC = 0x021E;
inline constexpr uint16_t kFirstRow = 0x02DC, kLastRow = 0x02DD, kRowsEnd = 0x0209;

// The sensor's lists, as {register, value} pairs (0xFFFF: a pause of value ms).
// Its start set-up: clamp, both black levels 0.
inline constexpr uint16_t kSetUp[] = {kClamp, 0x1041, kBlackA, 0, kBlackB, 0};
// The same after the 100 ms a depth change waits.
inline constexpr uint16_t kSetUpAfterWake[] = {0xFFFF, 100, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};
// Later: one frame of the normal readout.
inline constexpr uint16_t kSingleShot[] = {0x000A, 1, 0x001C, 8,      0x0000, 83,     0x000A, 0,   0x000A, 0,
                                           0x000A, 0, 0xFFFF, 30,     0x0005, 0x1000, 0x005F, 7,   0x0061, 2167,
                                           0x001C, 8, 0x0011, 0x3C43, 0x0006, 0x7400, 0x0000, 371, 0x0000, 371};
// The long readout's row band: first generation with the black level cleared.
inline constexpr uint16_t kLongRowsFirst[] = {0x01DC, 32, 0x01DD, 3556, kBlackA, 0, kShot, 1};
inline constexpr uint16_t kLongRowsLater[] = {0x01DC, 32, 0x01DD, 3556, kShot, 1};
// The sensor re-armed for the next long exposure (the start of the list
// also ends each long frame).
inline constexpr uint16_t kReArm[] = {0xFFFF, 1, 0x0006, 0x73FF, 0xFFFF, 1, 0x0011, 0x3C42, 0xFFFF, 1, 0x001C, 0,
                                      0xFFFF, 1, 0x0000, 0,      0xFFFF, 1, 0xD600, 16,     0xFFFF, 1, 0x0005, 0x1000};
inline constexpr uint16_t kReArmAfterFrameEntries = 16;  // its first eight pairs

}  // namespace sensor1200

// How a board of the line drives its fan, if it has one instead of the
// cooler: board register 0x0C00 switched on and off, or given the level.
enum class Fan1200 : uint8_t { kCooler, kSwitch, kLevel };

struct Sensor1200Desc {
  bool later = false;       // the later board generation (its own register map and packets)
  bool startStops = false;  // the start ends on a failing trigger of its run-in
  // The fan-cooled boards: the start ends by writing the fan (else, on the
  // later generation, the start-done flag); the first generation's stop
  // switches it off before the gate.
  Fan1200 fan = Fan1200::kCooler;
  bool fanEndsStart = false;
  // The register the depth change's wake-up ends with.
  uint16_t depthWake = sensor1200::kPowerUpB;
  // The depth change's wake-up list carries the sensor mode and its 100 ms,
  // so that a failed wake skips them.
  bool modeInWake = false;
  // Later generation only: counted triggers through the gate as on the
  // first (a single frame is otherwise the sensor's one-frame program), with
  // the first's full-depth gain, line lengths, trigger reset, capabilities,
  // open without the version word and the version read from the board.
  bool countedTriggers = false;
  // The later generation's frame told to the board as bytes of the whole
  // frame rather than blocks per row.
  bool framePackets = false;
  // A long exposure refuses trigger counts it cannot serve (E_INVALIDARG),
  // rather than answering S_OK for frames that never come.
  bool refuseLongCounts = false;
  // A window reaching the frame's right edge is held inside the frame (its
  // rounded width kept, its left edge moved) rather than passing it.
  bool holdRightEdge = false;
  // The long-exposure window of the third resolution goes on after a
  // failing crop (first generation).
  bool longWindowGoesOn = true;
  // A line table of the model's own (null: the generation's).
  const sensor1200::LaterLineTable* lines = nullptr;
  // The board takes a black level (slot 37); without one the sensor's
  // black-level registers are never written.
  bool blackLevel = true;
  // The later generation's third cooled revision: single frames as the
  // sensor's one-frame program, yet the first's full-depth gain,
  // capabilities and trigger reset, 20 bytes after every frame and no
  // start-done flag; its start writes the frame path's three registers
  // plainly unless it stops at failures (then as one checked list).
  bool thirdRevision = false;
  // Third revision: the open reads the FPGA version word, which the version
  // query returns (else the query reads the board each time).
  bool versionAtOpen = false;
  // The still switch (ICam 196): the gate closed, the frame memory flushed,
  // the resolution's modes and window, the gain, the gate open.
  bool stillSwitch = false;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor1200Camera(const Sensor1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor1200Desc& kDescription>
inline constexpr auto Sensor1200Factory = DescribedModel<NewSensor1200Camera, kDescription>;

}  // namespace vantrel
