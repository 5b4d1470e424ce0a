// The conversion-gain switch of the 6224 x 4168 Sony sensor on the cooled
// boards: the sensor's gain range register (0x002F) carries the conversion
// gain in its low bit beside the range of the current gain (0x10 from gain
// code 3580 on), so the switch writes the range of the gain in force. HDR
// programs the same value as the high gain.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

class PlBase;

namespace gainrange {

// The gain the range is taken from: the pipeline's; before a pipeline
// exists, `lastApplied` (the gain the camera last sent); never below unity,
// so the range's code is never divided by 0.
uint16_t GainInForce(const PlBase& pl, uint16_t lastApplied);
// `mode`'s low byte chooses (0 low, else high); the range of GainInForce.
// One bridged write; its result.
HRESULT SetConversionGain(CUsb& cam, PlBase& pl, int32_t mode, uint16_t lastApplied);

}  // namespace gainrange
}  // namespace vantrel
