// The masking of vendor-request fields: the library masks value and index of
// some requests with a key derived from the per-session masking word, and the
// device undoes it. Library and simulated device both use this code, so the
// two ends always agree. The strategy (how the key comes from the word) is
// pluggable; the combination with a field is XOR, its own inverse.
#pragma once

#include <cstdint>

namespace vantrel {

struct MaskStrategy {
  uint16_t (*fieldKey)(uint16_t word);  // combined with value and index
  uint8_t (*byteKey)(uint16_t word);    // combined with each data byte of the five-byte AFE write
};

// The strategy in use; starts as DefaultMaskStrategy(). Set it only while no
// device is open (both ends must change together).
const MaskStrategy& ActiveMaskStrategy();
void SetMaskStrategy(const MaskStrategy* strategy);  // null restores the default
const MaskStrategy& DefaultMaskStrategy();

inline uint16_t MaskField(uint16_t field, uint16_t word) {
  return static_cast<uint16_t>(field ^ ActiveMaskStrategy().fieldKey(word));
}
inline uint16_t UnmaskField(uint16_t masked, uint16_t word) { return MaskField(masked, word); }
inline uint8_t MaskByte(uint8_t byte, uint16_t word) {
  return static_cast<uint8_t>(byte ^ ActiveMaskStrategy().byteKey(word));
}

// Requests whose value and index travel masked. Request 0x0D is masked in
// every family except the CCD family (ccdFamily true).
bool IsMaskedRequest(uint8_t request, bool ccdFamily);

}  // namespace vantrel
