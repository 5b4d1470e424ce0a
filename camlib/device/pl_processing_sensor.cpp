// PlBase: sensor modes that go to the device — denoise, HDR K/B and
// threshold, global reset, overclock, bit range, CDS, lane and voltage bias —
// and the sensor temperature. Each value is kept and stored first, so a value
// set while the device is closed (S_FALSE) reaches it at the next start.
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

// A one-byte sensor setting: trace tag, store key and the field it keeps.
struct ByteSetting {
  const char* tag;
  const char* key;
  uint8_t PlBase::*field;
};

constexpr ByteSetting kDenoise = {"SetDenoise", "Denoise", &PlBase::denoise};
constexpr ByteSetting kOverclock = {"SetOverclock", "Overclock", &PlBase::overclock};
constexpr ByteSetting kBitRange = {"SetBitRange", "BitRange", &PlBase::bitRange};
constexpr ByteSetting kCds = {"SetCDS", "CDS", &PlBase::cds};

bool Live(const PlBase& pl) { return pl.opened && pl.device; }

template <class Send>
HRESULT SendIfOpen(const PlBase& pl, Send&& send) {
  return Live(pl) ? send() : S_FALSE;
}

template <class Send>
HRESULT KeepByte(PlBase& pl, const ByteSetting& s, uint32_t value, Send&& send) {
  const uint8_t v = static_cast<uint8_t>(value);
  LOG_DEBUG("%s: %hhu", s.tag, v);
  pl.*s.field = v;
  if (pl.cfg && pl.cfg->active()) pl.cfg->PutByte(s.key, v);
  return SendIfOpen(pl, send);
}

// Entries beyond the list's storage are not lanes.
uint16_t UsableLanes(const ByteList& list) { return list.count < 8 ? list.count : 8; }

constexpr uint32_t kLaneCountSelector = 0xFF000000u;
constexpr uint32_t kLaneValueSelector = 0xFE000000u;

}  // namespace

HRESULT PlBase::SetDenoise(uint32_t level) {
  LOG_DEBUG("%s: %hhu", "SetDenoise", static_cast<uint8_t>(level));
  if (static_cast<uint8_t>(level) == denoise) return S_FALSE;
  return KeepByte(*this, kDenoise, level, [&] { return PlbSetDenoise(level); });
}

HRESULT PlBase::PlbSetDenoise(uint32_t level) {
  const uint8_t v = static_cast<uint8_t>(level);
  LOG_DEBUG("%s: %hhu", "PlbSetDenoise", v);
  return SendIfOpen(*this, [&] { return device->SetDenoise(v); });
}

HRESULT PlBase::PlbSetHdrKb(uint16_t k, uint16_t b) {
  LOG_DEBUG("%s: %hu, %hu", "PlbSetHdrKb", k, b);
  hdrK = k, hdrB = b;
  if (Store()) {
    cfg->PutUShort("HdrK", k);
    cfg->PutUShort("HdrB", b);
  }
  return SendIfOpen(*this, [&] { return device->SetHdrKb(k, b); });
}

HRESULT PlBase::PlbSetHdrThreshold(uint16_t threshold) {
  LOG_DEBUG("%s: %hu", "PlbSetHdrThreshold", threshold);
  if (Store()) cfg->PutUShort("HdrThreshold", threshold);
  hdrThreshold = threshold;
  return SendIfOpen(*this, [&] { return device->SetHdrThreshold(threshold); });
}

void PlBase::SetDefHdr(uint16_t k, uint16_t b, uint16_t threshold) {
  LOG_DEBUG("%s: %hu, %hu, %hu", "SetDefHdr", k, b, threshold);
  hdrK = hdrKDefault = k;
  hdrB = hdrBDefault = b;
  hdrThreshold = hdrThresholdDefault = threshold;
}

HRESULT PlBase::SetGlobalReset(int32_t on) {
  LOG_DEBUG("%s: %d", "SetGlobalReset", on);
  const uint8_t v = on ? 1 : 0;
  if (v == globalReset) {
    LOG_DEBUG("%s: sfalse, %u", "SetGlobalReset", uint32_t{v});
    return S_FALSE;
  }
  globalReset = v;
  if (Store()) cfg->PutInt("GlobalResetMode", v);
  return SendIfOpen(*this, [&] { return device->SetGlobalReset(v); });
}

HRESULT PlBase::SetOverclock(uint32_t value) {
  return KeepByte(*this, kOverclock, value, [&] { return device->SetOverClock(overclock); });
}

HRESULT PlBase::SetBitRange(uint32_t value) {
  return KeepByte(*this, kBitRange, value, [&] { return device->SetBitRange(bitRange); });
}

HRESULT PlBase::SetCDS(uint32_t value) {
  return KeepByte(*this, kCds, value, [&] { return device->SetCDS(cds); });
}

HRESULT PlBase::GetLaneValue(int32_t* value) {
  const ByteList lanes = device ? device->GetLaneList() : ByteList{};
  const uint16_t count = UsableLanes(lanes);
  if (count == 0) return E_NOTIMPL;
  if (!value) return E_POINTER;
  const uint32_t selector = static_cast<uint32_t>(*value);
  if (selector >= kLaneCountSelector) {
    *value = count;
  } else if ((selector & 0xFF000000u) == kLaneValueSelector) {
    const uint32_t n = selector & 0xFF;
    if (n >= count) return E_NOTIMPL;
    *value = lanes.value[n];
  } else {
    *value = lane;
  }
  return S_OK;
}

// The store keeps the index into the device's list, not the lane value.
HRESULT PlBase::SetLane(int32_t index) {
  LOG_DEBUG("%s: %d", "SetLane", index);
  const ByteList lanes = device ? device->GetLaneList() : ByteList{};
  const uint16_t count = UsableLanes(lanes);
  if (count == 0) return E_NOTIMPL;
  if (index < 0 || index >= count) return E_INVALIDARG;
  lane = static_cast<uint8_t>(index);
  if (Store()) cfg->PutByte("Lane", lane);
  return SendIfOpen(*this, [&] { return device->SetLane(lanes.value[lane]); });
}

HRESULT PlBase::SetVoltageBias(uint32_t value) {
  LOG_DEBUG("%s: %d", "SetVoltageBias", static_cast<int32_t>(value));
  voltageBias = static_cast<uint16_t>(value);
  if (Store()) cfg->PutUShort("VoltageBias", voltageBias);
  return SendIfOpen(*this, [&] { return device->SetVoltageBias(voltageBias); });
}

HRESULT PlBase::GetTemperature(int16_t* temperature) {
  if (!device || !device->IsOpened()) return S_FALSE;
  if (!temperature) return E_POINTER;
  return device->GetTemperature(temperature);
}

}  // namespace vantrel
