// The strobe delays of the I/O-line boards that derive them from each
// exposure: the host sets two times (the I/O part's delay pairs 0xEC1C and
// 0xEC20); outside trigger mode the first counts back from the exposure
// start, the shutter's lines plus four into the frame (one tick when it
// reaches past it), and the second stays a microsecond short of the frame.
// In trigger mode both go to the board as set. Pure formulas, one pair
// writer and the pair kept as set, so every exposure can send them again.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel::strobe {

// The sensor's line clock and the I/O part's ticks, both per microsecond.
struct Clocks {
  double lineMHz;
  double ioMHz;
};

// Microseconds in I/O ticks, truncated, kept to 32 bits.
uint32_t Ticks(double us, double ioMHz);
// The first delay in ticks for a frame whose shutter is `shutter` lines of
// `line` clocks.
uint32_t StartDelayTicks(bool triggered, uint32_t us, uint32_t shutter, uint32_t line, const Clocks& c);
// The second delay in microseconds for a frame of `frame` lines.
uint32_t EndDelayUs(bool triggered, uint32_t us, uint32_t frame, uint32_t line, const Clocks& c);
// Ticks to a register pair, high word first; the low word only after the
// high one went.
HRESULT WritePair(CUsb& cam, uint16_t high, uint32_t ticks);

// What a frame's delays depend on: trigger mode, the shutter and frame in
// lines, the line length in clocks.
struct FrameLines {
  bool triggered;
  uint32_t shutter, frame, line;
};

// A model's clocks: StrobeClocks() where its description gives them, else
// its constant kStrobeClocks.
template <class Model>
auto ClocksOf(const Model& m, int) -> decltype(m.StrobeClocks()) {
  return m.StrobeClocks();
}
template <class Model>
Clocks ClocksOf(const Model&, long) {
  return Model::kStrobeClocks;
}

// The two delays as the host sets them (`which` 0 the start's, 1 the
// end's), each derived again from the frame it follows and written to the
// I/O part's delay pair: a service of the sensor or board that keeps them.
class Delays {
 public:
  // The delay stored, then written for the frame `f`.
  HRESULT Set(CUsb& cam, uint8_t which, uint32_t us, const FrameLines& f, const Clocks& c);
  // The stored delay written again for the frame `f`.
  HRESULT Write(CUsb& cam, uint8_t which, const FrameLines& f, const Clocks& c) const;
  // The ticks the stored delay takes in the frame `f`.
  uint32_t TicksOf(uint8_t which, const FrameLines& f, const Clocks& c) const;

 private:
  uint32_t us_[2] = {0, 0};
};

// The delays a model keeps as the host sets them (the I/O part's delay pairs
// reach SetStrobeDelay0/1) and writes as its frame derives them. The model,
// a CUsb, names its clocks (kStrobeClocks or StrobeClocks()) and its frame
// (StrobeFrame()).
template <class Model>
class KeptDelays {
 public:
  HRESULT SetStrobeDelay0(uint32_t us) { return delays_.Set(Self(), 0, us, Self().StrobeFrame(), ClocksOf(Self(), 0)); }
  HRESULT SetStrobeDelay1(uint32_t us) { return delays_.Set(Self(), 1, us, Self().StrobeFrame(), ClocksOf(Self(), 0)); }

 protected:
  uint32_t StrobeDelay0Ticks() { return delays_.TicksOf(0, Self().StrobeFrame(), ClocksOf(Self(), 0)); }
  uint32_t StrobeDelay1Ticks() { return delays_.TicksOf(1, Self().StrobeFrame(), ClocksOf(Self(), 0)); }
  HRESULT WriteStrobeDelay0() { return delays_.Write(Self(), 0, Self().StrobeFrame(), ClocksOf(Self(), 0)); }
  HRESULT WriteStrobeDelay1() { return delays_.Write(Self(), 1, Self().StrobeFrame(), ClocksOf(Self(), 0)); }

 private:
  Model& Self() { return static_cast<Model&>(*this); }

  Delays delays_;
};

}  // namespace vantrel::strobe
