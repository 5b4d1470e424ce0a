// The cameras of the Sony sensors held at 0x3001 (sony_3001_hold.h) on the
// first-generation boards: what each of them does the same way on top of
// the Sony board (the gate, the trigger-mode switch, the FPGA version):
// the conversion gain in the readout byte, the black level, the family's
// board thermometer, a window write whose result is the window writer's,
// and the stop (the gate shut, the sensor to standby, 10 ms). A model's
// class derives from it and writes its own window, exposure and start-up.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/common/sony_3001_hold.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "usb/reg_table.h"

namespace vantrel {

template <class CModel>
class Hold3001Board : public SonyBoard<CModel> {
 public:
  HRESULT SetCG(int32_t mode) override {  // 36: the 8-bit mode, not low when not 0
    return this->bWriteSonyI2C(hold3001::reg::kReadout,
                               hold3001::ReadoutByte(static_cast<uint8_t>(mode) != 0, WideReadout()));
  }
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return hold3001::WriteBlackLevel(*this, level, this->HighBitDepth());
  }
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadFamilyBoardTemperature(*this, temperature);
  }
  // 156: the rectangle (all zero: the resolution's whole frame) to the
  // window writer, whose result is the write's.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    return this->SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(r.left), LowWord(r.top));
  }
  HRESULT Standby() override {  // ICam 195
    this->Trigger(0);
    this->bWriteSonyI2C(hold3001::reg::kStandby, 1);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  using SonyBoard<CModel>::SonyBoard;

  // The readout byte's bit 0: the whole readout's wide samples.
  virtual bool WideReadout() { return this->HighBitDepth(); }
};

}  // namespace vantrel
