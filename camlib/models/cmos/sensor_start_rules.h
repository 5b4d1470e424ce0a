// Rules that the CMOS-board cameras whose sensor holds its own window and
// timing share: the start-up's wait for the sensor to answer its identifier
// in the first byte of its register 0, the exposure in lines of a line
// length held to the sensor's 16-bit register, and the gain codes in steps
// of a growing divisor. Models name their values as data; the bodies are
// written once here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CCmos;

// The wait: register 0 read (the family's read request, three bytes) until
// its first byte is `id`; a pause after the first `pausedMisses` misses (0:
// after every miss); the start fails with 0x8007001F, traced "chipid
// timeout" under "InitSensor" with the last identifier read (`failedRead`
// for a read that failed), once more than `timeoutMs` have passed or after
// the `maxReads`th read that missed (0: no bound on the reads).
struct SensorByteWait {
  uint8_t id;
  uint32_t pausedMisses;
  uint32_t pauseMs;
  uint32_t timeoutMs;
  uint16_t failedRead;
  uint32_t maxReads;
};

// S_OK once the sensor answered, else 0x8007001F.
HRESULT WaitSensorByte(CCmos& cam, const SensorByteWait& wait);

// `micros` in lines of `line` clocks at `clocksPerUs`, rounded to the
// nearest line; 0 for a line of 0. The sensor's line register holds 16 bits:
// a longer exposure is held at 65535 lines, never wrapped to a short one.
uint16_t HeldLines(uint32_t micros, uint32_t clocksPerUs, uint32_t line);
// The same truncated, not rounded: trunc(micros x clocksPerUs / line),
// computed in double precision.
uint16_t HeldTruncatedLines(uint32_t micros, uint32_t clocksPerUs, uint32_t line);

// `lines` of `line` clocks kept to a sensor's 16-bit count: halved, with the
// line doubled, while past 16 bits; the line as the sensors that hold their
// own line length keep it, in 32 bits.
struct DoubledLineCount {
  uint32_t lines, line;
};
DoubledLineCount DoubledLineOf(uint32_t lines, uint32_t line);

// A gain in percent as the sensor's code of b = percent x 105 / 100: band k
// (1 to `bands`) holds b below 127 k as (k << 12) + b / k; past the last
// band, `top`.
uint16_t StepBandGainCode(uint32_t percent, uint32_t bands, uint16_t top);

// A gain in percent as the sensor's colour code of b = percent x 105 / 100:
// 0x1000 + b below 127, 0x1080 + b / 2 below 254, 0x1180 + b / 4 below 508,
// 0x1980 + b / 8 below 1016, 0x2980 + b / 8 below 2032, else 0x0069.
uint16_t ColourBandGainCode(uint32_t percent);

// A gain in percent as the code of c = percent x `scale` / 100 in bands
// whose divisor doubles: c from 1 to 127 as bases[0] + c, to 255 as
// bases[1] + c / 2, to 511 as bases[2] + c / 4, to 1023 as bases[3] + c / 8
// (the first `bands` of them); any other c gives `other`.
struct DoublingBands {
  uint32_t scale;
  uint16_t bases[4];
  uint32_t bands;
  uint16_t other;
};
uint16_t DoublingBandGainCode(uint32_t percent, const DoublingBands& bands);

// A gain in percent as the code of the first of `count` bands whose top it
// does not pass (bands in rising order of their tops); past the last band,
// `beyond`.
struct GainCodeBand {
  uint16_t top, code;
};
uint16_t BandedGainCode(uint32_t percent, const GainCodeBand* bands, size_t count, uint16_t beyond);
template <size_t N>
uint16_t BandedGainCode(uint32_t percent, const GainCodeBand (&bands)[N], uint16_t beyond) {
  return BandedGainCode(percent, bands, N, beyond);
}

// A gain in percent as DoublingBandGainCode's code of c = percent x
// `bands.scale` / 100 for c from `least` to `most` only, the last band
// reaching on to `most`; any other c gives `bands.other`.
uint16_t RangedDoublingBandGainCode(uint32_t percent, const DoublingBands& bands, uint32_t least, uint32_t most);

}  // namespace vantrel
