// The C2630 boards: a CMOS board whose frames come in the block plan of
// Calc2630, whose sensor sits behind the 2630 bridge chip's registers
// (request 0x51), and whose stream is started and stopped by the legacy
// steps 2 to 4 (c2630_requests.h). Its constants are named here once; the
// board (board/c2630_board.h) reads them. Data only.
#pragma once

#include <cstdint>

#include "base/model_flags.h"
#include "models/boards/c2630_requests.h"
#include "models/boards/cmos_boards.h"

namespace vantrel {

// How a camera of these boards polls its sensor's chip identifier with the
// raw register read (3 bytes, the first the identifier's high byte, the
// second its low): accepted when (value & mask) == id; the pauses before
// each read and after a miss; given up once `timeoutMs` have passed since
// the first read (the poll ends at its time-out or later). A named wait
// traces each mismatch with the expected identifier, keeps the last
// identifier read successfully for the time-out's trace and, at start-up,
// takes any identifier under the global flag 0x80000; the others trace the
// last read, 0 when it failed. A sensor whose identifier spans two
// registers names the second: `reg` then gives the high byte and `lowReg`
// the low one (each the first byte of its own read); a round counts as read
// only when both reads succeed.
struct ChipIdWait {
  uint16_t reg;
  uint16_t id, mask;
  uint32_t sleepBeforeMs, sleepAfterMissMs;
  uint32_t timeoutMs;
  bool named;
  uint16_t lowReg = 0;
};

struct C2630BoardDesc {
  // What it shares with the CMOS boards: frames on endpoint 1, the
  // real-time switch in its usual register, the sensor's rows with the
  // family's sensor request.
  CmosBoardDesc cmos = [] {
    CmosBoardDesc b;
    b.frameEndpoint = 1;
    return b;
  }();
  uint32_t requestSlots = 14;  // block reads in flight, unless a model names its own
  // Boards below this revision take fixed waits where later ones report the
  // stream's stop: after steps 2, 3 and 4, and after the finish.
  uint16_t reportingRevision = 2;
  uint32_t stepWaitMs[3] = {20, 10, 150};
  uint32_t finishWaitMs = 150;
  // The stream's stop asked at most `bulkStopPolls` times, each after
  // `bulkStopPollMs`.
  uint32_t bulkStopPolls = 100;
  uint32_t bulkStopPollMs = 10;
  // The format's settle on a board below the reporting revision.
  uint32_t formatWaitMs = 20;
  uint8_t chipReadRequest = 0x0A;  // the sensor's register read (3 bytes)
  // The open of a board whose bridge is set up there: the settle before and
  // after its set-up step.
  uint32_t setupSettleMs = 20;
  // The links that take a model's fast values (USB 3 and its later forms).
  uint64_t fastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
  // The logic version is the one the start-up read from the board's FPGA,
  // answered without a transfer (else the transport's request).
  bool storedFpgaVersion = false;
  // A frame is the width x height bytes of the resolution alone, read as
  // one transfer (else the transport's read in the block plan).
  bool bareFrames = false;
};

// The registers of the board whose FPGA holds the frame length, the line
// length and the readout window (request 0x0D), and identifies itself.
namespace fpgaframe {
inline constexpr uint16_t kHighDepth = 0x0200;  // 1 while a sample is wider than 8 bits
inline constexpr uint16_t kReadoutMode = 0x2000;
inline constexpr uint16_t kFrameHigh = 0x4000, kFrameLow = 0x5000;  // the frame length's 16-bit halves
inline constexpr uint16_t kLineLength = 0x8000;
// The window: width in units of 8 columns, height + 4, x offset in units of
// 8 columns, y offset.
inline constexpr uint16_t kWidth = 0xA200, kHeight = 0xA400, kX = 0xA600, kY = 0xA800;
inline constexpr uint16_t kHeightMargin = 4;
inline constexpr uint16_t kStart = 0x0A00, kStartFrom = 0x0000, kStartTo = 0xFFFF;  // pulsed at the end of a start-up
inline constexpr uint16_t kVersion = 0xFEFF, kIdentifier = 0xFFFF;
}  // namespace fpgaframe

namespace boards {
inline constexpr C2630BoardDesc kC2630{};
// The board whose FPGA holds the frame, the line and the window.
inline constexpr C2630BoardDesc kC2630Fpga = [] {
  C2630BoardDesc b;
  b.storedFpgaVersion = true;
  return b;
}();
// The USB 2.0 board whose frames are the resolution's bytes alone.
inline constexpr C2630BoardDesc kC2630BareFrames = [] {
  C2630BoardDesc b;
  b.bareFrames = true;
  return b;
}();
}  // namespace boards

}  // namespace vantrel
