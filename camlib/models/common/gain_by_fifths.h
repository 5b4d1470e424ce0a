// The gain code of the 1280 x 960 monochrome sensor of 16-bit registers
// (UCMOS01200KMA's, and the group-20 camera that shares its gain body): c =
// percent / 5, as it is from 1 to 64, 64 + c / 2 from 65 to 128, else unity
// (20).
#pragma once

#include <cstdint>

namespace vantrel {

constexpr uint16_t GainByFifths(uint32_t percent) {
  const uint32_t c = percent / 5u;
  if (c >= 1 && c <= 64) return static_cast<uint16_t>(c);
  if (c >= 65 && c <= 128) return static_cast<uint16_t>(64 + c / 2);
  return 20;
}
static_assert(GainByFifths(100) == 20 && GainByFifths(330) == 97 && GainByFifths(640) == 128 &&
              GainByFifths(645) == 20 && GainByFifths(4) == 20);

}  // namespace vantrel
