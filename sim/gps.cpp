#include "gps.h"

#include <cstring>

namespace vsim {
namespace {

// Digits are byte values, most significant first; milliseconds and below
// are little-endian 16-bit counts.
void PutUtc(uint8_t* p, uint32_t secondsAfterNoon, uint16_t ms) {
  const uint8_t date[6] = {2, 6, 1, 2, 1, 7};  // 26-12-17
  std::memcpy(p, date, sizeof date);
  p[6] = static_cast<uint8_t>(12 + secondsAfterNoon / 3600 % 12);
  p[7] = static_cast<uint8_t>(secondsAfterNoon / 60 % 60);
  p[8] = static_cast<uint8_t>(secondsAfterNoon % 60);
  p[9] = static_cast<uint8_t>(ms);
  p[10] = static_cast<uint8_t>(ms >> 8);
  std::memset(p + 11, 0, 4);  // microseconds and nanoseconds
}

}  // namespace

void PutGpsBlock(uint8_t* b, uint32_t number) {
  std::memset(b, 0, kGpsBlockBytes);
  PutUtc(b, number, 0);
  PutUtc(b + 15, number, 500);
  b[30] = 0;  // satellites: 08
  b[31] = 8;
  // Longitude 013 degrees 24.00000 minutes east, latitude 52 degrees
  // 30.00000 minutes north.
  const uint8_t longitude[10] = {0, 1, 3, 2, 4, 0, 0, 0, 0, 0};
  std::memcpy(b + 32, longitude, sizeof longitude);
  b[42] = 'E';
  const uint8_t latitude[9] = {5, 2, 3, 0, 0, 0, 0, 0, 0};
  std::memcpy(b + 43, latitude, sizeof latitude);
  b[52] = 'N';
  b[53] = 1;  // the block holds a fix
  // Altitude 0034.5 m: four digits, the separator, the tenths.
  const uint8_t altitude[6] = {0, 0, 3, 4, '.', 5};
  std::memcpy(b + 54, altitude, sizeof altitude);
}

}  // namespace vsim
