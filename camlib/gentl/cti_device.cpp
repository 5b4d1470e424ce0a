#include "gentl/cti_device.h"

#include <algorithm>
#include <cstring>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "gentl/camera_model.h"

namespace vantrel::gentl {
namespace {

constexpr uint32_t kEventRoi = 0xB;
constexpr uint32_t kEventGone = 0x81;
// Texts of named information go into a host buffer whose size the caller
// does not pass (the version and date exports): no more is copied then than
// the 16 bytes every camera's version texts fill at most.
constexpr size_t kNamedTextBytes = 16;

bool ModelBit(const CamModel* model, unsigned bit) { return model && ((model->flag >> bit) & 1); }

uint32_t QuirkBits(const Quirks& q) {
  return (q.activesilicon ? kQuirkActiveSilicon : 0u) | (q.itk ? kQuirkItk : 0u) | (q.cl ? kQuirkCl : 0u);
}

TextList Names(const std::vector<const std::string*>& names) {
  TextList list{};
  for (const std::string* n : names) {
    if (list.count == kMaxBinningNames) break;
    list.value[list.count++] = n->c_str();
  }
  return list;
}

}  // namespace

CtiDevice::CtiDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<CtiCam> cam, uint32_t claimWaitMs)
    : Cam(model, cfg, nullptr), cam_(std::move(cam)), session_(cam_, claimWaitMs) {}

CtiDevice::~CtiDevice() { Shut(); }

void CtiDevice::Shut() {
  ops_.reset();
  session_.release();
}

HRESULT CtiDevice::Acquire() {
  if (!cam_) return E_UNEXPECTED;
  const HRESULT hr = session_.acquire([this](FrontBuffer* record) { onframe(record); },
                                      [this] { EvtCallback(kEventGone); });
  if (hr < 0) return hr;
  const std::shared_ptr<CtiModule> module = cam_->module();
  if (!module) return E_UNEXPECTED;
  const CtiApi* api = &module->api();  // the session keeps the module loaded
  const PortPair camera{CtiReadPort{{api, session_.port(), 0}}, CtiWritePort{{api, session_.port(), 0}}};
  const PortPair grabber{CtiReadPort{{api, session_.deviceHandle(), 0}},
                         CtiWritePort{{api, session_.deviceHandle(), 0}}};
  ops_ = std::make_unique<FeatureOps>(cam_->map(), camera, cam_->grabber(), grabber, QuirkBits(module->quirks()),
                                      module->path());
  return hr;
}

void CtiDevice::Release() { Shut(); }

RegionState CtiDevice::Region() const {
  RegionState r;
  r.rect = Rect{static_cast<int32_t>(roi[0]), static_cast<int32_t>(roi[1]), static_cast<int32_t>(roi[2]),
                static_cast<int32_t>(roi[3])};
  for (const RECT& c : colList) r.columns.push_back({static_cast<uint32_t>(c.left), static_cast<uint32_t>(c.right)});
  for (const RECT& w : rowList) r.rows.push_back({static_cast<uint32_t>(w.top), static_cast<uint32_t>(w.bottom)});
  r.binnedWidth = BinnedWidth();
  r.binnedHeight = BinnedHeight();
  return r;
}

uint32_t CtiDevice::GetCameraType() {
  if (!ops_ || !pl_) return 0;
  const HRESULT hr = ops_->ApplyStoredSettings(pl_->pixelFormat, pl_->bayerPattern, binIndex, binMethod, Region());
  LOG_DEBUG("%s: hr = 0x%08x", "firstopen", static_cast<unsigned>(hr));
  return 0;
}

// The producer filled a buffer the camera object lent it: it leaves whatever
// list still holds it and joins the filled frames.
void CtiDevice::onframe(FrontBuffer* record) {
  if (!frames_ || !pl_) return;
  FrontBuffer* b = frames_->getFree(record);
  pl_->PlbPrepareFrame(b);
  pl_->PlbAutoExposure(b);
  frames_->putFilled(b, pl_->realtime != 0 && triggerMode == 0);
}

