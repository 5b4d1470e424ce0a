// The operations the cooled 2048 x 2048 cameras with on-board HDR merging
// (hdr_hl_board.h) run alike: the EEPROM's calibration block copied to the
// board, the frame memory of a window, the board armed for triggers or
// released to run free, the frames per trigger and a sequencer entry's
// gain.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;
class CSonyCmos;
class CIoUsb;
class PlBase;

namespace hdrhl {

// Behind its marker, the 16 calibration bytes one a register; the first
// failing write, else S_OK (also when the EEPROM has no block).
HRESULT CopyCalibration(CUsb& cam);

// The frame memory for w x h frames in 16-bit words (two 8-bit samples a
// word unless `wide`) with the board's 4096 words a frame (slots 0 in real
// time), then the frame's packets; the slots of such frames.
uint16_t SendFrameMemory(CSonyCmos& cam, bool wide, bool realtime, uint32_t w, uint32_t h);

// Armed: no frame released, 1 ms, the memory flushed, the I/O unit on.
// Released: the I/O unit off, the flush, the board free-running with its
// timing applied. Each failure ends it.
HRESULT Arm(CUsb& cam);
HRESULT Release(CUsb& cam);

// None is refused; the count on the I/O unit and stored, in trigger mode on
// the board too; the exposure sent again.
HRESULT SetBurstCounter(CUsb& cam, CIoUsb& io, PlBase& pl, uint16_t frames);

// The entry chosen (a failure ends it), its coarse step + 1, 1 ms, its
// fine step.
HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain);

}  // namespace hdrhl
}  // namespace vantrel
