// Feature accessors on a register map (see genicam_access.h).
#include "gentl/genicam_access.h"

#include <cstring>

#include "base/trace.h"

namespace vantrel::gentl {

namespace {

using ull = unsigned long long;

bool IntegralWidth(uint32_t length) { return length == 1 || length == 2 || length == 4 || length == 8; }

void Encode(uint64_t value, uint32_t width, bool littleEndian, uint8_t* out) {
  for (uint32_t i = 0; i < width; ++i) {
    const uint8_t byte = static_cast<uint8_t>(value >> (8 * i));
    out[littleEndian ? i : width - 1 - i] = byte;
  }
}

uint64_t Decode(const uint8_t* in, uint32_t width, bool littleEndian) {
  uint64_t v = 0;
  for (uint32_t i = 0; i < width; ++i) v |= uint64_t{in[littleEndian ? i : width - 1 - i]} << (8 * i);
  return v;
}

HRESULT WriteWidened(const TLPort& write, const TLNode& node, uint64_t value, uint32_t offset) {
  static constexpr const char* kTag = "WriteIntegral";
  const uint32_t width = node.length;
  if (!IntegralWidth(width)) return E_INVALIDARG;
  uint8_t bytes[8];
  Encode(value, width, node.littleEndian == 1, bytes);
  const uint64_t address = node.address + offset;
  uint64_t moved = width;
  const HRESULT hr = write(address, bytes, &moved);
  const char* name = node.name.c_str();
  if (hr < 0) {
    LOG_DEBUG("%s: %s, hr = 0x%08x, val = %llu, addr = 0x%llx", kTag, name, static_cast<unsigned>(hr),
              static_cast<ull>(value), static_cast<ull>(address));
    return hr;
  }
  if (moved == width) {
    LOG_DEBUG("%s: %s, ok, val = %llu, addr = 0x%llx", kTag, name, static_cast<ull>(value), static_cast<ull>(address));
    return S_OK;
  }
  LOG_DEBUG("%s: %s, outlen = %u, inlen = %u, val = %llu, addr = 0x%llx", kTag, name, static_cast<unsigned>(moved),
            width, static_cast<ull>(value), static_cast<ull>(address));
  return kErrMoreData;
}

// The node of that name when it has kind k; traces "notimpl" or "invalidarg".
const TLNode* FindKind(const TLXml& map, const char* tag, const char* name, TLNodeKind k, HRESULT& hr) {
  const TLNode* node = FindTraced(map, tag, name);
  if (!node) {
    hr = E_NOTIMPL;
    return nullptr;
  }
  if (node->kind != k) {
    LOG_DEBUG("%s: invalidarg, %s", tag, name);
    hr = E_INVALIDARG;
    return nullptr;
  }
  return node;
}

}  // namespace

const TLNode* FindTraced(const TLXml& map, const char* tag, const char* name) {
  const TLNode* node = map.find(name ? name : "");
  if (!node) LOG_DEBUG("%s: notimpl, %s", tag, name ? name : "");
  return node;
}

HRESULT TLReadString(const TLPort& read, std::string& text, uint64_t address, uint32_t length) {
  if (length > kMaxStringRegister) return E_INVALIDARG;
  text.assign(length, '\0');
  uint64_t moved = length;
  const HRESULT hr = read(address, reinterpret_cast<uint8_t*>(text.data()), &moved);
  if (hr < 0) {
    LOG_DEBUG("%s: addr = 0x%llx, hr = 0x%08x", "TLReadString", static_cast<ull>(address), static_cast<unsigned>(hr));
    return hr;
  }
  if (moved < length) text.resize(moved);
  text.resize(std::strlen(text.c_str()));
  return S_OK;
}

HRESULT TLWriteString(const TLPort& write, const TLXml* map, const char* text) {
  static constexpr const char* kTag = "TLWriteString";
  static constexpr const char* kName = "DeviceUserID";
  if (!map) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  const TLNode* node = FindKind(*map, kTag, kName, TLNodeKind::String, hr);
  if (!node) return hr;
  const size_t size = text ? std::strlen(text) : 0;
  if (size > node->length) {
    LOG_DEBUG("%s: too long, %s", kTag, kName);
    return E_INVALIDARG;
  }
  uint8_t buffer[kMaxStringRegister + 1] = {};
  // The buffer is zeroed and one byte longer than any register's text.
  if (size) std::memcpy(buffer, text, size);  // NOLINT(bugprone-not-null-terminated-result)
  uint64_t moved = node->length;
  hr = write(node->address, buffer, &moved);
  if (hr < 0) {
    LOG_DEBUG("%s: %s, hr = 0x%08x", kTag, kName, static_cast<unsigned>(hr));
    return E_INVALIDARG;
  }
  if (moved != node->length) {
    LOG_DEBUG("%s: %s, outlen = %u", kTag, kName, static_cast<unsigned>(moved));
    return kErrMoreData;
  }
  return S_OK;
}

namespace {

HRESULT ReadIntegral(const TLPort& read, const TLXml* map, const char* name, uint32_t& result, uint32_t offset) {
  static constexpr const char* kTag = "TLReadIntegral";
  if (!map) return E_UNEXPECTED;
  const TLNode* node = map->find(name ? name : "");
  if (!node) return E_NOTIMPL;
  const uint32_t width = node->length;
  if (!IntegralWidth(width)) return E_INVALIDARG;
  uint8_t bytes[8] = {};
  uint64_t moved = width;
  const HRESULT hr = read(node->address + offset, bytes, &moved);
  if (hr < 0) {
    LOG_DEBUG("%s: %s, hr = 0x%08x", kTag, name, static_cast<unsigned>(hr));
    return hr;
  }
  if (moved != width) {
    LOG_DEBUG("%s: %s, outlen = %u, length = %u", kTag, name, static_cast<unsigned>(moved), width);
    return kErrMoreData;
  }
  result = static_cast<uint32_t>(Decode(bytes, width, node->littleEndian == 1));
  return S_OK;
}

}  // namespace

HRESULT TLReadIntegral(const TLPort& read, const TLXml* map, const char* name, uint32_t* result) {
  uint32_t v = 0;
  const HRESULT hr = ReadIntegral(read, map, name, v, 0);
  if (hr >= 0 && result) *result = v;
  return hr;
}

HRESULT TLReadIntegral(const TLPort& read, const TLXml* map, const char* name, int32_t* result, uint32_t offset) {
  uint32_t v = 0;
  const HRESULT hr = ReadIntegral(read, map, name, v, offset);
  if (hr >= 0 && result) *result = static_cast<int32_t>(v);
  return hr;
}

HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint8_t value) {
  return WriteWidened(write, node, value, 0);
}
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint16_t value) {
  return WriteWidened(write, node, value, 0);
}
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint32_t value) {
  return WriteWidened(write, node, value, 0);
}
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint32_t value, uint32_t offset) {
  return WriteWidened(write, node, value, offset);
}
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, int32_t value, uint32_t offset) {
  return WriteWidened(write, node, static_cast<uint64_t>(static_cast<int64_t>(value)), offset);
}
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint64_t value) {
  return WriteWidened(write, node, value, 0);
}

