// BaseImpl: the secondary interfaces. The nominal frame rates read the model
// record, the notifications go to the event delivery, serial number,
// versions, guide port and the lens controller's access reach the device;
// IPreset lives in base_preset.cpp and IUpdate in base_update.cpp.
#include <cstring>
#include <string>

#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "host/wtext.h"
#include "pipeline/core/pipeline.h"

namespace vantrel {

namespace {

constexpr uint32_t kDefaultFrameRate = 25;
constexpr uint32_t kSt4Stop = 4;
constexpr uint32_t kLensEepromBase = 106;

}  // namespace

// IInternal.
HRESULT BaseImpl::get_NominalFrameRate() { return get_NominalFrameRateOf(CurrentResolution()); }

// An index beyond the preview rows reads row 0.
HRESULT BaseImpl::get_NominalFrameRateOf(uint32_t index) {
  const ResolutionRow* row = Row(index);
  if (!row) row = Row(0);
  const uint32_t fps = row ? row->fps : 0;
  return static_cast<HRESULT>(fps ? fps : kDefaultFrameRate);
}

HRESULT BaseImpl::GetHistogramN(HistogramCallback fn, void* ctx, int32_t count) {
  return InstallHistogram(fn, ctx, count);
}

// The exposure time of trigger mode or of video mode: kept for its mode,
// sent to the device at once when the device is in that mode, and stored.
HRESULT BaseImpl::put_ModeExpoTime(int32_t trigger, uint32_t time) {
  if (!model || !(model->flag & modelflag::kTrigger)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  const bool inTrigger = device && device->triggerMode != 0;
  (trigger ? pl->triggerExpoTime : pl->videoExpoTime) = time;
  if ((trigger != 0) == inTrigger) pl->SetExpoTime(time);
  if (cfg && cfg->active()) cfg->PutUInt(trigger ? "TriggerModeTime" : "VideoModeTime", time);
  return S_OK;
}

HRESULT BaseImpl::get_ModeExpoTime(int32_t trigger, int32_t* time) {
  if (!time) return E_POINTER;
  if (!model || !(model->flag & modelflag::kTrigger)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  *time = static_cast<int32_t>(trigger ? pl->triggerExpoTime : pl->videoExpoTime);
  return S_OK;
}

// The pipeline's leading setting byte; its tone tables (and a colour
// camera's white-balance tables) follow it.
HRESULT BaseImpl::put_PipelineByte(int32_t value) {
  if (!pl) return E_UNEXPECTED;
  const bool colour = !(model && (model->flag & modelflag::kMono));
  const bool done = WithPipeline(*pl, [&](auto* p) {
    p->settings.stageMask = static_cast<uint8_t>(value);
    pl::PL_UpdateLut(p);
    if (colour) pl::PL_UpdateWBGain(p);
  });
  return done ? S_OK : E_UNEXPECTED;
}

HRESULT BaseImpl::get_PipelineByte(int32_t* value) {
  if (!value) return E_POINTER;
  *value = 0;
  if (pl) WithPipeline(*pl, [&](auto* p) { *value = p->settings.stageMask; });
  return S_OK;
}

// ISerialNumber. The serial number is copied without its terminator, so
// it goes through a text of the field's size; a camera without one leaves an
// empty text, never the caller's old bytes.
HRESULT BaseImpl::get_SerialNumber(char* out) {
  if (!out) return E_POINTER;
  *out = 0;
  char serial[sizeof PlBase::serialNumber + 1] = {};
  const HRESULT hr = pl ? pl->CopySerialNumber(serial) : E_NOTIMPL;
  if (hr >= 0) std::memcpy(out, serial, std::strlen(serial) + 1);
  return hr;
}

HRESULT BaseImpl::get_ModelName(char* out) {
  if (!out) return E_POINTER;
  const std::string name = model && model->name ? host::ToUtf8(model->name) : std::string();
  std::memcpy(out, name.c_str(), name.size() + 1);
  return S_OK;
}

// ImplCallback: the device and pipeline layers report through the same
// notifications that start installs, so each raises its event and then the
// host's callback.
void BaseImpl::OnExpo() { NotifyExpo(); }
void BaseImpl::OnTempTint(int32_t temp, int32_t tint) { NotifyTempTint(temp, tint); }
void BaseImpl::OnWhiteBalanceGain(const int32_t* gain) { NotifyWhiteBalanceGain(gain); }
void BaseImpl::OnChrome() { NotifyChrome(); }
void BaseImpl::OnBlackBalance(const uint16_t* level) { NotifyBlackBalance(level); }
void BaseImpl::OnFfcDone() { NotifyFfcDone(); }
void BaseImpl::OnDfcDone() { NotifyDfcDone(); }
void BaseImpl::OnFpncDone() { NotifyFpncDone(); }

// IVersion: the named information of the same names. A camera that lacks
// one (a board without an FPGA version) answers as query_Name does, with an
// empty text rather than the caller's old bytes.
namespace {
HRESULT VersionText(BaseImpl& cam, const char* name, char* out) {
  if (!out) return E_POINTER;
  *out = 0;
  return cam.query_Name(name, out, 0);
}
}  // namespace
HRESULT BaseImpl::get_FwVersion(char* out) { return VersionText(*this, "fwversion", out); }
HRESULT BaseImpl::get_HwVersion(char* out) { return VersionText(*this, "hwversion", out); }
HRESULT BaseImpl::get_ProductionDate(char* out) { return VersionText(*this, "productiondate", out); }
HRESULT BaseImpl::get_FpgaVersion(char* out) { return VersionText(*this, "fpgaversion", out); }

HRESULT BaseImpl::get_Revision(uint16_t* out) {
  if (!out) return E_POINTER;
  *out = static_cast<uint16_t>(query_Name("revision", nullptr, 0));
  return S_OK;
}

// IST4. Direction 4 stops guiding and needs no duration.
HRESULT BaseImpl::ST4PlusGuide(uint32_t direction, uint32_t duration) {
  if (direction > kSt4Stop || (direction < kSt4Stop && duration == 0)) return E_INVALIDARG;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->ST4PlusGuide(direction, duration);
}

HRESULT BaseImpl::ST4PlusGuideState() {
  if (!device) return E_UNEXPECTED;
  return device->ST4PlusGuideState() ? S_OK : S_FALSE;
}

// IAF: the lens controller's way to the device. Its EEPROM lies from byte
// 106 on USB cameras.
HRESULT BaseImpl::WriteRegister(uint32_t reg, uint16_t value) {
  return device ? device->WriteRegister(reg, value) : E_UNEXPECTED;
}

HRESULT BaseImpl::ReadRegister(uint32_t reg, uint16_t* value) {
  return device ? device->ReadRegister(reg, value) : E_UNEXPECTED;
}

HRESULT BaseImpl::WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) {
  return DeviceEeprom(true, usb ? address + kLensEepromBase : address, const_cast<uint8_t*>(data), length);
}

HRESULT BaseImpl::ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) {
  return DeviceEeprom(false, usb ? address + kLensEepromBase : address, buffer, length);
}

}  // namespace vantrel
