// The bulk-list board with the I/O block of the 1920 x 1080 sensor of chip
// 0x2210 on the I/O-line board with frame memory: the chip check, the
// I/O-line board's capabilities and the clock its I/O part counts, the
// sequencer's switch and the bulk-list board's frame memory, flush, stop
// and window rules. Its trigger counts and switch rewrite the sensor's
// mode table and line, so the sensor runs them.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// A board of its own: the I/O part's clock set at open and the sequencer's
// switch that resends the exposure; its sensor runs the trigger.
class Sensor2210IoBoard final : public SteppedBulkListBoard {
 public:
  // `ioMHz`: the ticks a microsecond the camera's I/O part counts.
  Sensor2210IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts, double ioMHz);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  // Off: the camera's exposure and gain sent again.
  bool SetSequencerMode(int32_t on, HRESULT* hr) override;

  // The camera's I/O part is a sibling of its transport in the camera
  // object.
  CIoUsb& Io();

 private:
  const double ioMHz_;
};

}  // namespace vantrel