HRESULT TLWriteBool(const TLPort& write, const TLXml* map, const char* name, bool on) {
  if (!map) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  const TLNode* node = FindKind(*map, "TLWriteBool", name, TLNodeKind::Boolean, hr);
  return node ? WriteIntegral(write, *node, on ? node->boolean.on : node->boolean.off) : hr;
}

HRESULT TLWriteCommand(const TLPort& write, const TLXml* map, const char* name) {
  if (!map) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  const TLNode* node = FindKind(*map, "TLWriteCommand", name, TLNodeKind::Command, hr);
  return node ? WriteIntegral(write, *node, node->commandValue) : hr;
}

HRESULT TLWriteEnum(const TLPort& write, const TLXml* map, const char* name, const char* entry) {
  static constexpr const char* kTag = "TLWriteEnum";
  if (!map) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  const TLNode* node = FindKind(*map, kTag, name, TLNodeKind::Enumeration, hr);
  if (!node) return hr;
  const TLEnumData& e = node->enumeration;
  for (size_t i = 0; entry && i < e.count(); ++i)
    if (e.names[i] == entry) return WriteIntegral(write, *node, e.values[i]);
  LOG_DEBUG("%s: invalidarg, %s", kTag, name);
  return E_INVALIDARG;
}

HRESULT TLWriteData(const TLPort& write, const TLXml* map, const char* name, const void* data, uint32_t count) {
  static constexpr const char* kTag = "TLWriteData";
  if (!map) return E_UNEXPECTED;
  const TLNode* node = map->find(name ? name : "");
  if (!node) return E_NOTIMPL;
  uint64_t moved = count;
  // The port only reads from a write buffer.
  const HRESULT hr = write(node->address, static_cast<uint8_t*>(const_cast<void*>(data)), &moved);
  const ull address = node->address;
  if (hr < 0) {
    LOG_DEBUG("%s: %s, hr = 0x%08x, length = %u, addr = 0x%llx", kTag, name, static_cast<unsigned>(hr), count, address);
    return hr;
  }
  if (moved == count) {
    LOG_DEBUG("%s: %s, ok, length = %u, addr = 0x%llx", kTag, name, count, address);
    return S_OK;
  }
  LOG_DEBUG("%s: %s, outlen = %u, length = %u, addr = 0x%llx", kTag, name, static_cast<unsigned>(moved), count,
            address);
  return kErrMoreData;
}

HRESULT TLReadData(const TLPort& read, const TLXml* map, const char* name, void* buffer, uint32_t count) {
  if (!map) return E_UNEXPECTED;
  const TLNode* node = map->find(name ? name : "");
  if (!node) return E_NOTIMPL;
  if (count > 0x7FFFFFFFu) return E_INVALIDARG;
  uint64_t moved = count;
  const HRESULT hr = read(node->address, static_cast<uint8_t*>(buffer), &moved);
  if (hr < 0) {
    LOG_DEBUG("%s: %s, hr = 0x%08x", "TLReadData", name, static_cast<unsigned>(hr));
    return hr;
  }
  // A port that claims more than the buffer holds has overrun it.
  if (moved > count) return kErrMoreData;
  return static_cast<HRESULT>(moved);
}

}  // namespace vantrel::gentl
