#include "accessory/filter_wheel.h"

#include <cstring>

#include "base/trace.h"

namespace vantrel {
namespace {

enum : uint16_t { kReset = 1, kTarget = 2, kDirection = 3, kSlotCount = 4, kSetUp = 6 };
constexpr uint32_t kSetUpValue = 0x105;
constexpr uint8_t kValidReading = 8;
constexpr uint8_t kNoSlot = 0xFF;

bool KnownCount(int32_t n) { return n == 5 || n == 7 || n == 8; }

}  // namespace

HRESULT FilterWheel::Open(const uint8_t* config, size_t length, uint32_t version) {
  int32_t stored = 0;
  if (config && length >= sizeof stored && version >= kConfigVersion) {
    std::memcpy(&stored, config, sizeof stored);
    if (KnownCount(stored)) {
      loaded_ = true;
      LOG_DEBUG("%s: %d", "SetSlot", stored);
      slots_ = stored;
      current_ = 0;
      port_.WriteFpga(kSlotCount, static_cast<uint32_t>(stored));
    }
  }
  const HRESULT hr = port_.WriteFpga(kSetUp, kSetUpValue);
  if (hr < 0) return hr;
  return Reset();
}

HRESULT FilterWheel::Reset() {
  LOG_DEBUG("%s", "ResetFilter");
  current_ = 0;
  port_.WriteFpga(kReset, 1);
  return port_.WriteFpga(kReset, 1);
}

HRESULT FilterWheel::SetPosition(int32_t value) {
  if (value == -1) return Reset();
  const auto slot = static_cast<uint8_t>(value & 0xFF);
  const auto direction = static_cast<uint8_t>((value >> 8) & 1);
  LOG_DEBUG("%s: slot = %hhu, dir = %hhu", "SetPosition", slot, direction);
  if (slot >= slots_) return E_INVALIDARG;
  if (slot == current_) return S_FALSE;
  HRESULT hr = port_.WriteFpga(kDirection, direction);
  if (hr >= 0) hr = port_.WriteFpga(kTarget, slot);
  if (hr < 0) return hr;
  current_ = slot;
  return S_OK;
}

HRESULT FilterWheel::GetPosition(int32_t* slot) {
  if (!slot) return E_POINTER;
  uint8_t b[4] = {};
  const HRESULT hr = port_.ReadFpgaBytes(kReset, b);
  if (hr < 0) return hr;
  if (!port_.Legacy() && b[2] != kValidReading) {
    LOG_ERROR("%s: err, 0x%02hhx", "bReadFPGA", b[0]);
    return E_FAIL;
  }
  if (b[0] == kNoSlot && b[1] == kNoSlot)
    *slot = -1;
  else
    *slot = b[0] == current_ ? current_ : -1;
  return S_OK;
}

HRESULT FilterWheel::SetSlot(int32_t count, std::vector<uint8_t>* store) {
  LOG_DEBUG("%s: %d", "SetSlot", count);
  slots_ = count;
  current_ = 0;
  if (store) {
    store->resize(sizeof count);
    std::memcpy(store->data(), &count, sizeof count);
  }
  return port_.WriteFpga(kSlotCount, static_cast<uint16_t>(count));
}

}  // namespace vantrel
