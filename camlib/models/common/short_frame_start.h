// The start step of the Sony-sensor boards whose trigger mode begins by
// letting one short frame through the stream gate, so that the frame memory
// holds no frame of the old settings when the first trigger comes: in
// trigger mode an exposure of `frameUs`, the gate opened for that frame and
// closed again, the current exposure and gain applied again, 5 ms, the
// frame memory flushed; in video mode the gate opened without limit. Then
// the board's stream register is set.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

class PlBase;

struct ShortFrameStart {
  uint16_t gate;    // the stream gate: 0 none, 0xFFFF without limit
  uint16_t stream;  // 1: the stream starts
  uint32_t frameUs;
};

// In trigger mode only a failed flush ends it (the exposure, gate and
// gain writes pass); in video mode a failed gate write does. Otherwise the
// stream write's result.
HRESULT StartWithShortFrame(CUsb& cam, PlBase& pl, const ShortFrameStart& s);

}  // namespace vantrel
