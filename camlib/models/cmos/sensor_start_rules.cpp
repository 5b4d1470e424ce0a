/*
 * Polls a sensor until it identifies itself, and turns exposure times and gain percentages into
 * register codes. Apart from the wait, the functions are pure integer or double arithmetic that
 * keep no state, so cameras can call them in any order.
 */
#include "models/cmos/sensor_start_rules.h"

#include <cmath>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "usb/venreq.h"

namespace vantrel {

HRESULT WaitSensorByte(CCmos& cam, const SensorByteWait& wait) {
  const uint32_t start = host::TickCountMs();
  for (uint32_t misses = 0;; ++misses) {
    uint8_t reply[3] = {};
    const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, 0}, reply, 3, nullptr, true);
    if (hr >= 0 && reply[0] == wait.id) return S_OK;
    // Checked after a miss, so at least one read is made even with a timeout of 0. With maxReads 3
    // the third miss fails at once, without a further pause.
    if (host::TickCountMs() - start > wait.timeoutMs || (wait.maxReads != 0 && misses + 1 >= wait.maxReads)) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor",
                static_cast<uint16_t>(hr >= 0 ? reply[0] << 8 | reply[1] : wait.failedRead));
      return kChipIdTimeout;
    }
    // With pausedMisses 3 the first three misses pause, and later reads follow each other directly
    // until a bound is reached.
    if (wait.pausedMisses == 0 || misses < wait.pausedMisses) host::SleepMs(wait.pauseMs);
  }
}

uint16_t HeldLines(uint32_t micros, uint32_t clocksPerUs, uint32_t line) {
  if (line == 0) return 0;
  // The product needs 64 bits: 60 s at 96 clocks is 5.76 billion. Adding half a line rounds, so
  // 10000 us at 36 clocks on a line of 6600 is 54.5 and gives 55, where truncation gives 54.
  const uint64_t lines = (uint64_t{micros} * clocksPerUs + line / 2) / line;
  return static_cast<uint16_t>(lines > 0xFFFF ? 0xFFFF : lines);
}

uint16_t HeldTruncatedLines(uint32_t micros, uint32_t clocksPerUs, uint32_t line) {
  if (line == 0) return 0;
  const double lines = std::trunc(static_cast<double>(micros) * clocksPerUs / line);
  return static_cast<uint16_t>(lines > 65535.0 ? 65535.0 : lines);
}

uint16_t StepBandGainCode(uint32_t percent, uint32_t bands, uint16_t top) {
  const uint32_t b = percent * 105u / 100u;
  for (uint32_t k = 1; k <= bands; ++k) {
    // 200 percent makes b 210, too large for band 1, so band 2 gives 0x2000 + 105 = 0x2069.
    if (b < 127u * k) return static_cast<uint16_t>((k << 12) + b / k);
  }
  return top;
}

uint16_t ColourBandGainCode(uint32_t percent) {
  struct Band {
    uint32_t below;
    uint16_t base;
    uint32_t divisor;
  };
  static constexpr Band kBands[] = {
      {127, 0x1000, 1}, {254, 0x1080, 2}, {508, 0x1180, 4}, {1016, 0x1980, 8}, {2032, 0x2980, 8}};
  const uint32_t b = percent * 105u / 100u;
  for (const Band& band : kBands) {
    // 300 percent makes b 315, which the third band turns into 0x1180 + 78 = 0x11CE.
    if (b < band.below) return static_cast<uint16_t>(band.base + b / band.divisor);
  }
  return 0x0069;
}

uint16_t DoublingBandGainCode(uint32_t percent, const DoublingBands& bands) {
  const uint32_t c = percent * bands.scale / 100u;
  for (uint32_t k = 0; k < bands.bands && k < 4; ++k) {
    // Band 0 starts at 1, so a c of 0 falls through to `other`.
    const uint32_t low = k == 0 ? 1u : 64u << k, high = (128u << k) - 1u;
    if (c >= low && c <= high) return static_cast<uint16_t>(bands.bases[k] + (c >> k));
  }
  return bands.other;
}

DoubledLineCount DoubledLineOf(uint32_t lines, uint32_t line) {
  DoubledLineCount c = {lines, line};
  while (c.lines > 0xFFFF) {
    // 200000 lines of 5000 clocks become 50000 of 20000; an odd count loses its last line when
    // halved.
    c.lines >>= 1;
    c.line <<= 1;
  }
  return c;
}

uint16_t BandedGainCode(uint32_t percent, const GainCodeBand* bands, size_t count, uint16_t beyond) {
  for (size_t i = 0; i < count; ++i) {
    if (percent <= bands[i].top) return bands[i].code;
  }
  return beyond;
}

uint16_t RangedDoublingBandGainCode(uint32_t percent, const DoublingBands& bands, uint32_t least, uint32_t most) {
  const uint32_t c = percent * bands.scale / 100u;
  if (c < least || c > most || bands.bands == 0) return bands.other;
  // The search stops at the last band, so with two bands a c of 600 within `most` gives bases[1] +
  // 300.
  uint32_t k = 0;
  while (k + 1 < bands.bands && k + 1 < 4 && c >= (128u << k)) ++k;
  return static_cast<uint16_t>(bands.bases[k] + (c >> k));
}

}  // namespace vantrel
