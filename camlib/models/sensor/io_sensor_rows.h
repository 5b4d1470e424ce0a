// What the sensors behind the Sony I/O-line board's bridge share: a list of
// the board's rows as checked sensor rows, the gain in 0.1 dB, nine bits on
// page 4, between the bracket's rows, the window a rectangle stands for,
// and the sensor class they derive from.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/board/sony_io_board.h"
#include "models/core/sensor_rows.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"

namespace vantrel {

template <size_t N>
SensorRows IoCheckedRows(const RowList<N>& list) {
  SensorRows rows;
  for (const RegRow& r : list) rows.Row(r.reg, r.value);
  return rows;
}

inline SensorRows IoGainRows(const SonyIoLineBoard& board, uint16_t gain) {
  const uint16_t code = GainCode(gain, kGainSteps01dB);
  using iosensor::kGainPage, iosensor::kGain;
  return IoCheckedRows(RowList<4>(board.Bracket(true), Page(kGainPage, kGain, code & 0xFF),
                                  Page(kGainPage, kGain + 1, (code >> 8) & 0x01), board.Bracket(false)));
}

// The window of `rect` (all zero: the resolution's whole frame) handed to
// `window(width, height, x, y)`, whose result is the window's; an empty one
// is refused with E_INVALIDARG before anything is written.
template <typename Window>
HRESULT IoWindow(const RECT& rect, const SensorState& s, Window&& window) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
  return window(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
}

// A sensor behind the board's bridge: that gain, no speed of its own (the
// family's answer, E_NOTIMPL), and one start-up of its own instead of two
// parts around the pipeline's speed.
class IoLineSensor : public Sensor {
 public:
  explicit IoLineSensor(SonyIoLineBoard& board) : b_(board) {}

  SensorRows GainRows(uint16_t gain, const SensorState&) override { return IoGainRows(b_, gain); }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  bool WriteSpeed(Board&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = StartUp(s);
    return true;
  }

 protected:
  virtual HRESULT StartUp(const SensorState& s) = 0;
  // The end of a start-up in a trigger mode: the sensor armed (SetTrigger),
  // the stored source written again, 5 ms for the board to take it, the
  // frame memory flushed; codes dropped. Nothing in video mode.
  void ArmStoredTrigger(const SensorState& s);
  // A start step that primes a trigger mode: the sensor armed (SetTrigger),
  // the software source written unstored and one software-triggered frame
  // of 100 us (the pulse as one list in the board's form, or as three
  // single writes), a failure of either ending the step; exposure, gain and
  // the stored source again, 5 ms. Then in every mode the stream on (its
  // failure the step's where `streamReported`) and the frame memory
  // flushed, whose result is the step's.
  HRESULT PrimedStart(const SensorState& s, bool pulseAsList, bool streamReported);

  SonyIoLineBoard& b_;
};

}  // namespace vantrel
