// Reading and writing named features of a register map through a port.
//
// Each accessor finds its feature, checks the kind where it has to, converts
// between the caller's value and the register's bytes and makes exactly one
// call of the port. Integral registers are 1, 2, 4 or 8 bytes (the map drops
// any other length), so their bytes live on the stack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gentl/genicam_xml.h"
#include "host/types.h"

namespace vantrel::gentl {

// A port moves `*length` bytes at a register address; on return `*length`
// holds the count moved. Read ports fill the buffer, write ports send it.
using TLPort = std::function<HRESULT(uint64_t address, uint8_t* buffer, uint64_t* length)>;

// The port moved another number of bytes than asked (HRESULT of ERROR_MORE_DATA).
constexpr HRESULT kErrMoreData = static_cast<HRESULT>(0x800700EAu);

// Reads a string register (address and length of a String node): the text up
// to the first zero byte of what arrived. Lengths above kMaxStringRegister are
// refused with E_INVALIDARG before anything is read.
HRESULT TLReadString(const TLPort& read, std::string& text, uint64_t address, uint32_t length);
// Writes "DeviceUserID", zero-padded to its register; a text as long as the
// register goes without a terminator. A null text is empty.
HRESULT TLWriteString(const TLPort& write, const TLXml* map, const char* text);

// Reads an integral register as 32 bits (8-byte registers give their low half).
HRESULT TLReadIntegral(const TLPort& read, const TLXml* map, const char* name, uint32_t* result);
HRESULT TLReadIntegral(const TLPort& read, const TLXml* map, const char* name, int32_t* result, uint32_t offset);

// Writes a value into a node's register at address + offset, in the node's
// length and byte order; the value is widened to 64 bits by its own type.
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint8_t value);
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint16_t value);
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint32_t value);
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint32_t value, uint32_t offset);
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, int32_t value, uint32_t offset);
HRESULT WriteIntegral(const TLPort& write, const TLNode& node, uint64_t value);

// WriteIntegral on the node of that name, of whatever kind.
template <typename... V>
HRESULT TLWriteIntegral(const TLPort& write, const TLXml* map, const char* name, V... value);
HRESULT TLWriteBool(const TLPort& write, const TLXml* map, const char* name, bool on);
HRESULT TLWriteCommand(const TLPort& write, const TLXml* map, const char* name);
// Writes the value of the first entry of exactly that name (case-sensitive).
HRESULT TLWriteEnum(const TLPort& write, const TLXml* map, const char* name, const char* entry);
// A raw block at the node's address (no kind or length test).
HRESULT TLWriteData(const TLPort& write, const TLXml* map, const char* name, const void* data, uint32_t count);
// Returns the count read (non-negative) on success, not S_OK. Counts above
// 0x7FFFFFFF, which the result could not carry, are refused.
HRESULT TLReadData(const TLPort& read, const TLXml* map, const char* name, void* buffer, uint32_t count);

// The node of that name, tracing "notimpl" under `tag` when it is missing.
const TLNode* FindTraced(const TLXml& map, const char* tag, const char* name);

template <typename... V>
HRESULT TLWriteIntegral(const TLPort& write, const TLXml* map, const char* name, V... value) {
  if (!map) return E_UNEXPECTED;
  const TLNode* node = FindTraced(*map, "TLWriteIntegral", name);
  return node ? WriteIntegral(write, *node, value...) : E_NOTIMPL;
}

}  // namespace vantrel::gentl
