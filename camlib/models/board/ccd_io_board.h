// The CCD board that times its sensor itself (boards/ccd_io_board.h): its
// register channel (single writes and 16-bit reads, a table as one pair
// list), the open's chip check with the version byte and word, the I/O
// block's trigger and its modes around the stream's legacy steps, the
// frame memory and its slots, the sample width held in the memory's
// strobe, the cooler behind the power register, the latched temperature,
// the AD offset and the 68-byte trailer counting 100 MHz. The sensor's
// rules reach these services through this class.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/ccd_io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CcdIoBoard : public PlainChannelBoard {
 public:
  // The camera's own steps inside the board's sequences.
  virtual CameraSide& Camera() = 0;
  // The version word the open read, which picks the gain's form.
  virtual uint16_t Version() const = 0;
  // The frame memory of w x h frames (two bytes a sample when `wide`): the
  // slots (none in real time), the slot's and the whole memory's size as
  // one list, then the frame's packets; the first failure.
  virtual HRESULT SetFrameMemory(uint32_t w, uint32_t h, bool wide) = 0;
  // The transport's flush of the frame memory.
  virtual HRESULT Flush() = 0;
  // The sample width switched with the memory held: the strobe raised,
  // 1 ms, the FIFO reset, 1 ms, the width, the camera's speed again (the
  // frame memory of the new width), the strobe lowered. No result.
  virtual void SwitchWidthHeld(bool high) = 0;
  // The AD offset the EEPROM keeps, written where it holds one (S_OK
  // where it holds none).
  virtual HRESULT StoredAdOffset() = 0;
  // The trigger armed and the I/O block's source written again, both made
  // whatever fails; the first failure.
  virtual HRESULT ArmWithSource() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's transport.
std::unique_ptr<CcdIoBoard> NewCcdIoBoard(CUsb& usb, const CcdIoBoardDesc& desc);

}  // namespace vantrel
