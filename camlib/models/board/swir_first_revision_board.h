// The short-wave-infrared Sony sensor's cooled board in its first revision
// without I/O lines, in two generations told apart by the firmware word:
// below 0x0300 it counts exposure lines of 50 MHz and lets frames through
// its gate 0x0A00; from 0x0300 on it runs its own exposure and frame timers
// and a trigger unit at 0xEC00. Its sensor sits behind the board's bridge;
// the board keeps the frame memory and its slots, the TEC and fan behind
// the power switch 0x4000, the sharpening and the 68-byte trailer counting
// the sensor's 74.25 MHz.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

// What the model hands the board: its open, and its thermometer (the
// sensor's count read and told back to the board as the cooled cameras of
// the sensor do it).
struct SwirFirstRevisionForm {
  BoardChipCheck open{};
  HRESULT (*temperature)(CUsb&, int16_t*) = nullptr;
};

class SwirFirstRevisionBoard : public PlainChannelBoard {
 public:
  // What the sensor reaches beside the rows: the camera's transport and
  // the camera's own steps inside a sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  // The later generation, which times exposures and frames itself.
  virtual bool Timed() const = 0;
  // Single writes, pauses kept, ending at the first failure.
  virtual HRESULT WriteSingly(const RegRow* rows, uint16_t count) = 0;
  // The frame memory for w x h frames (two bytes a sample when `wide`) and
  // the frame's transfer layout; only the last write's result counts.
  virtual HRESULT SetFrameMemory(uint32_t w, uint32_t h, bool wide) = 0;
  // The cooler's block powered down.
  virtual HRESULT PowerDown() = 0;

 protected:
  using PlainChannelBoard::PlainChannelBoard;
};

// The board over `usb`, the generic camera's Sony CMOS transport.
std::unique_ptr<SwirFirstRevisionBoard> NewSwirFirstRevisionBoard(CUsb& usb, const SwirFirstRevisionForm& form);

}  // namespace vantrel
