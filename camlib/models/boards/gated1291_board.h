// The first chip-0x1291 board of the cooled cameras without I/O lines whose
// frames pass the board's gate 0x0A00 (ATR3CMOS25940KME/KPD,
// ATR3CMOS08980KPC): its registers (gated1291_map.h), the frame period's
// rule, the sensor registers its gate's release and standby reach, and what
// its cameras differ in (GatedBoardDesc), read by board/gated_1291_board.
// Description data only.
#pragma once

#include <cstdint>

#include "base/model_flags.h"
#include "models/boards/gated1291_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace gatedboard {

constexpr uint16_t kChipId = 0x1291;
constexpr uint64_t kPeriodOffsetTicks = 21600000;  // 0.3 s
constexpr uint32_t kLongExposureUs = 5000000;
// The sensor's standby register (1 standby, 0 running).
constexpr uint16_t kStandby = 0x0000;
// The drive's values (normal, a long exposure armed) and the sync's
// (normal, a long exposure released).
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11, kSyncNormal = 0x01, kSyncLong = 0x05;
// The links faster than USB 2.0.
constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;

// The frame period less 0.3 s of `vmax` lines of `line` ticks, 48 bits.
inline RowList<3> PeriodRows(uint32_t line, uint32_t vmax) {
  const uint64_t p = uint64_t{line} * vmax - kPeriodOffsetTicks;
  return RowList<3>(Pair(reg::kPeriodTop, p >> 32), Pair(reg::kPeriodHigh, p >> 16), Pair(reg::kPeriodLow, p));
}

}  // namespace gatedboard

// What the cameras of the board differ in.
struct GatedBoardDesc {
  BoardChipCheck open;
  uint32_t caps;  // the capability bits beside the catalogue's and the board's
  // The start's table (its pauses in it), and the sensor rows after the mode
  // program whose failure ends the start (none: empty).
  RowTable start, afterModes;
  // The sensor's drive and sync registers of the gate's release.
  uint16_t drive, sync;
  bool releasePause;     // 100 ms before a long exposure's board state
  bool layoutBySpeed;    // the packet layout written by the speed (else by the window)
  bool isp;              // the board's ISP set up after the mode program
  bool stillPause;       // 10 ms after the gate is shut for a still switch
  uint16_t transfer[2];  // 0x1D00 by sample width
  double tickMHz;        // the trailer's tick counter
  // The host's whole tone curve in blocks from 0x2200 (else the family's).
  bool curveBlocks = false;
};

}  // namespace vantrel
