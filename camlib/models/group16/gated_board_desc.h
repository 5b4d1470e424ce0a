// The board description of the cooled cameras without I/O lines of the
// first chip-0x1291 board whose frames pass the board's gate 0x0A00
// (ATR3CMOS25940KME/KPD, ATR3CMOS08980KPC): its registers, the frame
// period's rule and what its cameras differ in (GatedBoardDesc), read by
// the board's camera bodies in gated_board.h. Description data only.
#pragma once

#include <cstdint>

#include "base/model_flags.h"
#include "device/sim_profile.h"
#include "models/boards/gated1291_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace gatedboard {

// The board's registers the shared bodies write (boards/gated1291_map.h).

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
};

// The cooled cameras without I/O lines on the first chip-0x1291 board
// (ATR3CMOS25940KME, ATR3CMOS25940KPD, ATR3CMOS08980KPC): the board's chip
// poll, `bits`-bit samples, lines and frames of 72 MHz clocks at 0x8000 and
// 0x4000/0x5000, the crop at 0xA200 (fours) and 0xA400, frames through the
// gate 0x0A00, the trailer's ticks at the camera's clock.
constexpr SimProfile GatedBoardProfile(const vantrel::modelrows::Model& entry, const vantrel::GatedBoardDesc& board,
                                       uint8_t bits) {
  namespace r = vantrel::gatedboard::reg;
  struct Map {
    uint16_t crop[2], line, frameHigh, frameLow, count;
  };
  constexpr Map kMap = {{r::kCropWidth, r::kCropHeight}, r::kLine, r::kFrameHigh, r::kFrameLow, r::kGate};
  return CooledBridgedProfile(entry, kMap, board.open, bits).Ticks(static_cast<uint32_t>(board.tickMHz * 1000));
}

}  // namespace vantrel
