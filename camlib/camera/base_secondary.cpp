// BaseImpl: the secondary interfaces. The nominal frame rates read the model
// record and the notifications go to the event delivery; the other
// operations need the device services or the preset store and answer
// E_NOTIMPL until those exist.
#include "camera/base_impl.h"
#include "device/catalogue.h"

namespace vantrel {

namespace {

constexpr uint32_t kDefaultFrameRate = 25;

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

HRESULT BaseImpl::GetHistogramN(HistogramCallback fn, void* ctx, int32_t count) { return InstallHistogram(fn, ctx, count); }
HRESULT BaseImpl::put_ModeExpoTime(int32_t, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::get_ModeExpoTime(int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT BaseImpl::put_PipelineByte(int32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::get_PipelineByte(int32_t*) { return E_NOTIMPL; }

// ISerialNumber.
HRESULT BaseImpl::get_SerialNumber(char*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_ModelName(char*) { return E_NOTIMPL; }

// IPreset.
HRESULT BaseImpl::get_PresetCount() { return E_NOTIMPL; }
HRESULT BaseImpl::get_PresetTableName(char16_t*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_Preset(uint32_t, PresetRecord*) { return E_NOTIMPL; }
HRESULT BaseImpl::AddPreset(const char16_t*, double, double) { return E_NOTIMPL; }
HRESULT BaseImpl::ApplyPreset(int32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::ReplacePreset(uint32_t, double, double) { return E_NOTIMPL; }
HRESULT BaseImpl::SetPresets(const PresetRecord*, uint32_t) { return E_NOTIMPL; }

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

// IVersion.
HRESULT BaseImpl::get_FwVersion(char*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_HwVersion(char*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_ProductionDate(char*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_FpgaVersion(char*) { return E_NOTIMPL; }
HRESULT BaseImpl::get_Revision(uint16_t*) { return E_NOTIMPL; }

// IST4.
HRESULT BaseImpl::ST4PlusGuide(uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::ST4PlusGuideState() { return E_NOTIMPL; }

// IUpdate.
HRESULT BaseImpl::WriteBlock(uint32_t, const void*, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::IsBusy(uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::SetProgramMode(uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::ResetDevice() { return E_NOTIMPL; }
HRESULT BaseImpl::Restart() { return E_NOTIMPL; }
HRESULT BaseImpl::ReadBlock(uint32_t, void*, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::Erase(uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::bFWWrite(uint32_t, const void*) { return E_NOTIMPL; }
HRESULT BaseImpl::bFWRead(uint32_t, void*) { return E_NOTIMPL; }
HRESULT BaseImpl::WriteFirmwareImage(const void*, uint32_t, ProgressCallback, void*) {
  return E_NOTIMPL;
}

// IAF.
HRESULT BaseImpl::WriteRegister(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT BaseImpl::ReadRegister(uint32_t, uint16_t*) { return E_NOTIMPL; }
HRESULT BaseImpl::WriteEEPROM(uint32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT BaseImpl::ReadEEPROM(uint32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }

}  // namespace vantrel
