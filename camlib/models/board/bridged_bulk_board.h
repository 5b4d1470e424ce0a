// The cooled bulk-list boards of the Sony sensors behind their bridge
// (sonycmos/cooled_bulk_board.h describes them): the bulk-list board's
// channel, frame memory, flush, trigger and stop, with the described open
// and its chip check, the logic version the open kept, the status and tail
// light, the cooler, fan, heater and thermometer as the board writes them,
// a real-time switch of its own and the GPS unit whose frames end in the
// long trailer. Its cameras describe a trigger-mode switch that lets the
// count settle 20 ms before the flush and the FIFO reset.
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

// A board of its own for its described open, lights, real-time switch and
// the GPS unit's long trailer; its trigger switch (20 ms, flush, FIFO
// reset) is a form the bulk-list description does not yet name.
class BridgedBulkBoard final : public CooledSteppedBulkListBoard {
 public:
  BridgedBulkBoard(CSonyCmos& usb, const CooledBulkBoard& board, const BulkListBoardDesc& desc,
                   const BoardCooling& cooling);

  HRESULT Open() override;
  // With a GPS unit the frame ends in the long trailer.
  const UsbModelConsts& Consts() const override { return gps_ ? gpsConsts_ : BulkListBoard::Consts(); }
  uint32_t Caps(uint32_t transportCaps) override;
  HRESULT SetRealtime(bool on) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  // The flush's result is not the camera's.
  bool FlushFrameMemory(HRESULT* hr) override {
    Flush();
    *hr = S_OK;
    return true;
  }
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t on, HRESULT* hr) override;

  // The GPS unit's word read again where the board may carry one (kept for
  // the frames' trailer; 0 without a unit), and the packet words a frame
  // takes beyond its rows with that unit.
  void ReadGps();
  uint32_t GpsExtraWords() const { return gps_ ? board_.gpsExtraWords : 0; }

 private:
  const CooledBulkBoard& board_;
  UsbModelConsts gpsConsts_;
  uint16_t gps_ = 0;
};

}  // namespace vantrel
