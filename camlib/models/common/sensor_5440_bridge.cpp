/*
 * Packs a shutter with its frame length, or a gain percent, into register values and sends them
 * over USB, keeping nothing between calls.
 */
#include "models/common/sensor_5440_bridge.h"

#include <iterator>

#include "models/common/sensor_5440.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor5440 {

// Shutter bits above the low 16 are dropped; the frame length keeps all 32.
HRESULT WriteBridgedExposure(CUsb& cam, uint32_t shutter, uint32_t frame) {
  const RegRow low = Page(0, kShutterLow, static_cast<uint8_t>(shutter & 0xFF));
  const RegRow high = Page(0, kShutterHigh, static_cast<uint8_t>((shutter >> 8) & 0xFF));
  const uint16_t table[] = {low.reg,
                            low.value,
                            high.reg,
                            high.value,
                            sonyreg::kFrameLengthHigh,
                            static_cast<uint16_t>(frame >> 16),
                            sonyreg::kFrameLengthLow,
                            static_cast<uint16_t>(frame & 0xFFFF)};
  // The count is of 16-bit words, register and value alternating, so four writes pass 8.
  return cam.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
}

HRESULT WriteBridgedGain(CUsb& cam, uint16_t gain) {
  // Eleven bits are split 8 and 3: a code of 0x5A3 goes out as 0xA3, then 0x05.
  const uint16_t code = ReciprocalGainCode(gain) & 0x7FF;
  const RegRow low = Page(0, kGainLow, static_cast<uint8_t>(code & 0xFF));
  const RegRow high = Page(0, kGainHigh, static_cast<uint8_t>((code >> 8) & 0x07));
  cam.bWriteReg(low.reg, low.value);
  return cam.bWriteReg(high.reg, high.value);
}

}  // namespace vantrel::sensor5440
