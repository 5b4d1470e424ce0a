#include "models/group02/held_sensor.h"

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

}  // namespace

HeldSensorBase::HeldSensorBase(const HeldSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
      sensor_(sensor),
      line_(sensor.initialLine),
      winH_(sensor.initialHeight) {}

HRESULT HeldSensorBase::SendSensorRows(const RegRow* rows, uint16_t count) {
  return sensor_.overI2c ? SendI2cRows(rows, count) : SendBulkRows(*this, rows, count, kSensorTarget);
}

HRESULT HeldSensorBase::SendI2cRows(const RegRow* rows, uint16_t count) {
  const RegProgram p{ProgramTarget::kSensor, ProgramEnd::kStops, rows, count};
  return RunProgramWith(p, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteSonyI2C(reg, value); });
}

void HeldSensorBase::SetHighBitDepth(bool) {  // 20
  bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
  ReapplySpeed();
}

HRESULT HeldSensorBase::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(*this, version); }  // 146

uint8_t HeldSensorBase::Resolution() { return Pl().resolution; }

uint32_t HeldSensorBase::RowWidth() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->width : 0;
}

uint32_t HeldSensorBase::RowHeight() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->height : 0;
}

bool HeldSensorBase::HighBitDepth() { return Pl().IsHighBitDepth(); }

bool HeldSensorBase::FastLink() const { return Cam::model && (Cam::model->flag & kFastLinkBits); }

HRESULT HeldSensorBase::SwitchResolution(uint32_t res, int32_t entering) {
  Pl().resolution = still_.Target(Resolution(), res, entering);
  SendList(sensor_.standby);
  WriteModeTable();
  return SendList(sensor_.release);
}

HRESULT HeldSensorBase::ReapplySpeed() {
  PlBase& pl = Pl();
  return pl.SetSpeed(pl.speed, true);
}

HRESULT HeldSensorBase::OpenThenVersions(const BoardChipCheck& check) {
  HRESULT hr = bOpenUSB(true, false);
  if (hr < 0) return hr;
  if (check.reg && (hr = ChipCheck(*this, check, "OpenUSB", true)) < 0) return hr;
  uint8_t byte = 0;
  if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
  boardVersion = byte;
  return check.fpgaVersionRegister ? bReadReg(check.fpgaVersionRegister, &fpgaVersion) : S_OK;
}

}  // namespace vantrel
