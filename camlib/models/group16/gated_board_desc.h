// The simulator's profile of the cooled cameras without I/O lines of the
// first chip-0x1291 board whose frames pass the board's gate 0x0A00
// (ATR3CMOS25940KME/KPD, ATR3CMOS08980KPC), from the board's description
// (boards/gated1291_board.h). Description data only.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/gated1291_board.h"

namespace vantrel {

// The cooled cameras without I/O lines on the first chip-0x1291 board
// (ATR3CMOS25940KME, ATR3CMOS25940KPD, ATR3CMOS08980KPC): the board's chip
// poll, `bits`-bit samples, lines and frames of 72 MHz clocks at 0x8000 and
// 0x4000/0x5000, the crop at 0xA200 (fours) and 0xA400, frames through the
// gate 0x0A00, the trailer's ticks at the camera's clock, the cooler's
// target at 0x4800 and the heater at 0x2500 and 0x2700.
constexpr SimProfile GatedBoardProfile(const vantrel::modelrows::Model& entry, const vantrel::GatedBoardDesc& board,
                                       uint8_t bits) {
  namespace r = vantrel::gatedboard::reg;
  struct Map {
    uint16_t crop[2], line, frameHigh, frameLow, count, tecTarget, heaterEnable, heaterLevel;
  };
  constexpr Map kMap = {{r::kCropWidth, r::kCropHeight},
                        r::kLine,
                        r::kFrameHigh,
                        r::kFrameLow,
                        r::kGate,
                        r::kTarget,
                        r::kHeater,
                        r::kHeaterLevel};
  return CooledBridgedProfile(entry, kMap, board.open, bits).Ticks(static_cast<uint32_t>(board.tickMHz * 1000));
}

}  // namespace vantrel
