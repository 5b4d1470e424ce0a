// What a board's registers say of a frame's time: how long the frame takes
// (its pace) and how long the sensor exposes in it, as the model programmed
// them. The pacing waits the one; the live chart is lit by the other.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vsim {

// In microseconds: frameUs 0 where the decode does not time the device,
// exposureUs 0 where its registers do not give the exposure.
struct SensorTimes {
  uint64_t frameUs = 0;
  double exposureUs = 0;
};

// The time of `lines` lines of `lineClocks` clocks each at `clockKHz`.
inline double LinesUs(uint64_t lines, uint64_t lineClocks, double clockKHz) {
  return clockKHz > 0 ? static_cast<double>(lines) * static_cast<double>(lineClocks) * 1000 / clockKHz : 0;
}

// A sensor whose frame of `frameLines` an exposure of `exposureLines`
// stretches, its lines of `lineClocks` clocks at `clockKHz` (0: not timed).
inline SensorTimes StretchedFrame(uint64_t frameLines, uint64_t exposureLines, uint64_t lineClocks, uint64_t clockKHz) {
  if (!clockKHz) return {};
  return {std::max(frameLines, exposureLines) * lineClocks * 1000u / clockKHz,
          LinesUs(exposureLines, lineClocks, static_cast<double>(clockKHz))};
}

}  // namespace vsim
