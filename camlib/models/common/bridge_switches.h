// The sensor switches that the cooled Sony-sensor models behind the board's
// bridge share, each one write of a bridged register: the conversion gain
// (page 0 byte 0x2D: 1 for the high gain and for HDR, which program the
// same value, else 0) and the high full well (page 6 byte 0x7F: 0x22 on,
// else 0).
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel::bridgeswitch {

// `mode` as the pipeline side passes it (0 low, 1 high, 2 HDR): its low
// byte chooses.
HRESULT SetConversionGain(CUsb& cam, int32_t mode);
HRESULT SetHighFullwell(CUsb& cam, bool on);

}  // namespace vantrel::bridgeswitch
