// The answers of a camera object that lacks an operation.
#include "camera/impl_base.h"

namespace vantrel {

HRESULT ImplBase::put_Size(uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Size(int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_eSize(uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_eSize(uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::LevelRangeAuto() { return E_NOTIMPL; }
HRESULT ImplBase::GetHistogram(HistogramCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ExpoCallback(ExpoCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::get_AutoExpoEnable(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AutoExpoEnable(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_AutoExpoTarget(uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AutoExpoTarget(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::AwbInit(WhiteBalanceCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::put_CommonAuxRect(const RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_CommonAuxRect(RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AuxRectBlink(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_AuxRectBlink(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VignetEnable(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_VignetEnable(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VignetAmountReal(double) { return E_NOTIMPL; }
HRESULT ImplBase::get_VignetAmountReal(double*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VignetMidPointReal(double) { return E_NOTIMPL; }
HRESULT ImplBase::get_VignetMidPointReal(double*) { return E_NOTIMPL; }
HRESULT ImplBase::put_WhiteBalanceGain(const int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_WhiteBalanceGain(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Hue(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Hue(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Saturation(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Saturation(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Brightness(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Brightness(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_ExpoTime(uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ExpoTime(uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_ExpoAGain(uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ExpoAGain(uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_LevelRange(const uint16_t*, const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_LevelRange(uint16_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_Contrast(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Contrast(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Gamma(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Gamma(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Chrome(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Chrome(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_VFlip(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VFlip(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_HFlip(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_HFlip(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_Speed(uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Speed(uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_MaxSpeed() { return E_NOTIMPL; }
HRESULT ImplBase::put_HZ(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_HZ(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Mode(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Mode(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ChromeCallback(ChromeCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::get_ExpTimeRange(uint32_t*, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_ExpoAGainRange(uint16_t*, uint16_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_ResolutionNumber() { return E_NOTIMPL; }
HRESULT ImplBase::get_Resolution(uint32_t, int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_TempTint(int32_t, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_TempTint(int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VignetAmountInt(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_VignetAmountInt(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_VignetMidPointInt(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_VignetMidPointInt(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::AwbOnce(TempTintCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AWBAuxRect(const RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_AWBAuxRect(RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AEAuxRect(const RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_AEAuxRect(RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_MonoMode() { return E_NOTIMPL; }
HRESULT ImplBase::put_MaxAutoExpoTimeAGain(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_RealExpoTime(uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_MaxBitDepth() { return E_NOTIMPL; }
HRESULT ImplBase::get_HighBitDepth(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_HighBitDepth(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Temperature(int16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Temperature(int16_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_Roi(uint32_t, uint32_t, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Roi(uint32_t*, uint32_t*, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_Fan(int16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Fan(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_TEC(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_TEC(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_ResolutionRatio(uint32_t, int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_TECTarget(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_TECTarget(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Field() { return E_NOTIMPL; }
HRESULT ImplBase::get_PixelSize(uint32_t, float*, float*) { return E_NOTIMPL; }
HRESULT ImplBase::get_FanMaxSpeed() { return E_NOTIMPL; }
HRESULT ImplBase::get_FrameRate(uint32_t*, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Option(uint32_t, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Option(uint32_t, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Linear(const uint8_t*, const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Curve(const uint8_t*, const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ColorMatrix(const double*) { return E_NOTIMPL; }
HRESULT ImplBase::put_InitWBGain(const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_BlackBalance(const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_BlackBalance(uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::AbbOnce(BlackBalanceCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::put_ABBAuxRect(const RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_ABBAuxRect(RECT*) { return E_NOTIMPL; }
HRESULT ImplBase::get_PixelFormat(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_PixelFormat(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::FfcOnce() { return E_NOTIMPL; }
HRESULT ImplBase::get_FfcFrames(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_FfcFrames(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::IoControl(uint32_t, uint32_t, int32_t, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::DfcOnce() { return E_NOTIMPL; }
HRESULT ImplBase::get_DfcFrames(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_DfcFrames(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_RealTime(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_RealTime(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::Flush() { return E_NOTIMPL; }
HRESULT ImplBase::put_Negative(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_Negative(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_LEDState(uint16_t, uint16_t, uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::read_EEPROM(int32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::write_EEPROM(int32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::read_UART(uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::write_UART(const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::DfcExport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::DfcImport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::FfcExport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::FfcImport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::read_Pipe(uint32_t, void*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::write_Pipe(uint32_t, const void*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::feed_Pipe(uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_MaxAutoExpoTimeAGain(uint32_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_MinAutoExpoTimeAGain(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_MinAutoExpoTimeAGain(uint32_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_FocusMotor(FocusMotorRecord*) { return E_NOTIMPL; }
HRESULT ImplBase::get_FinalSize(int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_LevelRangeV2(uint16_t, const RECT*, const uint16_t*, const uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_LevelRangeV2(uint16_t*, RECT*, uint16_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_RawFormat(uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::Trigger(uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_ModelFlag(uint64_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_RoiN(const uint32_t*, const uint32_t*, const uint32_t*, const uint32_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_AutoExpoRange(uint32_t, uint32_t, uint16_t, uint16_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_AutoExpoRange(uint32_t*, uint32_t*, uint16_t*, uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_EepromSize(uint16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_SelfTrigger(const SelfTriggerRecord*) { return E_NOTIMPL; }
HRESULT ImplBase::get_SelfTrigger(SelfTriggerRecord*) { return E_NOTIMPL; }
HRESULT ImplBase::get_PixelFormatSupport(int8_t, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_XY(int32_t, int32_t, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::FpncOnce() { return E_NOTIMPL; }
HRESULT ImplBase::get_FpncFrames(int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_FpncFrames(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::FpncExport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::FpncImport(const char16_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_BinningNumber() { return E_NOTIMPL; }
HRESULT ImplBase::get_BinningValue(uint32_t, const char**) { return E_NOTIMPL; }
HRESULT ImplBase::get_BinningMethod(uint32_t, const char**) { return E_NOTIMPL; }
HRESULT ImplBase::get_Binning(const char**, const char**) { return E_NOTIMPL; }
HRESULT ImplBase::put_Binning(const char*, const char*) { return E_NOTIMPL; }
HRESULT ImplBase::Start(DataCallbackV1, DataCallbackV2, DataCallbackV4, DataCallbackExt, BufferCallback, void*, EventCallback, EventCallbackExt, void*, void*, uint32_t) { return E_NOTIMPL; }
void ImplBase::Stop() {}
void ImplBase::Close() {}
HRESULT ImplBase::Snap(uint32_t, uint32_t, uint32_t, uint64_t) { return E_NOTIMPL; }
HRESULT ImplBase::Pause(uint8_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_RoiMode(int32_t, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_RoiMode(int32_t*, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_RawCallback(RawCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::GetHistogramV2(HistogramCallbackV2, void*) { return E_NOTIMPL; }
HRESULT ImplBase::put_Demosaic(DemosaicCallback, void*) { return E_NOTIMPL; }
HRESULT ImplBase::DllVenReq(uint32_t, uint8_t, uint8_t, uint16_t, uint16_t, void*, uint32_t, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::get_FrameCounters(uint32_t*, uint32_t*, uint32_t*, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::export_Cfg(const char*) { return E_NOTIMPL; }
const CamModel* ImplBase::query_Model() { return nullptr; }
HRESULT ImplBase::rwc_Flash(uint32_t, uint32_t, uint32_t, void*) { return E_NOTIMPL; }
HRESULT ImplBase::DllResetDefect() { return E_NOTIMPL; }
HRESULT ImplBase::AAF(int32_t, int32_t, void*) { return E_NOTIMPL; }
HRESULT ImplBase::get_DeviceList(int8_t, uint32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::DllRdEEPROM(uint32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::DllWrEEPROM(uint32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_LensInfo(LensInfo*) { return E_NOTIMPL; }
HRESULT ImplBase::get_AFState(int32_t*, int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::put_AFMode(uint32_t, int32_t, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_AFRoi(uint32_t, uint32_t, uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_AFAperture(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_AFFMPos(int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::PullImage(uint32_t, void*, int32_t, int32_t, FrameInfo*) { return E_NOTIMPL; }
HRESULT ImplBase::PullStillImage(uint32_t, void*, int32_t, int32_t, FrameInfo*) { return E_NOTIMPL; }
HRESULT ImplBase::TriggerSync(uint32_t, void*, int32_t, int32_t, FrameInfo*) { return E_NOTIMPL; }
HRESULT ImplBase::DllSetHwEvent(uint32_t, int32_t, uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::get_AFRoi(int32_t*, int32_t*, int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT ImplBase::query_Capability(const char*, int32_t, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::query_Name(const char*, void*, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::set_Name(const char*, const void*, int32_t) { return E_NOTIMPL; }
HRESULT ImplBase::put_Process(ProcessCallback, void*) { return E_NOTIMPL; }
void ImplBase::Delete() {}
HRESULT ImplBase::StartCamera(uint32_t) { return E_NOTIMPL; }
HRESULT ImplBase::StopCamera() { return E_NOTIMPL; }
HRESULT ImplBase::SwitchStillResolution(uint32_t, int32_t, int32_t) { return E_NOTIMPL; }
}  // namespace vantrel
