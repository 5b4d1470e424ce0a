// Serial-number rules and where the number sits in the defect memory.
#include "device/serial_number.h"

#include <cstdio>
#include <cstring>

#include "base/trace.h"
#include "device/defect_table.h"

namespace vantrel {
namespace {

constexpr int kShortMin = 9;

bool Graphic(unsigned char c) { return c > 0x20 && c < 0x7F; }
bool Capital(char c) { return c >= 'A' && c <= 'Z'; }
bool DigitOrCapital(char c) { return (c >= '0' && c <= '9') || Capital(c); }

// {minimum, maximum} of year, month, day, hour, minute, second.
constexpr unsigned kDateLimits[6][2] = {{11, 99}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};

int CheckFull(const char* sn) {
  unsigned v[6] = {};
  if (std::sscanf(sn + 2, "%2u%02u%02u%02u%02u%02u", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6) {
    LOG_ERROR("%s: bad sscanf", "ValidateSN");
    return 0;
  }
  for (int i = 0; i < 6; ++i) {
    if (v[i] < kDateLimits[i][0] || v[i] > kDateLimits[i][1]) {
      LOG_ERROR("%s: bad date/time, %u, %u, %u, %u, %u, %u", "ValidateSN", v[0], v[1], v[2], v[3], v[4], v[5]);
      return 0;
    }
  }
  for (int i = 14; i < kSerialFullLength; ++i) {
    if (!DigitOrCapital(sn[i])) {
      LOG_ERROR("%s: bad tail char", "ValidateSN");
      return 0;
    }
  }
  if (!Capital(sn[0]) || !Capital(sn[1])) {
    LOG_ERROR("%s: bad first two char", "ValidateSN");
    return 0;
  }
  return kSerialFullLength;
}

}  // namespace

int ValidateSN(const char* text) {
  if (!text) return 0;
  // A terminated copy: the scans below never run past the field.
  char sn[kSerialField] = {};
  int n = 0;
  for (; n < kSerialFullLength && text[n]; ++n) {
    if (!Graphic(static_cast<unsigned char>(text[n]))) {
      LOG_ERROR("%s: bad char, %hhu", "ValidateSN", static_cast<unsigned char>(text[n]));
      return 0;
    }
    sn[n] = text[n];
  }
  if (n < kShortMin) {
    LOG_ERROR("%s: bad snlen = %d", "ValidateSN", n);
    return 0;
  }
  if (n == kSerialFullLength) return CheckFull(sn);
  unsigned v[3] = {};
  if (std::sscanf(sn + 2, "%2u%02u%02u", &v[0], &v[1], &v[2]) != 3) {
    LOG_ERROR("%s: bad sscanf", "ValidateSN");
    return 0;
  }
  return n;
}

int SerialFromDefectMemory(const uint8_t* image, size_t size, char (&out)[kSerialField]) {
  const uint32_t length = DefectBlockLength(image, size);
  if (!length || uint64_t{length} + kSerialField > size) return 0;
  const auto* field = reinterpret_cast<const char*>(image + length);
  const int n = ValidateSN(field);
  if (n > 0) {
    std::memcpy(out, field, static_cast<size_t>(n));
    out[n] = '\0';
  }
  return n;
}

}  // namespace vantrel
