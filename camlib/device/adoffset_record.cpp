/*
 * Frames a payload between a three-byte lead and a three-byte trail marker, and takes it out
 * again. The record does not store its payload length, so Parse has to be given the same n that
 * Build used.
 */
#include "device/adoffset_record.h"

#include <cstring>

namespace vantrel::adoffset {
namespace {

constexpr uint8_t kLead[3] = {'$', '1', 'A'};
constexpr uint8_t kTrail[3] = {'#', '2', 'D'};
constexpr HRESULT kDataError = static_cast<HRESULT>(0x80070017u);
static_assert(sizeof kLead + kMaxPayload + sizeof kTrail == kRecordBytes, "the record holds the longest payload");

}  // namespace

HRESULT Build(const void* payload, size_t n, uint8_t out[kRecordBytes]) {
  if (n > kMaxPayload || (n && !payload)) return E_INVALIDARG;
  std::memset(out, 0, kRecordBytes);
  std::memcpy(out, kLead, sizeof kLead);
  if (n) std::memcpy(out + sizeof kLead, payload, n);
  std::memcpy(out + sizeof kLead + n, kTrail, sizeof kTrail);
  return 0;
}

HRESULT Parse(const uint8_t record[kRecordBytes], size_t n, void* out) {
  if (n > kMaxPayload) return E_INVALIDARG;
  // With n = 4 the trail is expected at bytes 7 to 9. On a mismatch out stays untouched.
  if (std::memcmp(record, kLead, sizeof kLead) != 0 ||
      std::memcmp(record + sizeof kLead + n, kTrail, sizeof kTrail) != 0)
    return kDataError;
  if (n) std::memcpy(out, record + sizeof kLead, n);
  return 0;
}

}  // namespace vantrel::adoffset
