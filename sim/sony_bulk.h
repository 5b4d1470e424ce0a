// The later Sony-sensor boards' bulk register lists and frame size (sony_bulk.cpp).
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// Bulk lists of request 0x22: 6-byte records {target, register, value},
// little-endian; a record of this target reaches no register, and with this
// register too it is a pause of `value` ms on the board.
constexpr uint16_t kBulkPauseTarget = 0xFFFF;
constexpr uint16_t kBulkPauseRegister = 0xFFFF;
// Hands every whole record of a list to `visit(target, register, value)`.
template <typename Visit>
void ForEachBulkRecord(const uint8_t* data, uint32_t length, Visit&& visit) {
  if (!data) return;
  const auto word = [data](uint32_t at) { return static_cast<uint16_t>(data[at] | data[at + 1] << 8); };
  for (uint32_t i = 0; i + 6 <= length; i += 6) visit(word(i), word(i + 2), word(i + 4));
}

// The profile of a bulk-list product, over the defaults (no-op for others).
void SonyBulkProfile(uint16_t product, VsimConfig* out);
// Whether the product is one of these boards.
bool SonyBulkProduct(uint16_t product);
// One record of a bulk list to such a board (lock held): the board's target
// writes a board register, any other a sensor register.
void SonyBulkRecord(Device& d, uint16_t target, uint16_t reg, uint16_t value);
// The frame the board's crop describes, once the model has written it.
bool SonyBulkGeometry(const Device& d, VsimConfig* geometry);

}  // namespace vsim
