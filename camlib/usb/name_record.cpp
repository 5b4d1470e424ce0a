#include "usb/name_record.h"

#include <cstring>

namespace vantrel::namerec {
namespace {

constexpr char kMagic[] = "$NAMEV1$";
constexpr size_t kMagicBytes = 8;
static_assert(sizeof(kMagic) == kMagicBytes + 1 && kMagicBytes + kNameBytes == kRecordBytes, "record layout");

}  // namespace

HRESULT Build(const char* name, uint8_t out[kRecordBytes]) {
  if (!name) return E_INVALIDARG;
  const size_t length = strnlen(name, kNameBytes);
  if (length > kMaxNameChars) return E_INVALIDARG;
  std::memset(out, 0, kRecordBytes);
  std::memcpy(out, kMagic, kMagicBytes);
  std::memcpy(out + kMagicBytes, name, length);
  return 0;
}

HRESULT Parse(const uint8_t* bytes, size_t size, char out[kNameBytes]) {
  if (!bytes || size < kRecordBytes) return E_NOTIMPL;
  if (std::memcmp(bytes, kMagic, kMagicBytes) != 0) return E_UNEXPECTED;
  const uint8_t* name = bytes + kMagicBytes;
  // An empty name still answers S_FALSE, but leaves a terminated empty
  // text: a host that prints the buffer would read whatever it held.
  if (name[0] == 0) {
    out[0] = 0;
    return 1;
  }
  // A record written by someone else may fill all 64 bytes: the copy keeps
  // the last byte for the terminator.
  std::memcpy(out, name, kMaxNameChars);
  out[kMaxNameChars] = 0;
  return 0;
}

}  // namespace vantrel::namerec
