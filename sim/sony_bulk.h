// The later Sony-sensor boards' bulk register lists and frame size (sony_bulk.cpp).
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// The profile of a bulk-list product, over the defaults (no-op for others).
void SonyBulkProfile(uint16_t product, VsimConfig* out);
// A bulk list of request 0x22 (lock held).
void SonyBulkWrite(Device& d, const uint8_t* data, uint32_t length);
// The frame the board's crop describes, once the model has written it.
bool SonyBulkGeometry(const Device& d, VsimConfig* geometry);

}  // namespace vsim