HRESULT CtiDevice::StartEngine(FrontBuffer* table, uint32_t count) {
  const CtiSession::Command command = [this](const char* name) {
    return ops_ ? ops_->WriteCommand(name) : E_UNEXPECTED;
  };
  if (count == 0) return session_.startEngine(nullptr, 0, command);
  if (frames_) {
    // Only buffers that exist are lent; and a buffer the pipeline hands back
    // while the engine starts must already go to the producer.
    count = std::min(count, frames_->createdCount());
    frames_->cycl = true;
  }
  const HRESULT hr = session_.startEngine(table, count, command);
  if (hr < 0 && frames_) frames_->cycl = false;
  return hr;
}

HRESULT CtiDevice::AnnounceBuffers(FrontBuffer* buffers, uint32_t count) { return session_.requeue(buffers, count); }

HRESULT CtiDevice::ApplyPixelFormat() {
  if (!ops_ || !pl_) return E_UNEXPECTED;
  return ops_->ApplyPixelFormat(pl_->pixelFormat, pl_->bayerPattern);
}

// The format is the pipeline side's; while streaming the device keeps the one
// its buffers were sized for.
void CtiDevice::SetHighBitDepth(bool) {
  if (!session_.streaming()) ApplyPixelFormat();
}
void CtiDevice::SetPixelFormat(uint8_t) {
  if (!session_.streaming()) ApplyPixelFormat();
}

void CtiDevice::SetTriggerMode() {
  if (ops_) ops_->SetTriggerMode(triggerMode, triggerParam != 0);
}

HRESULT CtiDevice::bWriteRoi(const RECT*) {
  if (!ops_) return E_UNEXPECTED;
  const HRESULT hr = ops_->WriteRoi(Region());
  if (hr < 0) return hr;
  EvtCallback(kEventRoi);
  return S_OK;
}

HRESULT CtiDevice::SetRoiN(const RECT* rects, uint32_t count) {
  RECT bounding{};
  return ValidateRoiN(&bounding, rects, count, 1, 1, 1, 1);
}

HRESULT CtiDevice::NormalizeRoi(RECT* rect) {
  if (!rect) return E_POINTER;
  if (!ops_) return S_OK;
  const Rect r = ops_->NormalizeRoi(Rect{rect->left, rect->top, rect->right, rect->bottom}, BinnedWidth(),
                                    BinnedHeight());
  *rect = RECT{r.left, r.top, r.right, r.bottom};
  return S_OK;
}

uint32_t CtiDevice::GetCaps() {
  const uint32_t caps = cam_ && cam_->map() ? CapabilityWord(*cam_->map()) : 0;
  return caps | (ModelBit(model, 56) ? 0x10000u : 0u);
}

HRESULT CtiDevice::Trigger(uint16_t count) { return ops_ ? ops_->Trigger(count) : E_UNEXPECTED; }
HRESULT CtiDevice::DeviceReset() { return ops_ ? ops_->WriteCommand("DeviceReset") : E_UNEXPECTED; }
HRESULT CtiDevice::IspEn(bool on) { return Bool("ISP", on); }
HRESULT CtiDevice::SetExpoTime(uint32_t time) { return Integral("ExposureTime", time); }
HRESULT CtiDevice::SetExpoGain(uint16_t gain) { return Integral("Gain", gain); }
HRESULT CtiDevice::ReadDefect(std::vector<uint8_t>&) { return S_OK; }

HRESULT CtiDevice::SetLEDState(uint16_t a, uint16_t b, uint16_t c) {
  if (!ops_) return E_UNEXPECTED;
  const uint32_t words[3] = {a, b, c};
  return ops_->WriteData("Led", words, sizeof words);  // little-endian host: the words as the camera takes them
}

