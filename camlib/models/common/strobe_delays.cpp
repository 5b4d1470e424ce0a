/*
 * Turns the two strobe delays, kept in microseconds, into I/O ticks for the frame at hand and
 * sends them as register pairs; because the stored microseconds stay untouched, a later Write can
 * derive new ticks from another frame.
 */
#include "models/common/strobe_delays.h"

#include <cmath>

namespace vantrel::strobe {

uint32_t Ticks(double us, double ioMHz) {
  // The limits are tested before the cast, since converting a double outside 32 bits to an
  // unsigned integer is undefined.
  const double t = std::trunc(us * ioMHz);
  return t >= 4294967295.0 ? 0xFFFFFFFFu : t <= 0 ? 0 : static_cast<uint32_t>(t);
}

uint32_t StartDelayTicks(bool triggered, uint32_t us, uint32_t shutter, uint32_t line, const Clocks& c) {
  if (triggered) return Ticks(us, c.ioMHz);
  // With a shutter of 996, a line of 1000 and 100 MHz the start is 10000 us: a delay of 500 yields
  // the ticks of 9500 us, one of 10000 or more yields 1.
  const auto start = static_cast<uint32_t>(std::trunc((shutter + 4.0) * line / c.lineMHz));
  return us < start ? Ticks(start - us, c.ioMHz) : 1;
}

uint32_t EndDelayUs(bool triggered, uint32_t us, uint32_t frame, uint32_t line, const Clocks& c) {
  if (triggered) return us;
  const auto frameUs = static_cast<uint32_t>(std::trunc(double(uint64_t{line} * frame) / c.lineMHz));
  // A frame that truncates to 0 us gives 0, as subtracting one would wrap.
  return us < frameUs ? us : (frameUs ? frameUs - 1 : 0);
}

HRESULT WritePair(CUsb& cam, uint16_t high, uint32_t ticks) {
  const HRESULT hr = cam.bWriteReg(high, static_cast<uint16_t>(ticks >> 16));
  return hr < 0 ? hr : cam.bWriteReg(static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF));
}

HRESULT Delays::Set(CUsb& cam, uint8_t which, uint32_t us, const FrameLines& f, const Clocks& c) {
  // Stored before the write, so the new delay is kept even when the write fails.
  us_[which ? 1 : 0] = us;
  return Write(cam, which, f, c);
}

HRESULT Delays::Write(CUsb& cam, uint8_t which, const FrameLines& f, const Clocks& c) const {
  return WritePair(cam, which ? 0xEC20 : 0xEC1C, TicksOf(which, f, c));
}

uint32_t Delays::TicksOf(uint8_t which, const FrameLines& f, const Clocks& c) const {
  if (!which) return StartDelayTicks(f.triggered, us_[0], f.shutter, f.line, c);
  return Ticks(EndDelayUs(f.triggered, us_[1], f.frame, f.line, c), c.ioMHz);
}

}  // namespace vantrel::strobe
