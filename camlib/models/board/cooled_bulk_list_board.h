// A cooled bulk-list board whose cooler, fan, heater and thermometer take
// single writes (sonycmos/board_cooling.h), as the 8256 x 5616 sensor's
// camera has it: the bulk-list board's channel, frame memory, flush,
// trigger and window rules, with the cooling and a trigger-mode switch that
// resets the FIFO 20 ms after the frame count instead of flushing.
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"
#include "models/sonycmos/board_cooling.h"

namespace vantrel {

class CooledBulkListBoard final : public SteppedBulkListBoard {
 public:
  using SteppedBulkListBoard::SteppedBulkListBoard;

  void SwitchTrigger(uint8_t mode) override;
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(Usb(), tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(Usb(), on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(Usb(), target); }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(Usb(), level); }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = cooling_.SetHeat(Usb(), level);
    return true;
  }

 private:
  BoardCooling cooling_;
};

}  // namespace vantrel