HRESULT CtiDevice::ReadEEPROM(uint32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT CtiDevice::WriteEEPROM(uint32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT CtiDevice::GetWord2B(uint16_t*) { return S_OK; }
HRESULT CtiDevice::RwcFlash(uint32_t, uint32_t, uint32_t, void*) { return E_INVALIDARG; }
HRESULT CtiDevice::SetHeat(uint16_t level) { return Integral("Heat", level); }
HRESULT CtiDevice::SetTEC(int32_t on) { return Bool("TECEnable", on != 0); }
HRESULT CtiDevice::SetTECTarget(int32_t target) { return Integral("TECTarget", target, 0u); }
HRESULT CtiDevice::SetFan(int32_t level) { return Integral("Fan", static_cast<uint16_t>(level)); }
HRESULT CtiDevice::SetCG(int32_t mode) {
  return ops_ ? ops_->SetCG(static_cast<uint32_t>(mode), model ? model->flag : 0) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetBlackLevel(uint16_t level) { return Integral("BlackLevel", level); }
HRESULT CtiDevice::GetTemperature(int16_t* temperature) {
  return ops_ ? ops_->GetTemperature(temperature) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetLowNoise(int32_t) { return Bool("LowNoise", pl_ && pl_->GetLowNoise()); }

HRESULT CtiDevice::IspSetWB(const int32_t gain[3]) { return ops_ ? ops_->IspSetWB(gain) : E_UNEXPECTED; }
HRESULT CtiDevice::IspSetBB(const uint16_t level[3]) { return ops_ ? ops_->IspSetBB(level) : E_UNEXPECTED; }
HRESULT CtiDevice::IspSetMatrix(const double matrix[9]) { return ops_ ? ops_->IspSetMatrix(matrix) : E_UNEXPECTED; }
HRESULT CtiDevice::IspRect(FeatureOps::IspRect which, const RECT* rect) const {
  if (!ops_) return E_UNEXPECTED;
  if (!rect) return E_POINTER;
  // x, y, width and height, each as 16 bits.
  const uint16_t v[4] = {static_cast<uint16_t>(rect->left), static_cast<uint16_t>(rect->top),
                         static_cast<uint16_t>(rect->right - rect->left),
                         static_cast<uint16_t>(rect->bottom - rect->top)};
  return ops_->IspSetRect(which, v);
}
HRESULT CtiDevice::IspSetAWBRect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Awb, rect); }
HRESULT CtiDevice::IspSetAERect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Ae, rect); }
HRESULT CtiDevice::IspSetABBRect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Abb, rect); }
HRESULT CtiDevice::IspSetGamma(const uint16_t* table, uint32_t bits) {
  if (!ops_) return E_UNEXPECTED;
  if (!table) return E_POINTER;
  return ops_->IspSetGamma(table, bits);
}

