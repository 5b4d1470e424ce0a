// The cooled 5280 x 3956 line's family class on the long-exposure board,
// until that line too is the generic USB camera holding the long-readout
// board (board/long_readout_board.h, whose bodies it runs): a single-frame
// trigger longer than 5 s switches the sensor to a slow readout that lasts
// until the next short trigger, a trigger-mode change or a window or depth
// change. Its cooler target and temperature sit in board registers 0x2600
// and 0x6000, its TEC and fan are the first cooled revision's
// (first_cooled_services.h), and its rows leave the board as packets.
#pragma once

#include <atomic>
#include <cstdint>

#include "models/board/long_readout_board.h"
#include "models/sonycmos/sony_board.h"

namespace vantrel {

class LongExposureBoard : public SonyBoardBase {
 public:
  HRESULT SetTEC(int32_t on) override;               // 33
  HRESULT SetTECTarget(int32_t target) override;     // 34
  HRESULT SetFan(int32_t level) override;            // 35
  HRESULT GetTemperature(int16_t* tenths) override;  // 38

  bool LongExposure() const { return longExposure_.load(std::memory_order_acquire); }
  void SetLongExposure(bool on) { longExposure_.store(on, std::memory_order_release); }

 protected:
  using SonyBoardBase::SonyBoardBase;

  // The time the next frame is exposed for: the pipeline's effective time.
  uint32_t EffectiveExposure();
  void StoreWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
  }
  // The window's packets (vantrel::WritePacketLayout at the pipeline's
  // sample width).
  HRESULT WritePacketLayout(uint32_t w, uint32_t rows, bool highFirst);
  // The long readout's trigger (vantrel::LongReadoutTrigger) for the
  // effective exposure on this class's flag.
  template <class Steps>
  HRESULT LongReadoutTrigger(uint16_t n, Steps& steps) {
    return vantrel::LongReadoutTrigger(n, EffectiveExposure(), steps, *this);
  }

  // The window of the last SetWindow, full size until the start writes one,
  // so that a depth change before the first start sends a defined window.
  uint16_t winW_ = 0, winH_ = 0, winX_ = 0, winY_ = 0;

 private:
  // Written by the trigger and window operations on the caller's thread,
  // read by the frame read on the grab thread.
  std::atomic<bool> longExposure_{false};
};

// The real-time switch of the boards that keep it in board register 0xEA00:
// the flag as 0 or 1; the write's result.
HRESULT SetRealtimeEA00(CUsb& cam, bool on);

}  // namespace vantrel
