// The board's version word as the boards that keep it in 0xFE00 answer
// every version query: read again at each call, nothing stored.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;

constexpr uint16_t kBoardVersionRegister = 0xFE00;

// The word read into `version`; the read's result.
HRESULT ReadBoardVersion(CUsb& cam, uint16_t* version);

}  // namespace vantrel