HRESULT CtiDevice::Pause(bool pause) { return Integral("Pause", static_cast<int32_t>(pause), 0u); }
HRESULT CtiDevice::DdrFlush() { return ops_ ? ops_->WriteCommand("Flush") : E_UNEXPECTED; }
HRESULT CtiDevice::SetRealtime(bool on) { return Bool("Realtime", on); }
uint32_t CtiDevice::GetMaxFrameRate() { return ops_ ? ops_->GetFrameRateLimit(true) : 0; }
uint32_t CtiDevice::GetMinFrameRate() { return ops_ ? ops_->GetFrameRateLimit(false) : 0; }
HRESULT CtiDevice::SetFrameRate(uint32_t rate) { return Integral("AcquisitionFrameRate", rate); }
HRESULT CtiDevice::SetSharpen(int32_t value) {
  return ops_ ? ops_->SetSharpen(static_cast<uint32_t>(value)) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetDenoise(int32_t value) {
  return ops_ ? ops_->SetDenoise(static_cast<uint32_t>(value)) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetHwPercent(int32_t percent) { return Integral("HwPercent", static_cast<uint8_t>(percent)); }
HRESULT CtiDevice::SetAntiShutter(int32_t on) { return Bool("AntiShutter", static_cast<uint8_t>(on) != 0); }

HRESULT CtiDevice::Delay(const char* name, uint32_t value) {
  if (!(GetCaps() & 0x200)) return E_NOTIMPL;
  return Integral(name, value);
}
HRESULT CtiDevice::SetExposurePostDelay(uint32_t value) { return Delay("ExposurePostDelay", value); }
HRESULT CtiDevice::SetExposurePreDelay(uint32_t value) { return Delay("ExposurePreDelay", value); }
HRESULT CtiDevice::SetLinePostDelay(uint32_t value) { return Delay("LinePostDelay", value); }
HRESULT CtiDevice::SetLinePreDelay(uint32_t value) { return Delay("LinePreDelay", value); }

HRESULT CtiDevice::GetPower(uint32_t* power) {
  if (!power) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = Read("Power", &v);
  if (hr >= 0) *power = static_cast<uint32_t>(v);
  return hr;
}
HRESULT CtiDevice::SetGlobalReset(int32_t on) { return Bool("GlobalReset", on != 0); }
HRESULT CtiDevice::GetSequencerMode(int32_t* mode) {
  if (!ops_) return E_UNEXPECTED;
  if (!mode) return E_POINTER;
  uint8_t on = 0;
  const HRESULT hr = ops_->GetSequencerMode(&on);
  if (hr >= 0) *mode = on;
  return hr;
}
HRESULT CtiDevice::SetSequencerMode(int32_t mode) { return Integral("SequencerMode", static_cast<uint8_t>(mode)); }
HRESULT CtiDevice::SetSequencerNumber(uint32_t number) { return Integral("SequencerNumber", number); }
HRESULT CtiDevice::SetSequencerExpoTime(uint32_t index, uint32_t time) {
  return ops_ ? ops_->SetSequencerEntry("SequencerExposureTime", index, time) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetSequencerGain(uint32_t index, uint16_t gain) {
  return ops_ ? ops_->SetSequencerEntry("SequencerGain", index, gain) : E_UNEXPECTED;
}

// 1 while no event is pending, 0 (S_OK) when one is.
HRESULT CtiDevice::GetHwEvent(uint32_t* state) {
  int32_t v = 0;
  const HRESULT hr = Read("HwEvent", &v);
  if (hr < 0) return hr;
  if (state) *state = static_cast<uint32_t>(v);
  return v == 0 ? 1 : S_OK;
}
HRESULT CtiDevice::SetPortByte(uint32_t port, uint8_t enable, uint32_t) {
  if (!ModelBit(model, 42)) return E_NOTIMPL;
  if (!ops_) return E_UNEXPECTED;
  const uint32_t words[2] = {port & 0xFFFFu, enable};
  return ops_->WriteData("HwEvent", words, sizeof words);
}
HRESULT CtiDevice::SetTestPattern(int32_t pattern) { return Integral("TestPattern", pattern, 0u); }

// A humidity and temperature pair read as one value: humidity in the high half.
HRESULT CtiDevice::ReadHalves(const char* name, int16_t* high, int16_t* low) const {
  if (!high || !low) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = Read(name, &v);
  if (hr < 0) return hr;
  *high = static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
  *low = static_cast<int16_t>(v & 0xFFFF);
  return hr;
}
HRESULT CtiDevice::GetChamberHT(int16_t* humidity, int16_t* temperature) {
  return ReadHalves("ChamberHT", humidity, temperature);
}
HRESULT CtiDevice::GetEnvHT(int16_t* humidity, int16_t* temperature) {
  return ReadHalves("EnvHT", humidity, temperature);
}
HRESULT CtiDevice::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  if (!ops_) return E_UNEXPECTED;
  *voltage = ops_->GetTecVoltage();
  return S_OK;
}
HRESULT CtiDevice::SetTecVoltage(uint32_t voltage) { return Integral("TecVoltage", voltage); }
HRESULT CtiDevice::SetLightSource(int32_t value) { return Integral("LightSource", static_cast<uint16_t>(value)); }
HRESULT CtiDevice::WriteUART(const uint8_t* data, uint32_t length) {
  if (!ops_) return E_UNEXPECTED;
  return data || length == 0 ? ops_->WriteUart(data, length) : E_POINTER;
}
HRESULT CtiDevice::ReadUART(uint8_t* buffer, uint32_t length) {
  if (!ops_) return E_UNEXPECTED;
  return buffer || length == 0 ? ops_->ReadUart(buffer, length) : E_POINTER;
}
HRESULT CtiDevice::SetHdrKb(uint32_t k, uint32_t b) {
  const HRESULT hr = Integral("HdrK", static_cast<uint16_t>(k));
  return hr < 0 ? hr : Integral("HdrB", static_cast<uint16_t>(b));
}
HRESULT CtiDevice::SetHdrThreshold(uint32_t threshold) {
  return Integral("HdrThreshold", static_cast<uint16_t>(threshold));
}
HRESULT CtiDevice::SetOverClock(uint32_t value) { return Integral("OverClock", static_cast<uint8_t>(value)); }
HRESULT CtiDevice::SetBitRange(uint32_t value) { return Integral("BitRange", static_cast<uint8_t>(value)); }
uint32_t CtiDevice::GetOverClockMax() {
  const TLNode* n = cam_ && cam_->map() ? cam_->map()->find("OverClock") : nullptr;
  return n ? (n->integer.max & 0xFFu) : 0;
}
HRESULT CtiDevice::ResetDefect() {
  if (!(GetCaps() & 0x10000)) return E_NOTIMPL;
  return ops_ ? ops_->WriteCommand("ResetDefect") : E_UNEXPECTED;
}
HRESULT CtiDevice::SetLowPower(int32_t mode) { return Bool("LowPower", static_cast<uint8_t>(mode) != 0); }
HRESULT CtiDevice::SetHwDefect(int32_t value) { return Bool("HwDefect", static_cast<uint8_t>(value) != 0); }
HRESULT CtiDevice::SetReadoutMode(int32_t mode) {
  return ops_ ? ops_->WriteEnum("ReadoutMode", static_cast<uint8_t>(mode) ? "ITR" : "IWR") : E_UNEXPECTED;
}
HRESULT CtiDevice::SetTailLight(int32_t on) { return Bool("TailLight", on != 0); }

HRESULT CtiDevice::GetNamedInfo(const char* name, void* out, int32_t arg) {
  if (!ops_) return E_UNEXPECTED;
  return ops_->GetNamedInfo(name, out, arg > 0 ? static_cast<size_t>(arg) : kNamedTextBytes);
}
HRESULT CtiDevice::PutNamedInfo(const char* name, const void* data, int32_t) {
  return ops_ ? ops_->PutNamedInfo(name, static_cast<const char*>(data)) : E_UNEXPECTED;
}
HRESULT CtiDevice::SetCDS(int32_t value) { return Bool("CDS", static_cast<uint8_t>(value) != 0); }
HRESULT CtiDevice::SetMechanicalShutter(int32_t value) {
  return Bool("MechanicalShutter", static_cast<uint8_t>(value) != 0);
}
HRESULT CtiDevice::GetUptime(uint64_t* uptime) {
  if (!uptime) return E_POINTER;
  if (!ops_) return E_UNEXPECTED;
  uint32_t seconds = 0;
  const HRESULT hr = ops_->GetUptime(&seconds);
  if (hr >= 0) *uptime = seconds;
  return hr;
}
uint32_t CtiDevice::GetActualExposureTime(uint32_t time) {
  return ops_ ? ops_->GetActualExposureTime(time) : time;
}

TextList CtiDevice::GetBinValues() {
  return cam_ && cam_->map() ? Names(cam_->map()->binningValues) : TextList{};
}
TextList CtiDevice::GetBinMethods() {
  return cam_ && cam_->map() ? Names(cam_->map()->binningModes) : TextList{};
}
HRESULT CtiDevice::SetBinning(bool updateGrabberSize) {
  return ops_ ? ops_->SetBinning(updateGrabberSize, binIndex, binMethod, Region()) : E_UNEXPECTED;
}
ByteList CtiDevice::GetLaneList() {
  ByteList list{};
  if (!cam_ || !cam_->map()) return list;
  for (uint8_t lane : LaneList(*cam_->map())) {
    if (list.count == sizeof list.value) break;
    list.value[list.count++] = lane;
  }
  return list;
}
HRESULT CtiDevice::SetLane(uint32_t lanes) { return Integral("Lane", static_cast<uint8_t>(lanes)); }
HRESULT CtiDevice::SetVoltageBias(uint32_t value) { return Integral("VoltageBias", static_cast<uint16_t>(value)); }

HRESULT CtiDevice::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  return ops_ ? ops_->IoControl(line, code, value, out) : E_UNEXPECTED;
}
HRESULT CtiDevice::StoreTriggerSource(uint8_t source) { return IoControl(0, 14, source, nullptr); }
HRESULT CtiDevice::WriteIoBytes(const uint8_t* bytes, uint16_t count) { return WriteUART(bytes, count); }
HRESULT CtiDevice::ReadIoWord(uint16_t* out) {
  return ReadUART(reinterpret_cast<uint8_t*>(out), out ? sizeof *out : 0);
}

}  // namespace vantrel::gentl
