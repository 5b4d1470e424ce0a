// The short-wave-infrared cameras' board of chip 0x331B, which runs its
// sensor itself (boards/swir_board.h): the open with the bias calibrated in
// its EEPROM where the model takes it, the frames it flags, the capability
// word, the trigger unit and its modes, the window rule, the cooling, the
// frame memory and its transfer layout, the sample form, the sequencer, the
// TEC's voltage, the defect, fixed-pattern and CDS corrections, the
// detector's bias and the flash's zones. What the host hands it for its
// sensor (exposure, gain, format, window) its sensor writes in the board's
// registers, reaching the transport and the camera's steps through it.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/swir_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
struct FrontBuffer;

// A frame of w x h just read (its 68-byte trailer behind it) flagged
// kFlaggedFrame when the trailer's byte `byte` is not 0; its trailer holds
// no sums.
void FlagMarkedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, uint8_t byte);
// The samples' form of a pixel format.
swirboard::Samples SwirSamplesOf(uint8_t pixelFormat);

class Swir331bBoard : public PlainChannelBoard {
 public:
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  // The sample width and form of `pixelFormat`.
  virtual void WriteSampleForm(uint8_t pixelFormat) = 0;
  // The frame memory's slots for w x h frames of `pixelFormat` (none in
  // real time, two bytes a sample when `wide`), then the frame's size in
  // the board's transfer units.
  virtual void SetFrameMemory(uint32_t w, uint32_t h, uint8_t pixelFormat, bool wide, bool realtime) = 0;
  // The EEPROM's calibration written at a start, on the models that take
  // it so.
  virtual void CalibrateAtStart() = 0;
  // On: the frame memory flushed, then the trigger logic; off: the logic,
  // the flush, the exposure again. The first failure ends it.
  virtual HRESULT ArmTrigger(bool on) = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport.
std::unique_ptr<Swir331bBoard> NewSwir331bBoard(CUsb& usb, const SwirBoardDesc& desc);

}  // namespace vantrel
