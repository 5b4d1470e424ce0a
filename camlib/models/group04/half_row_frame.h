// The frame of the 27200-column sensor that sends its rows as half-row
// units in four passes: placing each bulk block as it arrives, and putting
// every half row back in pixel order once the frame is in. Pure logic on
// memory; the camera (atr3cmos557060kma.cpp) calls it from its grab.
//
// The units of a frame of `rows` rows come in this order: the left halves
// of rows 0 up to rows/2 - 1, the left halves of rows - 1 down to rows/2,
// then the right halves in the same two passes; the trailer follows the
// last unit. A unit's bytes are interleaved from four channels and reversed
// in groups of five; a right half also comes mirrored.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::halfrow {

constexpr uint32_t kRowBytes = 27200;
constexpr uint32_t kUnitBytes = kRowBytes / 2;  // a half row
constexpr uint32_t kTrailerBytes = 68;

// The image and trailer of a frame of `rows` rows.
constexpr size_t FrameBytes(uint32_t rows) { return size_t{rows} * kRowBytes + kTrailerBytes; }

// Where a frame's stream has got to. Zeroed for every frame.
struct Assembly {
  uint64_t placed = 0;   // stream bytes taken so far
  bool dropped = false;  // a block came short: the frame is not delivered
};

// Places `n` stream bytes of a frame of `rows` rows (even) at their units in
// `frame` (FrameBytes(rows) long): a unit's bytes in order, the bytes after
// the last unit into the trailer at the frame's end, nothing beyond it.
void Place(uint8_t* frame, uint32_t rows, Assembly& a, const uint8_t* data, uint32_t n);

// One half row put in pixel order in place: its five-byte groups reversed,
// its four channels de-interleaved (every fourth byte in blocks of 100),
// and, for a right half (`mirror`), reversed end to end. `scratch` holds a
// half row.
void ReorderHalfRow(uint8_t* half, uint8_t* scratch, bool mirror);
// Every row of a frame of `rows` rows: its left half, then its right half
// mirrored.
void ReorderFrame(uint8_t* frame, uint32_t rows, uint8_t* scratch);

// Rows of the columns `left` to `right` (at most kRowBytes) packed one after
// the other from the frame's start, as a window of that width is kept.
void KeepColumns(uint8_t* frame, uint32_t rows, uint32_t left, uint32_t right);

}  // namespace vantrel::halfrow
