// The cooled bulk-list board of the 8176 x 5616 Sony sensor's line on the
// later board revision (sonycmos/cooled_bulk_board.h describes it): the
// 8256 x 5616 sensor's cooled bulk-list board with the
// described open and its chip check, the logic version the open kept, the
// tail light from a logic version on, the status and tail light, and the
// cooler switched through the board's power register. A failing cooler
// switch is reported and leaves the cooler unpowered.
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

// A board of its own: its cooler is switched through the board's power
// register (fan, drive and limit up to the first failure, then powered) and
// its thermometer woken while unpowered, which the single-write cooling
// does not do.
class Sensor294aLaterBoard final : public CooledSteppedBulkListBoard {
 public:
  // `tecOffPause`: 20 ms before the cooler's off write.
  Sensor294aLaterBoard(CSonyCmos& usb, const CooledBulkBoard& board, bool tecOffPause);

  HRESULT Open() override;
  uint32_t Caps(uint32_t transportCaps) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetFan(int32_t level) override;
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t on, HRESULT* hr) override;

 private:
  const CooledBulkBoard& board_;
  const bool tecOffPause_;
};

}  // namespace vantrel
