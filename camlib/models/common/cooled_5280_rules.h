// The arithmetic of the cooled 5280 x 3956 Sony sensor on its two board
// generations, as pure rules: exposure lines, frame length and shutter, the
// gain code, the line length of each speed, the sensor's window rows by
// readout, the rectangle rule and the later board's frame memory. Both
// generations program the same sensor; where their boards differ the rule
// takes the generation.
#pragma once

#include <cstdint>

#include "models/core/sensor_rules.h"

namespace vantrel::cooled5280 {

// The readouts by resolution index: full, the 3952 x 3952 crop, binned by
// 2, 3 and 9.
constexpr uint8_t kReadouts = 5;

// The frame length and shutter of an exposure of `micros` with lines of
// `line` clocks of 36 MHz, the window `height` rows high at readout `res`.
// The exposure counts at least `leastLines` lines.
struct ExposureLines {
  uint32_t frame, shutter;
};
constexpr uint32_t kLeastLines = 2;
ExposureLines Exposure(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, uint32_t leastLines = kLeastLines);

// The gain code of `percent` (at least 100): in integers on the first
// board, from double precision on the later one.
uint16_t GainCode(uint16_t percent, bool later);

// The line length in clocks of speed `speed` at readout `res`, on a link
// faster than USB 2.0 or not, doubled for samples wider than 8 bits.
uint32_t LineLength(uint16_t speed, uint8_t res, bool fast, bool later, bool wide);
// The same on the slow first board (ATR3CMOS20890KPB's): longer lines on
// the fast link, doubled for wider samples on USB 2.0 only.
uint32_t SlowBoardLineLength(uint16_t speed, uint8_t res, bool fast, bool wide);

// The same on the later board's I/O-line unit timed by speed levels: its
// own lines on both links, doubled for wider samples on both.
uint32_t IoLineLength(uint16_t speed, uint8_t res, bool fast, bool wide);

// The sensor's window rows of a window `h` rows high from row `y` at
// readout `res`: its first row and height word, the board's column offset
// and the board's readout word.
struct WindowRows {
  uint16_t start, height, columnOffset, mode;
};
WindowRows Window(uint8_t res, uint16_t h, uint16_t y, bool later);

// The rectangle rule: the first board in columns of 8 and even rows, at
// least 32 x 32; the later one in columns of 16 and rows of 4, at least
// 256 x 32.
RoiRule Rectangle(bool later);

// The later board's frame memory for a window of `w` x `h`: the bytes of a
// frame with its 4096 spare and the frames the 512,000,000 bytes hold, less
// one (16 bits).
struct FrameSlots {
  uint32_t bytes;
  uint16_t count;
};
FrameSlots Slots(uint32_t w, uint32_t h, bool wide);

// A row of `w` pixels in the later board's packets: the tail word (rest
// << 8 | whole packets, 16 bits) and the packets of `rows` rows, counted in
// 1024-pixel packets (512 for wide samples) with a rest in 16-pixel units
// (8). The first board's are the long-readout board's (WritePacketLayout).
struct Packets {
  uint16_t tail;
  uint32_t packets;
};
Packets LaterPackets(uint32_t w, uint32_t rows, bool wide);

}  // namespace vantrel::cooled5280
