// The board of chip 0x4040 that times its sensor itself
// (boards/board4040.h): the open and its trailers (the long one while the
// location receiver answered at the last start), the capability word, the
// trigger unit and its modes, the software pulse, the window rule, the
// TEC, fan and heater, the thermometer, the TEC's voltage, sharpening,
// denoise and the exposure sequencer. What the host hands it for its sensor
// (exposure, gain, window, format) its sensor writes in the board's
// registers, reaching the transport, the I/O part and the camera's steps
// through it.
#pragma once

#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/board4040.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
class CIoUsb;

class Board4040Board : public PlainChannelBoard {
 public:
  virtual CSonyCmos& Cam() = 0;
  virtual CIoUsb& Io() = 0;
  virtual CameraSide& Camera() = 0;
  // The trigger unit on (no frames held back per trigger) or off, then the
  // trigger logic (the first failure).
  virtual HRESULT ArmTrigger(bool on) = 0;
  // The external trigger's mode with its parameter set: software triggers
  // are taken as well.
  virtual bool Mixed() = 0;
  // The location receiver's word read on its variant's rows, at a start.
  virtual void AskLocation() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport.
std::unique_ptr<Board4040Board> NewBoard4040Board(CUsb& usb, const Board4040Desc& desc);

}  // namespace vantrel
