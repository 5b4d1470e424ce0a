// The trailer a USB camera appends to every frame (frame number, device tick
// counter, and on GPS models a block of UTC times and a position), and the
// byte count of one frame read. Pure functions over the received bytes.
#pragma once

#include <cstdint>

namespace vantrel {

struct FrameInfo;
struct FrontBuffer;

// Where a trailer form keeps its fields, in bytes before the end of the frame.
struct TrailerForm {
  uint16_t bytes;
  uint16_t seqBack;    // uint32 frame number
  uint16_t ticksBack;  // uint64 tick counter
  bool gps;            // the last kGpsBlockBytes are the GPS block
  // The focus form: the board's luminance (uint32) and focus value
  // (uint64) of the frame; 0 = the form has none.
  uint16_t lumBack = 0;
  uint16_t focusBack = 0;
};
constexpr uint32_t kGpsBlockBytes = 68;

// The form of a trailer size, or null for sizes without frame number and
// ticks (level-range data, model-specific forms, none).
const TrailerForm* FindTrailerForm(uint32_t trailerBytes);
// The first bytes of a trailer of `trailerBytes` in `form` (null: a form
// without fields) that come before its own fields: the only bytes where a
// board may send what it counts over the frame.
uint32_t TrailerFreeBytes(uint32_t trailerBytes, const TrailerForm* form);
// The short focus form of the later lens boards: the basic trailer's size
// and fields, the luminance and focus value before them; a model names it.
constexpr TrailerForm kShortFocusTrailer = {68, 20, 12, false, 36, 28};
// The short trailers some boards send behind a frame that does not count
// them: ticks 12 bytes before the end, the frame number in the last 4 bytes
// or 20 bytes before the end. A model names them.
inline constexpr TrailerForm kShortTrailer12 = {12, 4, 12, false};
inline constexpr TrailerForm kShortTrailer20 = {20, 20, 12, false};

// The 196-byte trailer of the later 72 MHz boards: the frame number at
// byte 48, the ticks at byte 56 (counted from its start). A model names it.
inline constexpr TrailerForm kSequencedTrailer196 = {196, 196 - 48, 196 - 56, false};
// The 2140-byte trailer of the later 2048 x 2048 boards: the frame number
// at byte 48, the ticks at byte 56. A model names it.
inline constexpr TrailerForm kLongTrailer2140 = {2140, 2140 - 48, 2140 - 56, false};
// Its first bytes before the first of its further values (byte 8).
inline constexpr uint32_t kSequencedTrailerFreeBytes = 8;
// The 196-byte trailer's further per-frame values, from the trailer's start: bytes 88-91,
// 72-75, 96-97 and 104-105 into the record's two 32-bit and two 16-bit
// values after the time stamp; the signed 64-bit count at byte 8 divided by
// the product of the factors at bytes 120 and 128 (-1 when either is 0) and
// bytes 64-67 into its two later 32-bit values. All six marked valid.
void ParseSequencedTrailerValues(const uint8_t* trailer, FrameInfo& info);

// Bytes to read for one frame of w x h (or of the second rectangle while it
// is active), by the frame's pixel format, plus its trailer.
uint32_t CalcFrameBytes(const FrontBuffer& frame, uint32_t width, uint32_t height);

// Ticks of a clock in MHz as microseconds (double precision, every uint64
// result representable).
uint64_t TicksToMicroseconds(uint64_t ticks, double clockMHz);

// Decodes the trailer that ends at `frameEnd` into `info` (sequence number,
// time stamp, the focus form's focus value and luminance and, for a valid
// GPS block, times and position). False, and
// `info` untouched, for a form without those fields.
bool ParseTrailer(const uint8_t* frameEnd, uint32_t trailerBytes, double clockMHz, FrameInfo& info);
// The same in the form `form`.
void ParseTrailerForm(const uint8_t* frameEnd, const TrailerForm& form, double clockMHz, FrameInfo& info);

// A broken-down UTC time; month 0..11 (others move whole years first).
struct UtcTime {
  int64_t year;
  int64_t month;
  int64_t day;
  int64_t hour, minute, second;
};
// Seconds since 1970-01-01 00:00:00 UTC, proleptic Gregorian calendar.
int64_t TimeGm(const UtcTime& t);
// The 15-byte UTC form of the GPS block as nanoseconds since 1970.
uint64_t UtcFromDigits(const uint8_t digits[15]);
// The 68-byte GPS block; false when the block says it holds no data.
bool ParseGpsInfo(const uint8_t block[kGpsBlockBytes], FrameInfo& info);

// Nanoseconds since 1970 broken down for traces; false when the C run
// time cannot convert them.
struct UtcDateTime {
  uint16_t year, month, day, hour, minute, second;
  uint16_t millisecond, microsecond, nanosecond;
};
bool UtcToDateTime(uint64_t nanoseconds, UtcDateTime& out);

}  // namespace vantrel
