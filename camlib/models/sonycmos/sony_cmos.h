// The Sony CMOS family: sensor registers over the board's I2C and direct
// requests, bulk register lists, the power register and the board
// temperature.
#pragma once

#include <cstdint>

#include "models/boards/sony_boards.h"
#include "usb/cusb.h"

namespace vantrel {

class CSony : public CUsb {
 public:
  // A register the board latches: while the power switch is 0 it is first
  // written with 0 twice, 1 ms apart; then read. 0xFFFFFFFF when a step
  // fails.
  uint32_t bReadRegLatched(uint16_t reg);
  // The power register: 20 ms, the value remembered as the power switch,
  // written, 100 ms after it; the write's result.
  HRESULT bWritePowerReg(uint16_t value, uint16_t reg);

 protected:
  using CUsb::CUsb;
};

class CSonyCmos : public CSony {
 public:
  HRESULT bWriteSonyI2CTable(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSonyI2CBulk(uint32_t length, const void* pairs);
  HRESULT bWriteHwBulk(uint32_t length, const void* records);
  HRESULT bWriteSensor8(uint16_t address, uint8_t value);
  HRESULT bWriteSensor8Table(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSensor16Table(const uint16_t* table, uint16_t entries);
  HRESULT bWriteSensorDirect(uint16_t n, uint16_t value);
  HRESULT bSetHighBitDepth(uint16_t, uint16_t value) { return bWriteReg(sonyboard::kHighBitDepth, value); }
  HRESULT bWriteReg2000(uint16_t, uint16_t value) { return bWriteReg(sonyboard::kReadoutMode, value); }
  // The sensor interface's start request (0x91, value 0x0683, index 0x0101,
  // masked) in the transfer form of a register write; its result.
  HRESULT bVenReq91() { return SendWrite(0x91, 0x0683, 0x0101, true); }
  float GetBoardTemp();
  // The sensor temperature in tenths of a degree: the two board writes of
  // `regs` ({register, value, register, value, low, high}), then the low and
  // high board registers read; the first failure is returned and leaves the
  // output unchanged.
  HRESULT ReadSensorTemp(int16_t* temperature, const uint16_t (&regs)[6]);
  // The family's fan: 20 ms, then any level but 0 runs it; 0 powers the
  // cooling down (the power switch, then its two steps 20 ms apart). The
  // first failure.
  HRESULT SetFan(int32_t level) override;  // 35
  // The family's cooler voltage, read latched at the register of the
  // board's revision: all ones when a latch write or the read fails.
  HRESULT GetTecVoltage(uint32_t* voltage) override;  // 83

  // A board revision without the bulk record request takes each bulk list
  // as pair lists instead: sensor rows through the I2C bulk request, board
  // rows as a board pair list, pauses waited on the host.
  bool listsAsPairs = false;

 protected:
  using CSony::CSony;
};

}  // namespace vantrel
