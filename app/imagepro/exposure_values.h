#pragma once
// Exposure times as the panels and dialogs show and take them: split into
// hours, minutes, seconds, milliseconds and microseconds, written as text,
// and rounded to the step that keeps mains-lit scenes from flickering.

#include <QString>
#include <cstdint>

struct TimeParts {
  uint32_t hours = 0;
  uint32_t minutes = 0;
  uint32_t seconds = 0;
  uint32_t milliseconds = 0;
  uint32_t microseconds = 0;
};

// Hours are not bounded to a day.
TimeParts splitMicroseconds(uint64_t microseconds);

// The exposure panel's time text: "01h02m05s250.00ms", "01m01s0.00ms",
// "10.00ms"; below a minute the microseconds count, above it they drop.
QString exposureTimeText(uint64_t microseconds);

// The exposure-time dialog's limit text: "01h00m00s00ms", "01s500ms",
// "01s0.50ms", "05ms", "0.10ms".
QString limitTimeText(uint64_t microseconds);

// The trigger range text: each non-zero part with its unit, "1s500ms",
// microseconds followed by microUnit; 0 gives an empty text.
QString compactTimeText(uint64_t microseconds, const QString& microUnit);

// Rounds t to the nearest multiple of step (halves upward), one step up when
// that falls below minimum and one step down when it passes top. A step
// below 1 counts as 1, so a bad step never divides by zero.
uint32_t roundExposureTime(int64_t t, int32_t step, int64_t minimum, int64_t top);

// The exposure-step of a mains frequency in milliseconds (10.0 for 50 Hz,
// 8.333333 for 60 Hz, 0.001 for direct current), as whole microseconds.
int32_t exposureStepMicroseconds(float milliseconds);

// Hours, minutes, seconds and fractional milliseconds as whole microseconds.
uint64_t partsToMicroseconds(int hours, int minutes, int seconds, double milliseconds);

// An exposure in microseconds as the whole power of two of seconds that
// cameras with a logarithmic exposure control take (truncated toward zero:
// 300 ms gives -1), and back (-1 gives 500000). An exposure below 1 us
// counts as 1 us; powers are held where the result fits an int.
int exposureToLog2(int microseconds);
int log2ToExposure(int power);
