// The FPGA version word of MTR3ISPM19850KPB's board from which it lays its
// frame memory out in slots for the mode and sharpens at the plain strength;
// below it the frame goes in 1024-byte row packets. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group08::mtr3ispm19850kpb {
constexpr uint16_t kSlotsFrom = 0x0700;
}  // namespace vantrel::group08::mtr3ispm19850kpb
