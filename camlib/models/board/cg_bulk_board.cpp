/*
 * Adapts the bulk-list board to one sensor model by consulting the model's description in its
 * overrides: depending on the fields, a call takes a path of its own, falls to the base class, or
 * is turned down with E_NOTIMPL or false. The constructor derives the base's description and both
 * sets of frame constants once. The camera side must be attached before a trigger switch that
 * repeats the exposure, and the GPS word read at a start decides which trailer the following
 * frames are read with.
 */
#include "models/board/cg_bulk_board.h"

#include "device/caps.h"
#include "models/board/powered_cooling.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/cg_bulk_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// Constants the model gives outright win over the cooled set, and the cooled set over the plain
// one built from the chip id.
UsbModelConsts ConstsOf(const CgBulkSensor& d) {
  if (d.frames) return *d.frames;
  return d.cooled ? CooledBulkConsts(*d.cooled) : SonyBulkConsts(d.chipId, 180.0);
}

// The bulk-list board's description with the switch's end the model names:
// the count let settle 20 ms before the flush, or the flush first.
BulkListBoardDesc BoardDescOf(const CgBulkSensor& d) {
  BulkListBoardDesc b = BulkBoardDescOf(d.sensor);
  b.triggerSwitch = d.settleBeforeFlush ? BulkTriggerSwitch::kSettleFlush : BulkTriggerSwitch::kFlushSettle;
  return b;
}

UsbModelConsts GpsConstsOf(const CgBulkSensor& d) {
  UsbModelConsts c = ConstsOf(d);
  // An uncooled board keeps its trailer, so both sets are equal there and a GPS word other than 0
  // changes nothing.
  if (d.cooled) c.trailerBytes = d.cooled->gpsTrailerBytes;
  return c;
}

}  // namespace

CgBulkBoard::CgBulkBoard(CSonyCmos& usb, const CgBulkSensor& desc)
    : BulkListBoard(usb, BoardDescOf(desc), ConstsOf(desc)),
      usb_(usb),
      d_(desc),
      gpsConsts_(GpsConstsOf(desc)),
      cooling_(desc.cooled && desc.cooled->bulkCooling ? BoardCooling::Writes::kBulk : BoardCooling::Writes::kSingle) {}

// The model's own check comes first, even on a cooled board; only with neither does the base class
// open it.
HRESULT CgBulkBoard::Open() {
  if (d_.open) return OpenWithChipCheck(usb_, *d_.open);
  return d_.cooled ? OpenWithChipCheck(usb_, d_.cooled->open) : BulkListBoard::Open();
}

uint32_t CgBulkBoard::Caps(uint32_t) {
  devcap::CapsRule rule{devcap::kReload | (d_.hdrKb != CgHdrKb::kNone ? devcap::kHdrKb : 0u)};
  if (d_.cooled) {
    rule.fromFpga = devcap::kTailLight;
    rule.fpgaVersion = d_.cooled->tailLightVersion;
  }
  return BoardCapsOf(usb_, rule);
}

HRESULT CgBulkBoard::Trigger(uint16_t count) {
  if (d_.trigger == CgTriggerForm::kFlushed) return BulkListBoard::Trigger(count);
  // The counter is cleared before the count goes in, so 3 is sent as 0 and then 3; only the second
  // write's result is returned.
  Write(bulkreg::kFrameCounter, 0);
  return Write(bulkreg::kFrameCounter, count);
}

void CgBulkBoard::SwitchTrigger(uint8_t mode) {
  BulkListBoard::SwitchTrigger(mode);
  if (d_.exposeAfterGate) camera_->ExposeAgain();
}

HRESULT CgBulkBoard::GetFpgaVersion(uint16_t* version) {
  return d_.cooled ? GetStoredFpgaVersion(usb_, version) : BulkListBoard::GetFpgaVersion(version);
}

HRESULT CgBulkBoard::GetTemperature(int16_t* tenths) {
  switch (d_.thermometer) {
    case CgThermometer::kScaled:
      return ReadBoardThermometer(usb_, d_.thermometerRegister, tenths);
    case CgThermometer::kCount:
      return ReadBoardRegisterTemperature(usb_, d_.thermometerRegister, tenths);
    case CgThermometer::kCooler:
      return cooling_.Temperature(usb_, tenths);
    case CgThermometer::kFamily:
      return ReadFamilyBoardTemperature(usb_, tenths);
    case CgThermometer::kNone:
      break;
  }
  return E_NOTIMPL;
}

HRESULT CgBulkBoard::SetTEC(int32_t on) { return d_.cooled ? cooling_.SetTec(usb_, on != 0) : E_NOTIMPL; }
HRESULT CgBulkBoard::SetTECTarget(int32_t t) { return d_.cooled ? cooling_.SetTecTarget(usb_, t) : E_NOTIMPL; }
HRESULT CgBulkBoard::SetFan(int32_t level) {
  // Asked before the cooler, so a board without one can still have a fan.
  if (d_.fanSwitches) return poweredcooling::SwitchFan(usb_, level);
  return d_.cooled ? cooling_.SetFan(usb_, level) : E_NOTIMPL;
}
HRESULT CgBulkBoard::GetTecVoltage(uint32_t* voltage) {
  return d_.cooled ? poweredcooling::ReadTecVoltage(usb_, voltage, cooledreg::kTecVoltage) : E_NOTIMPL;
}

// The cooled boards' status light; an uncooled board's only where its
// first light is the board's own.
bool CgBulkBoard::SetLight(uint16_t led, uint16_t state, HRESULT* hr) {
  // True means the call was answered here, even when the answer is E_NOTIMPL for a light other
  // than 0; false leaves *hr unset.
  if (d_.light == CgLight::kFirstOnly) {
    *hr = led != 0 ? E_NOTIMPL : WriteStatusLight(usb_, state);
    return true;
  }
  if (!d_.cooled) return false;
  *hr = WriteStatusLight(usb_, state);
  return true;
}
bool CgBulkBoard::SetTailLight(int32_t on, HRESULT* hr) {
  if (!d_.cooled) return false;
  *hr = WriteStatusLight(usb_, static_cast<uint16_t>(on));
  return true;
}
bool CgBulkBoard::SetHeat(uint16_t level, HRESULT* hr) {
  if (!d_.cooled) return false;
  *hr = cooling_.SetHeat(usb_, level);
  return true;
}

void CgBulkBoard::ReadGps() { gps_ = ReadBoardGps(usb_); }

}  // namespace vantrel
