#include "models/board/sensor_294a_later_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

namespace cr = poweredcooling::reg;

// The window's least size 128 x 64 in every resolution and in trigger
// mode; the frame memory flushed around a FIFO reset; a trigger-mode switch
// resets the FIFO 20 ms after the frame count instead of flushing.
constexpr BulkListBoardDesc kBoard = {true, false, 128, 64, false, BulkTriggerSwitch::kSettle};

// The trailer is read with the frame, not kept in its record.
UsbModelConsts ConstsOf(const CooledBulkBoard& board) {
  UsbModelConsts c = CooledBulkConsts(board);
  c.trailerRecorded = false;
  return c;
}

}  // namespace

Sensor294aLaterBoard::Sensor294aLaterBoard(CSonyCmos& usb, const CooledBulkBoard& board, bool tecOffPause)
    : CooledSteppedBulkListBoard(usb, kBoard, ConstsOf(board), BoardCooling()),
      board_(board),
      tecOffPause_(tecOffPause) {}

HRESULT Sensor294aLaterBoard::Open() { return OpenWithChipCheck(Usb(), board_.open); }

// The board's own capabilities, whatever the transport's; the tail light
// from the described logic version on.
uint32_t Sensor294aLaterBoard::Caps(uint32_t) {
  return BoardCapsOf(Usb(), {devcap::kReload, devcap::kTailLight, board_.tailLightVersion});
}

HRESULT Sensor294aLaterBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

HRESULT Sensor294aLaterBoard::GetTemperature(int16_t* tenths) {
  return ReadWokenTemperature(Usb(), cr::kTemperature, Usb().powerSwitch != 0, tenths);
}

// Off: the cooler unpowered, then off; on: its fan, drive and limit up to
// the first failing write (then reported, the cooler left unpowered), then
// powered.
HRESULT Sensor294aLaterBoard::SetTEC(int32_t on) {
  CSonyCmos& usb = Usb();
  usb.powerSwitch = 0;
  HRESULT hr = usb.bWriteReg(cr::kPower, 0);
  if (!on) {
    if (tecOffPause_) host::SleepMs(20);
    const HRESULT off = usb.bWriteReg(cr::kTecOff, 0);
    return hr < 0 ? hr : off;
  }
  if (hr < 0 || (hr = usb.bWriteReg(cr::kFan, 0)) < 0 || (hr = usb.bWriteReg(cr::kTecDrive, 0)) < 0 ||
      (hr = usb.bWriteReg(cr::kTecLimit, poweredcooling::kTecBlock.limitValue)) < 0)
    return hr;
  usb.powerSwitch = 1;
  return usb.bWriteReg(cr::kPower, 1);
}

// On: the fan; off: the cooler unpowered and the fan and cooler off, the
// first failure reported.
HRESULT Sensor294aLaterBoard::SetFan(int32_t level) {
  CSonyCmos& usb = Usb();
  if (level) return usb.bWriteReg(cr::kFan, 0);
  usb.powerSwitch = 0;
  HRESULT hr = usb.bWriteReg(cr::kPower, 0);
  const HRESULT fan = usb.bWriteReg(cr::kFanOff, 0), off = usb.bWriteReg(cr::kTecOff, 0);
  if (hr >= 0) hr = fan;
  return hr < 0 ? hr : off;
}

// One light: the status light is the tail light.
bool Sensor294aLaterBoard::SetLight(uint16_t, uint16_t state, HRESULT* hr) {
  *hr = WriteStatusLight(Usb(), state);
  return true;
}

bool Sensor294aLaterBoard::SetTailLight(int32_t on, HRESULT* hr) {
  *hr = WriteStatusLight(Usb(), static_cast<uint16_t>(on));
  return true;
}

}  // namespace vantrel
