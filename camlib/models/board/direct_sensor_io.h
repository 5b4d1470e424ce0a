// The I/O side of the later cooled boards of the 0x294A line whose sensor
// the bulk lists address directly (0x0120 records beside the board's): the
// capability word and the frames per trigger, one register with no
// global-reset count, as every camera on those boards has them.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "host/types.h"

namespace vantrel {

class CUsb;
class CIoUsb;

namespace directsensor {

// The series' word (0x10000 with catalogue bit 56, 0x20000 from the board's
// version byte 56) with the exposure-active modes and the trigger reload.
inline constexpr devcap::CapsRule kCaps = {devcap::kExpoActiveMode | devcap::kReload, 0, 0, true};

// `frames` kept by the I/O part and written to the trigger count (0xEC03);
// that write's result.
HRESULT WriteFramesPerTrigger(CUsb& cam, CIoUsb& io, uint16_t frames);
// The I/O part's frames-per-trigger slot: none is refused (E_INVALIDARG).
HRESULT SetTriggerNumber(CUsb& cam, CIoUsb& io, uint16_t frames);

}  // namespace directsensor
}  // namespace vantrel
