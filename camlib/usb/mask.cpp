#include "usb/mask.h"

#include <atomic>

namespace vantrel {
namespace {

uint16_t DefaultFieldKey(uint16_t word) {
  // Spread every bit of the word over the key, so no word leaves a field plain.
  const uint16_t mixed = static_cast<uint16_t>(word * 0x9E37u + 0x79B9u);
  return static_cast<uint16_t>((mixed << 5) | (mixed >> 11));
}

uint8_t DefaultByteKey(uint16_t word) {
  const uint16_t key = DefaultFieldKey(word);
  return static_cast<uint8_t>((key >> 8) ^ key);
}

constexpr MaskStrategy kDefault = {DefaultFieldKey, DefaultByteKey};
std::atomic<const MaskStrategy*> g_active{&kDefault};

}  // namespace

const MaskStrategy& DefaultMaskStrategy() { return kDefault; }
const MaskStrategy& ActiveMaskStrategy() { return *g_active.load(std::memory_order_acquire); }

void SetMaskStrategy(const MaskStrategy* strategy) {
  g_active.store(strategy ? strategy : &kDefault, std::memory_order_release);
}

bool IsMaskedRequest(uint8_t request, bool ccdFamily) {
  switch (request) {
    case 0x08:
    case 0x0A:
    case 0x0B:
    case 0x0E:
    case 0x26:
    case 0x91:
      return true;
    case 0x0D:
      return !ccdFamily;
    default:
      return false;
  }
}

}  // namespace vantrel
