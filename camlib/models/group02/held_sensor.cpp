#include "models/group02/held_sensor.h"

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace {

constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

}  // namespace

namespace held {

HRESULT SendSensorRows(CSonyCmos& cam, const HeldSensor& sensor, const RegRow* rows, uint16_t count) {
  return sensor.overI2c ? SendI2cRows(cam, rows, count) : SendBulkRows(cam, rows, count, kSensorTarget);
}

HRESULT SendI2cRows(CSonyCmos& cam, const RegRow* rows, uint16_t count) {
  const RegProgram p{ProgramTarget::kSensor, ProgramEnd::kStops, rows, count};
  return RunProgramWith(p,
                        [&cam](ProgramTarget, uint16_t reg, uint16_t value) { return cam.bWriteSonyI2C(reg, value); });
}

}  // namespace held

HeldSensorBase::HeldSensorBase(const HeldSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
      sensor_(sensor),
      line_(sensor.initialLine),
      winH_(sensor.initialHeight) {}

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

}  // namespace vantrel
