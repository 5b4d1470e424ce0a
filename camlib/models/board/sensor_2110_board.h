// The cooled bulk-list board of the 1920 x 1200 sensor of chip 0x2110
// (sonycmos/cooled_bulk_board.h describes it): the bulk-list board's
// channel, frame memory, flush, trigger, stop, logic version and window
// rules as the 1920 x 1080 sensor's board has them, with the described
// open and its chip check, the status and tail light, the cooler, fan,
// heater and thermometer on single writes and the TEC voltage; a
// trigger-mode switch runs the sensor's own (through the camera), as the
// 1920 x 1080 sensor's board description has it.
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

// A board of its own for its described open, lights and latched TEC
// voltage; its trigger switch is the sensor's, through the camera.
class Sensor2110Board final : public CooledSteppedBulkListBoard {
 public:
  Sensor2110Board(CSonyCmos& usb, const CooledBulkBoard& board);

  HRESULT Open() override;
  uint32_t Caps(uint32_t transportCaps) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t on, HRESULT* hr) override;

 private:
  const CooledBulkBoard& board_;
};

}  // namespace vantrel
