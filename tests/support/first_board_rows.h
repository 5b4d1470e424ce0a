// Rows of the first cooled board revision's bridged cameras' transcripts
// that several models' tables share, as data without the cameras' headers.
#pragma once

#include <cstdint>

#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::firstboard {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The exposure of t us at line length `line` in a frame of `frame` lines
// with a shortest shutter `least`: n = ((t - 5) 20 + line / 2) / line lines,
// t - 5 taken in 32 bits; shutter frame - n while n < frame - least, else
// least with the frame n + least (at most 2^32 - 1 - least); the board's
// exposure length (t - 5) 20 in 32 bits.
inline Rows FirstBoardExposure(uint32_t t, uint32_t line, uint32_t frame, uint32_t least) {
  const uint32_t te = t - 5;
  const uint64_t q = (uint64_t{te} * 20 + line / 2) / line;
  const uint32_t n = q == 0 || q > 0xFFFFFFFFu ? 1 : static_cast<uint32_t>(q);
  const uint32_t longest = 0xFFFFFFFFu - least;
  uint32_t v = frame, s = least;
  if (n < v - least)
    s = v - n;
  else
    v = n >= longest ? longest : n + least;
  const uint32_t e = te * 20;
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0x4000, Hi(v)),
          B(0x5000, Lo(v)),
          B(0xEC05, Hi(e)),
          B(0xEC06, Lo(e))};
}

// The board's packets of a line of w pixels between the flush strobes:
// whole 512-byte blocks q and the rest r in 8-byte units (twice the bytes
// at high bit depth), h x blocks packets.
inline Rows FirstBoardPackets(uint16_t w, uint16_t h, bool wide) {
  const uint32_t q = wide ? w >> 8 : w >> 9, r = wide ? (w >> 2) & 0x3F : (w >> 3) & 0x3F;
  const uint32_t blocks = q + (r ? 1 : 0);
  return {B(0xB200, 1), B(0x5C00, (r << 8) + q), B(0x5E00, h * blocks), B(0xB200, 0)};
}

// The sensor's window w x h at x, y (16 columns and 8 rows larger) over the
// board's crop w / 4 x h from 2, `top`; the line (`line`) and an exposure
// again, the packets of its lines.
inline Rows FirstBoardWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line, uint16_t top, bool wide) {
  return Join<Row>({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                     Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                     Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h),
                     B(0xA600, 2), B(0xA800, top), B(0x8000, line), kAny},
                    FirstBoardPackets(w, h, wide)});
}

// The binned readout of the 3200 x 2200 sensor: the sensor's window off,
// the board's crop at x / 4 + 2 and y + 18; the line and an exposure again,
// the packets of its 8-bit lines.
inline Rows FirstBoardBinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line) {
  return Join<Row>({{Br(0x0304, 0), Br(0x0305, 0), B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4 + 2),
                     B(0xA800, y + 18), B(0x8000, line), kAny},
                    FirstBoardPackets(w, h, false)});
}

// The gain code in 0.1 dB through the sensor's held registers.
inline Rows FirstBoardGain(uint16_t code) {
  return {Br(0x0234, 1), Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), Br(0x0234, 0)};
}

// The first revision's TEC block behind the power switch (20 ms before,
// 100 ms after it).
inline const Rows kFirstTecOn = {P(20),        B(0x2700, 0), P(120),          B(0xB000, 0), P(20),
                                 B(0xD000, 0), P(20),        B(0xA000, 0x30), P(40),        B(0x2700, 1)};
inline const Rows kFirstTecOff = {P(20), B(0x2700, 0), P(120), B(0xF000, 0)};
inline const Rows kFirstFanOff = {P(40), B(0x2700, 0), P(120), B(0xE000, 0), P(20), B(0xF000, 0)};
// The converter woken by two writes while the TEC is unpowered.
inline const Rows kFirstWake = {B(0x6000, 0), P(1), B(0x6000, 0)};
// The stream halted and the frame memory's strobe up around a FIFO reset.
inline const Rows kFirstFlushed = {B(0xB200, 1), P(1), {'R', 0, 0}, P(1)};

// The stream gate's checks on a started camera in video mode: 3 frames
// triggered; trigger mode (the gate closed, 20 ms, a FIFO reset, 30 ms)
// and back to video; then the bit depth switched with the stream halted
// and the frame memory's strobe up around the stored window (`window`),
// free running again.
inline std::vector<Check> FirstBoardGateChecks(const Rows& window) {
  return {
      {"trigger 3", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
      {"trigger mode 1", {TriggerMode(1)}, {B(0x0A00, 0), B(0x0A00, 0), P(20), {'R', 0, 0}, P(30)}},
      {"trigger mode 0", {TriggerMode(0)}, {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(20), {'R', 0, 0}, P(30)}},
      {"bit depth",
       {HighBitDepth(1)},
       Join<Row>({{B(0x0A00, 0)}, kFirstFlushed, {B(0x0200, 1)}, window, {B(0xB200, 0), P(1), B(0x0A00, 0xFFFF)}})}};
}

constexpr Step TemperatureAny() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }
constexpr Step TecFails(int64_t on) { return {Op::Tec, on, 0, 0, 0, Want::Equal, static_cast<int32_t>(0x8007001Fu)}; }

// The first board's cooling on a started camera of `product`: the TEC on
// and off (the temperature read at once while powered, the converter woken
// while not), the target, the fan, and a failing drive set-up that leaves
// the TEC unpowered.
inline Camera FirstBoardCooling(uint16_t product) {
  return {product,
          Started(),
          {
              {"tec on", {Tec(1)}, kFirstTecOn},
              {"temperature powered", {TemperatureAny()}, {}},
              {"tec off", {Tec(0)}, kFirstTecOff},
              {"temperature asleep", {TemperatureAny()}, kFirstWake},
              {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
              {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
              {"fan off", {Fan(0)}, kFirstFanOff},
              {"tec on fails", {FailWrites(0xD000, 1), TecFails(1)}, {P(20), B(0x2700, 0), P(120), B(0xB000, 0)}},
              {"temperature after the failure", {TemperatureAny()}, kFirstWake},
          },
          Reader::Sony};
}

}  // namespace vantrel::test::cases::firstboard
