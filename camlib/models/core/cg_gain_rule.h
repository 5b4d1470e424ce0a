// The gain codes of the Sony conversion-gain sensors on the bulk-list and
// board-timed boards, as a closed set a description names: 0.3 dB steps
// either of the gain times a fixed scale (IoCgGainCode), or of the gain
// counted from the conversion gain the sensor is in (1.67 times finer in
// the high one). Pure rules only.
#pragma once

#include <cmath>
#include <cstdint>

namespace vantrel {

enum class CgGainRule : uint8_t {
  kScaled,              // percent x the description's scale
  kFromConversionGain,  // percent / 100, times 1.67 in the high conversion gain
};

// The kFromConversionGain code of `gain` percent; none below unity.
inline uint16_t CgModeGainCode(uint32_t gain, bool highConversionGain) {
  const double g = highConversionGain ? gain * 1.67 : gain;
  const double code = std::log10(g * 0.01) * 66.666666666666667;
  return static_cast<uint16_t>(code <= 0 ? 0 : static_cast<uint32_t>(code));
}

}  // namespace vantrel
