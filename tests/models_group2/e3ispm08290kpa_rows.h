// The computed writes that E3ISPM08290KPA and its monochrome sibling
// SCMOS08290KMA share: held sensor writes of the line length, the exposure
// and the gain. The colour camera sends them as one bulk write each (a 'K'
// row after them), the monochrome one register by register.
#pragma once

#include "support/board_rows.h"

namespace vantrel::test::e3ispm08290kpa {

inline sony::Rows Held(const sony::Rows& inner, bool bulk) {
  sony::Rows out = Join({{{'S', 0x3001, 1}}, inner, {{'S', 0x3001, 0}}});
  if (bulk) out.push_back({'K', 0, 0});
  return out;
}

inline sony::Rows LineLength(uint16_t l, bool bulk) {
  return Held({{'S', 0x302C, static_cast<uint16_t>(l & 0xFF)}, {'S', 0x302D, static_cast<uint16_t>(l >> 8)}}, bulk);
}

// Shutter line S, frame length F and line length L in one held write.
inline sony::Rows Exposure(uint32_t s, uint32_t f, uint16_t l, bool bulk) {
  return Held({{'S', 0x3050, static_cast<uint16_t>(s & 0xFF)},
               {'S', 0x3051, static_cast<uint16_t>((s >> 8) & 0xFF)},
               {'S', 0x3052, static_cast<uint16_t>((s >> 16) & 0x0F)},
               {'S', 0x3028, static_cast<uint16_t>(f & 0xFF)},
               {'S', 0x3029, static_cast<uint16_t>((f >> 8) & 0xFF)},
               {'S', 0x302A, static_cast<uint16_t>((f >> 16) & 0x0F)},
               {'S', 0x302C, static_cast<uint16_t>(l & 0xFF)},
               {'S', 0x302D, static_cast<uint16_t>(l >> 8)}},
              bulk);
}

inline sony::Rows GainCode(uint16_t code, bool bulk) {
  return Held(
      {{'S', 0x306C, static_cast<uint16_t>(code & 0xFF)}, {'S', 0x306D, static_cast<uint16_t>((code >> 8) & 7)}}, bulk);
}

}  // namespace vantrel::test::e3ispm08290kpa
