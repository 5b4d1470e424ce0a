// The bulk-list board with I/O lines of MTR3CMOS12580KMA: the chip check,
// the counting I/O boards' capabilities, the trigger counts, modes and
// start step around the sensor's trigger switch (which the sensor runs,
// through the camera), the sequencer's mode and the transport's flush of
// the frame memory. A board of its own: its trigger forms run the sensor's
// switch inside the board's counts and its re-arm, which no trigger form of
// the bulk-list board does.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/boards/io_board.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// Its trigger forms run the sensor's trigger switch inside the board's
// counts and its re-arm, which no bulk-list trigger form does.
class Mtr3cmos12580kmaBoard final : public SteppedBulkListBoard {
 public:
  Mtr3cmos12580kmaBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                        const BoardChipCheck& open);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  bool FlushFrameMemory(HRESULT*) override { return false; }

  // In a trigger mode: the sensor switched out and in again, the software
  // source, a dummy 80 us exposure released at once, the stored count and
  // the exposure again; then the flush.
  HRESULT StartStep();
  void SwitchTrigger(uint8_t) override;
  HRESULT Trigger(uint16_t count) override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;

 private:
  // The camera's I/O part is a sibling of its transport in the camera
  // object.
  CIoUsb& Io();
  bool Releases();
  bool Mixed();

  const BoardChipCheck& open_;
};

}  // namespace vantrel
