// Device memory records as the device hands them back, from an untrusted
// device: the name record and the AD-offset record. Any bytes parse to a
// result without reading past what arrived; a name always ends inside its
// 64 bytes; whatever parses builds back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "device/adoffset_record.h"
#include "usb/name_record.h"

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char name[namerec::kNameBytes];
  std::memset(name, 0x55, sizeof name);
  if (namerec::Parse(data, size, name) == 0) {
    if (std::memchr(name, 0, sizeof name) == nullptr) std::abort();
    uint8_t again[namerec::kRecordBytes];
    if (namerec::Build(name, again) != 0 || std::memcmp(again, data, 8 + std::strlen(name)) != 0) std::abort();
  }
  // The first byte chooses the payload length the reader expects.
  if (size >= adoffset::kRecordBytes + 1) {
    const size_t n = data[0] % (adoffset::kMaxPayload + 2);
    uint8_t payload[adoffset::kMaxPayload + 1];
    if (adoffset::Parse(data + 1, n, payload) == 0) {
      uint8_t again[adoffset::kRecordBytes];
      if (adoffset::Build(payload, n, again) != 0 || std::memcmp(again, data + 1, 3 + n + 3) != 0) std::abort();
    }
  }
  return 0;
}
