// The lens board of the older register map with a motorised lens
// (boards/af6224_map.h): the chip check, the capabilities (the host's
// look-up table where the description offers it), the trigger gate with
// its switch, counts and start step framed by the legacy start-up steps,
// the transport's flush of the frame memory and a real-time switch with
// nothing to switch. A board of its own: its gate and legacy steps are no
// trigger form of the bulk-list board.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/boards/af6224_map.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// Its trigger gate and its counts framed by the legacy start-up steps are no
// trigger form of the bulk-list board.
class Af6224CameraBoard final : public SteppedBulkListBoard {
 public:
  Af6224CameraBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const Af6224BoardDesc& desc);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  bool FlushFrameMemory(HRESULT*) override { return false; }
  // The board keeps no frame count in its memory, but its frame memory has
  // the family's real-time switch.
  HRESULT SetRealtime(bool on) override { return Usb().bWriteReg(ioboard::kRealtime, on ? 1 : 0); }

  HRESULT StartStep();
  // Applies the stored trigger mode with the stream held.
  void SwitchTrigger(uint8_t mode) override;
  HRESULT Trigger(uint16_t count) override;

  // The camera's I/O part is a sibling of its transport in the camera
  // object.
  CIoUsb& Io();

 private:
  const Af6224BoardDesc d_;
};

}  // namespace vantrel
