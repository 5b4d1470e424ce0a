// Typed accessors of the per-camera store. Values are decimal text in the
// tree; with the registry kind a key missing from the tree is read once from
// the registry key (a REG_DWORD of 4 bytes) and then served from the tree.
#include <algorithm>
#include <cstdio>
#include <exception>

#include <boost/property_tree/ptree.hpp>

#include "base/hexblob.h"
#include "base/implcfg.h"
#include "base/implcfg_text.h"
#include "host/registry.h"

namespace vantrel {
namespace {

template <typename T>
T Clamp(T value, T min, T max) {
  return std::max(min, std::min(max, value));
}

auto Range(uint32_t min, uint32_t max) {
  return [=](uint32_t v) { return Clamp(v, min, max); };
}
auto SignedRange(int32_t min, int32_t max) {
  return [=](int32_t v) { return Clamp(v, min, max); };
}
constexpr auto kAny = [](auto v) { return v; };

constexpr int32_t kRectMax = 10000000;

std::string PreciseKey(uint32_t resolution, uint8_t pixelFormat) {
  char key[32];
  std::snprintf(key, sizeof key, "Precise%hhu%u", pixelFormat, resolution);
  return key;
}

}  // namespace

const std::string* Implcfg::Text(const char* key) const {
  if (!tree_ || !key) return nullptr;
  const auto it = tree_->find(key);
  return it == tree_->not_found() ? nullptr : &it->second.data();
}

void Implcfg::PutText(const char* key, std::string text) {
  if (!tree_ || !key) return;
  try {
    const auto it = tree_->find(key);
    if (it != tree_->not_found())
      it->second.put_value(text);
    else
      tree_->push_back({key, boost::property_tree::ptree(text)});
  } catch (const std::exception&) {
    // Out of memory: the value is not remembered, as with no store.
  }
}

bool Implcfg::ReadRegDword(const char* key, DWORD* value) const {
  if (!regKey_) return false;
  DWORD type = 0, size = sizeof(DWORD);
  return regKey_->QueryValue(key, &type, value, &size) == ERROR_SUCCESS && type == REG_DWORD && size == sizeof(DWORD);
}

template <typename Wide, typename Fit>
bool Implcfg::Read(const char* key, Wide* out, Fit fit, DWORD cut) {
  if (!tree_ || !key) return false;
  try {
    Wide value;
    if (const std::string* text = Text(key); text && TextToNumber(*text, &value)) {
      *out = fit(value);
      return true;
    }
    DWORD dword = 0;
    if (!ReadRegDword(key, &dword)) return false;
    *out = fit(static_cast<Wide>(dword & cut));
    PutText(key, std::to_string(*out));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

template <typename Wide, typename Fit>
Wide Implcfg::ReadOr(const char* key, Wide def, Fit fit, DWORD cut) {
  Wide v;
  return Read<Wide>(key, &v, fit, cut) ? v : def;
}

uint32_t Implcfg::GetUInt(const char* key, uint32_t def) { return ReadOr<uint32_t>(key, def, kAny); }

uint32_t Implcfg::GetULong(const char* key, uint32_t def, uint32_t min, uint32_t max) {
  return ReadOr<uint32_t>(key, def, Range(min, max));
}

uint32_t Implcfg::GetUIntRange(const char* key, uint32_t def, uint32_t min, uint32_t max) {
  return GetULong(key, def, min, max);
}

int32_t Implcfg::GetInt(const char* key, int32_t def) { return ReadOr<int32_t>(key, def, kAny); }

int32_t Implcfg::GetIntRange(const char* key, int32_t def, int32_t min, int32_t max) {
  return ReadOr<int32_t>(key, def, SignedRange(min, max));
}

// The narrow types are read wide, so a stored 300 clamps to a byte's range
// instead of wrapping; a registry DWORD is cut to the type's width first.
uint16_t Implcfg::GetUShort(const char* key, uint16_t def, uint16_t min, uint16_t max) {
  return static_cast<uint16_t>(ReadOr<uint32_t>(key, def, Range(min, max), 0xFFFF));
}

uint8_t Implcfg::GetByte(const char* key, uint8_t def, uint8_t min, uint8_t max) {
  return static_cast<uint8_t>(ReadOr<uint32_t>(key, def, Range(min, max), 0xFF));
}

uint8_t Implcfg::GetByteOpt(const char* key) { return GetByte(key, 0, 0, 0xFF); }

int32_t Implcfg::GetRectPart(const char* key, int32_t def) {
  return ReadOr<int32_t>(key, def, SignedRange(0, kRectMax));
}

uint16_t Implcfg::GetPseudoEnable() {
  int32_t v;
  if (!Read<int32_t>("PseudoEnable", &v, SignedRange(-1, 26))) return 0;
  return static_cast<uint16_t>(static_cast<int16_t>(v));
}

bool Implcfg::GetUIntIfInRange(const char* key, uint32_t* out, uint32_t min, uint32_t max) {
  uint32_t v;
  if (!out || !Read<uint32_t>(key, &v, kAny) || v < min || v > max) return false;
  *out = v;
  return true;
}

bool Implcfg::GetAeMaxGain(uint16_t* out) {
  uint32_t v;
  if (!out || !Read<uint32_t>("AeMaxGain", &v, kAny, 0xFFFF) || v < 100 || v > 5000) return false;
  *out = static_cast<uint16_t>(v);
  return true;
}

void Implcfg::GetPrecise(uint32_t* value, uint32_t resolution, uint8_t pixelFormat) {
  if (value) *value = GetUInt(PreciseKey(resolution, pixelFormat).c_str(), *value);
}

void Implcfg::PutUInt(const char* key, uint32_t value) { PutText(key, std::to_string(value)); }
void Implcfg::PutInt(const char* key, int32_t value) { PutText(key, std::to_string(value)); }
void Implcfg::PutUShort(const char* key, uint16_t value) { PutText(key, std::to_string(value)); }
void Implcfg::PutByte(const char* key, uint8_t value) { PutText(key, std::to_string(unsigned{value})); }

void Implcfg::PutPrecise(uint32_t value, uint32_t resolution, uint8_t pixelFormat) {
  PutUInt(PreciseKey(resolution, pixelFormat).c_str(), value);
}

void Implcfg::PutLevelRange(uint16_t mode, const uint16_t* low, const uint16_t* high) {
  PutUShort("LevelRange", mode);
  if (!low || !high) return;
  const auto pack = [](const uint16_t* levels) {
    uint32_t packed = 0;
    for (int i = 3; i >= 0; --i) packed = packed << 8 | (levels[i] & 0xFF);
    return static_cast<int32_t>(packed);
  };
  PutInt("LevelRangeLow", pack(low));
  PutInt("LevelRangeHigh", pack(high));
}

std::vector<uint8_t> Implcfg::GetBlob(const char* key) {
  try {
    if (const std::string* text = Text(key)) return DecodeHexBlob(*text);
    if (!regKey_ || !key) return {};
    DWORD size = 0;
    if (regKey_->QueryValue(key, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
    std::vector<uint8_t> bytes(size);
    if (regKey_->QueryValue(key, nullptr, bytes.data(), &size) != ERROR_SUCCESS) return {};
    bytes.resize(std::min<size_t>(size, bytes.size()));
    PutText(key, EncodeHexBlob(bytes.data(), bytes.size()));
    return bytes;
  } catch (const std::exception&) {
    return {};
  }
}

void Implcfg::PutBlob(const char* key, const void* bytes, size_t length) {
  if (!bytes && length) return;
  try {
    PutText(key, EncodeHexBlob(static_cast<const uint8_t*>(bytes), length));
  } catch (const std::exception&) {
  }
}

}  // namespace vantrel
