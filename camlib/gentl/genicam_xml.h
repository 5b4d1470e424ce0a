// The register map of a GenICam device description: the features a name
// table accepts, each with its register (address, length, byte order) and the
// static facts the document states (limits, defaults, enumeration entries).
//
// A map is built once from the description text and only read afterwards, so
// it may be shared by any number of threads without a lock. The text comes
// from the device, so its size, element count and nesting are bounded before
// the XML reader sees it, and every register length is checked before any
// accessor sizes a buffer from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/types.h"

namespace vantrel::gentl {

enum class TLNodeKind : uint8_t {
  String = 1,
  Integer = 2,
  Float = 3,
  Command = 4,
  Enumeration = 5,
  Boolean = 6,
};

// Feature name -> the kind the feature must have. Built once when the library
// loads (camera_model.h) and never changed; it outlives every map.
using TLNameTable = std::map<std::string, TLNodeKind>;

// Bounds on a description before it is parsed. Real descriptions stay far
// below them (a few MiB, some 100,000 elements, a nesting of about ten).
constexpr size_t kMaxDescriptionBytes = 16u << 20;
constexpr size_t kMaxDescriptionElements = 1u << 20;  // elements and attributes
constexpr unsigned kMaxDescriptionDepth = 64;
// The longest string register a map keeps: identity texts are tens of bytes.
constexpr uint32_t kMaxStringRegister = 4096;

struct TLIntegerData {
  uint32_t max = 0, min = 0, def = 0, inc = 0, value = 0;
};
struct TLFloatData {
  float max = 0, min = 0, def = 0, value = 0;
};
struct TLEnumData {
  uint32_t value = 0;  // the enumeration element's own "Value"
  uint32_t def = 0;
  std::vector<uint32_t> values;    // entry values, in document order
  std::vector<std::string> names;  // entry names, same order
  size_t count() const { return values.size(); }
};
struct TLBoolData {
  uint8_t on = 1, off = 0, def = 0;
};

// One feature. Only the data of its own kind is meaningful; the rest stays zero.
struct TLNode {
  std::string name;
  TLNodeKind kind = TLNodeKind::Integer;
  uint8_t isUnsigned = 1;     // false only for a "Sign" of "Signed"; kept, not used
  uint32_t littleEndian = 1;  // 1 little-endian, 0 big-endian
  uint64_t address = 0;
  uint32_t length = 0;  // bytes; 0 for Float nodes, which have no register
  TLIntegerData integer;
  TLFloatData real;
  uint32_t commandValue = 0;
  TLEnumData enumeration;
  TLBoolData boolean;
};

class TLXml {
 public:
  // Builds the map of the features `table` accepts; the outcome is status().
  TLXml(const std::string& xml, const TLNameTable& table);
  virtual ~TLXml() = default;
  TLXml(const TLXml&) = delete;
  TLXml& operator=(const TLXml&) = delete;

  HRESULT status() const { return status_; }
  const TLNameTable& table() const { return table_; }
  const std::map<std::string, TLNode>& nodes() const { return nodes_; }

  const TLNode* find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }
  // The name itself when it is in the map, else the first name in map order
  // that contains it (a grabber's "CLPixelFormat" for "PixelFormat"), else none.
  std::optional<std::string> findLike(const std::string& name) const;

 protected:
  HRESULT status_ = E_FAIL;

 private:
  const TLNameTable& table_;
  std::map<std::string, TLNode> nodes_;
};

// The conversions of the description's number texts, exposed for tests.
// Unsigned 32-bit the C way (0x hex, leading 0 octal): no digits 0, too large
// 0xFFFFFFFF, a minus sign wraps around.
uint32_t DescU32(const std::string& text);
// Unsigned 64-bit that throws on no digits or a number out of range.
uint64_t DescU64(const std::string& text);

}  // namespace vantrel::gentl
