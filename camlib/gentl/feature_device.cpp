#include "gentl/feature_device.h"

#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "device/roi_list.h"
#include "gentl/camera_model.h"

namespace vantrel::gentl {
namespace {

constexpr uint32_t kEventRoi = 0xB;
constexpr uint32_t kCapsDelays = 0x200;
constexpr uint32_t kCapsResetDefect = 0x10000;

bool ModelBit(const CamModel* model, unsigned bit) { return model && ((model->flag >> bit) & 1); }

// Words as the camera takes them: little-endian, four bytes each.
void PutWord(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

TextList Names(const std::vector<const std::string*>& names) {
  TextList list{};
  const size_t n = std::min(names.size(), std::size(list.value));
  for (size_t i = 0; i < n; ++i) list.value[i] = names[i]->c_str();
  list.count = static_cast<uint16_t>(n);
  return list;
}

}  // namespace

HRESULT FeatureDevice::Bool(const char* name, bool on) const {
  const FeatureOps* ops = Features();
  return ops ? ops->WriteBool(name, on) : E_UNEXPECTED;
}
HRESULT FeatureDevice::Read(const char* name, int32_t* value) const {
  const FeatureOps* ops = Features();
  return ops ? ops->ReadIntegral(name, value) : E_UNEXPECTED;
}

RegionState FeatureDevice::Region() const {
  RegionState r;
  r.rect = Rect{static_cast<int32_t>(roi[0]), static_cast<int32_t>(roi[1]), static_cast<int32_t>(roi[2]),
                static_cast<int32_t>(roi[3])};
  for (const RECT& c : colList) r.columns.push_back({static_cast<uint32_t>(c.left), static_cast<uint32_t>(c.right)});
  for (const RECT& w : rowList) r.rows.push_back({static_cast<uint32_t>(w.top), static_cast<uint32_t>(w.bottom)});
  r.binnedWidth = BinnedWidth();
  r.binnedHeight = BinnedHeight();
  return r;
}

HRESULT FeatureDevice::bWriteRoi(const RECT*) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  const HRESULT hr = ops->WriteRoi(Region());
  if (hr < 0) return hr;
  EvtCallback(kEventRoi);
  return S_OK;
}

HRESULT FeatureDevice::SetRoiN(const RECT* rects, uint32_t count) {
  RECT bounding{};
  return ValidateRoiN(&bounding, rects, count, 1, 1, 1, 1);
}

HRESULT FeatureDevice::NormalizeRoi(RECT* rect) {
  if (!rect) return E_POINTER;
  const FeatureOps* ops = Features();
  if (!ops) return S_OK;
  const Rect r =
      ops->NormalizeRoi(Rect{rect->left, rect->top, rect->right, rect->bottom}, BinnedWidth(), BinnedHeight());
  *rect = RECT{r.left, r.top, r.right, r.bottom};
  return S_OK;
}

void FeatureDevice::SetTriggerMode() {
  if (const FeatureOps* ops = Features()) ops->SetTriggerMode(triggerMode, triggerParam != 0);
}
HRESULT FeatureDevice::Trigger(uint16_t count) {
  const FeatureOps* ops = Features();
  return ops ? ops->Trigger(count) : E_UNEXPECTED;
}
HRESULT FeatureDevice::DeviceReset() {
  const FeatureOps* ops = Features();
  return ops ? ops->WriteCommand("DeviceReset") : E_UNEXPECTED;
}
HRESULT FeatureDevice::IspEn(bool on) { return Bool("ISP", on); }
HRESULT FeatureDevice::SetExpoTime(uint32_t time) { return Integral("ExposureTime", time); }
HRESULT FeatureDevice::SetExpoGain(uint16_t gain) { return Integral("Gain", gain); }
HRESULT FeatureDevice::ReadDefect(std::vector<uint8_t>&) { return S_OK; }

HRESULT FeatureDevice::SetLEDState(uint16_t led, uint16_t state, uint16_t period) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  uint8_t block[12];
  PutWord(block, led);
  PutWord(block + 4, state);
  PutWord(block + 8, period);
  return ops->WriteData("Led", block, sizeof block);
}

HRESULT FeatureDevice::ReadEEPROM(uint32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT FeatureDevice::WriteEEPROM(uint32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT FeatureDevice::GetWord2B(uint16_t*) { return S_OK; }
HRESULT FeatureDevice::RwcFlash(uint32_t, uint32_t, uint32_t, void*) { return E_INVALIDARG; }
HRESULT FeatureDevice::SetHeat(uint16_t level) { return Integral("Heat", level); }
HRESULT FeatureDevice::SetTEC(int32_t on) { return Bool("TECEnable", on != 0); }
HRESULT FeatureDevice::SetTECTarget(int32_t target) { return Integral("TECTarget", target, 0u); }
HRESULT FeatureDevice::SetFan(int32_t level) { return Integral("Fan", static_cast<uint16_t>(level)); }
HRESULT FeatureDevice::SetCG(int32_t mode) {
  const FeatureOps* ops = Features();
  return ops ? ops->SetCG(static_cast<uint32_t>(mode), model ? model->flag : 0) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetBlackLevel(uint16_t level) { return Integral("BlackLevel", level); }
HRESULT FeatureDevice::GetTemperature(int16_t* temperature) {
  const FeatureOps* ops = Features();
  return ops ? ops->GetTemperature(temperature) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetLowNoise(int32_t) { return Bool("LowNoise", pl_ && pl_->GetLowNoise()); }

HRESULT FeatureDevice::IspSetWB(const int32_t gain[3]) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  return gain ? ops->IspSetWB(gain) : E_POINTER;
}
HRESULT FeatureDevice::IspSetBB(const uint16_t level[3]) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  return level ? ops->IspSetBB(level) : E_POINTER;
}
HRESULT FeatureDevice::IspSetMatrix(const double matrix[9]) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  return matrix ? ops->IspSetMatrix(matrix) : E_POINTER;
}

HRESULT FeatureDevice::Pause(bool pause) { return Integral("Pause", static_cast<int32_t>(pause), 0u); }
HRESULT FeatureDevice::SetRealtime(bool on) { return Bool("Realtime", on); }
uint32_t FeatureDevice::GetMaxFrameRate() {
  const FeatureOps* ops = Features();
  return ops ? ops->GetFrameRateLimit(true) : 0;
}
uint32_t FeatureDevice::GetMinFrameRate() {
  const FeatureOps* ops = Features();
  return ops ? ops->GetFrameRateLimit(false) : 0;
}
HRESULT FeatureDevice::SetFrameRate(uint32_t rate) { return Integral("AcquisitionFrameRate", rate); }
HRESULT FeatureDevice::SetSharpen(int32_t value) {
  const FeatureOps* ops = Features();
  return ops ? ops->SetSharpen(static_cast<uint32_t>(value)) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetDenoise(int32_t value) {
  const FeatureOps* ops = Features();
  return ops ? ops->SetDenoise(static_cast<uint32_t>(value)) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetHwPercent(int32_t percent) { return Integral("HwPercent", static_cast<uint8_t>(percent)); }
HRESULT FeatureDevice::SetAntiShutter(int32_t on) { return Bool("AntiShutter", static_cast<uint8_t>(on) != 0); }

HRESULT FeatureDevice::Delay(const char* name, uint32_t value) {
  if (!(GetCaps() & kCapsDelays)) return E_NOTIMPL;
  return Integral(name, value);
}
HRESULT FeatureDevice::SetExposurePostDelay(uint32_t value) { return Delay("ExposurePostDelay", value); }
HRESULT FeatureDevice::SetExposurePreDelay(uint32_t value) { return Delay("ExposurePreDelay", value); }
HRESULT FeatureDevice::SetLinePostDelay(uint32_t value) { return Delay("LinePostDelay", value); }
HRESULT FeatureDevice::SetLinePreDelay(uint32_t value) { return Delay("LinePreDelay", value); }

HRESULT FeatureDevice::GetPower(uint32_t* power) {
  if (!power) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = Read("Power", &v);
  if (hr >= 0) *power = static_cast<uint32_t>(v);
  return hr;
}
HRESULT FeatureDevice::SetGlobalReset(int32_t on) { return Bool("GlobalReset", on != 0); }
HRESULT FeatureDevice::SetSequencerMode(int32_t mode) { return Integral("SequencerMode", static_cast<uint8_t>(mode)); }
HRESULT FeatureDevice::SetSequencerNumber(uint32_t number) { return Integral("SequencerNumber", number); }
HRESULT FeatureDevice::SetSequencerExpoTime(uint32_t index, uint32_t time) {
  const FeatureOps* ops = Features();
  return ops ? ops->SetSequencerEntry("SequencerExposureTime", index, time) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetSequencerGain(uint32_t index, uint16_t gain) {
  const FeatureOps* ops = Features();
  return ops ? ops->SetSequencerEntry("SequencerGain", index, gain) : E_UNEXPECTED;
}

// 1 while no event is pending, 0 (S_OK) when one is.
HRESULT FeatureDevice::GetHwEvent(uint32_t* state) {
  int32_t v = 0;
  const HRESULT hr = Read("HwEvent", &v);
  if (hr < 0) return hr;
  if (state) *state = static_cast<uint32_t>(v);
  return v == 0 ? 1 : S_OK;
}
HRESULT FeatureDevice::SetPortByte(uint32_t port, uint8_t enable, uint32_t) {
  if (!ModelBit(model, 42)) return E_NOTIMPL;
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  uint8_t block[8];
  PutWord(block, port & 0xFFFFu);
  PutWord(block + 4, enable);
  return ops->WriteData("HwEvent", block, sizeof block);
}
HRESULT FeatureDevice::SetTestPattern(int32_t pattern) { return Integral("TestPattern", pattern, 0u); }

HRESULT FeatureDevice::ReadHalves(const char* name, int16_t* high, int16_t* low) const {
  if (!high || !low) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = Read(name, &v);
  if (hr < 0) return hr;
  *high = static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
  *low = static_cast<int16_t>(v & 0xFFFF);
  return hr;
}
HRESULT FeatureDevice::GetChamberHT(int16_t* humidity, int16_t* temperature) {
  return ReadHalves("ChamberHT", humidity, temperature);
}
HRESULT FeatureDevice::GetEnvHT(int16_t* humidity, int16_t* temperature) {
  return ReadHalves("EnvHT", humidity, temperature);
}
HRESULT FeatureDevice::SetTecVoltage(uint32_t voltage) { return Integral("TecVoltage", voltage); }
HRESULT FeatureDevice::SetLightSource(int32_t value) { return Integral("LightSource", static_cast<uint16_t>(value)); }
HRESULT FeatureDevice::SetHdrKb(uint32_t k, uint32_t b) {
  const HRESULT hr = Integral("HdrK", static_cast<uint16_t>(k));
  return hr < 0 ? hr : Integral("HdrB", static_cast<uint16_t>(b));
}
HRESULT FeatureDevice::SetHdrThreshold(uint32_t threshold) {
  return Integral("HdrThreshold", static_cast<uint16_t>(threshold));
}
HRESULT FeatureDevice::SetOverClock(uint32_t value) { return Integral("OverClock", static_cast<uint8_t>(value)); }
HRESULT FeatureDevice::SetBitRange(uint32_t value) { return Integral("BitRange", static_cast<uint8_t>(value)); }
uint32_t FeatureDevice::GetOverClockMax() {
  const TLCamXml* map = Map();
  const TLNode* n = map ? map->find("OverClock") : nullptr;
  return n ? (n->integer.max & 0xFFu) : 0;
}
HRESULT FeatureDevice::ResetDefect() {
  if (!(GetCaps() & kCapsResetDefect)) return E_NOTIMPL;
  const FeatureOps* ops = Features();
  return ops ? ops->WriteCommand("ResetDefect") : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetLowPower(int32_t mode) { return Bool("LowPower", static_cast<uint8_t>(mode) != 0); }
HRESULT FeatureDevice::SetHwDefect(int32_t value) { return Bool("HwDefect", static_cast<uint8_t>(value) != 0); }
HRESULT FeatureDevice::SetReadoutMode(int32_t mode) {
  const FeatureOps* ops = Features();
  return ops ? ops->WriteEnum("ReadoutMode", static_cast<uint8_t>(mode) ? "ITR" : "IWR") : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetTailLight(int32_t on) { return Bool("TailLight", on != 0); }
HRESULT FeatureDevice::PutNamedInfo(const char* name, const void* data, int32_t) {
  const FeatureOps* ops = Features();
  return ops ? ops->PutNamedInfo(name, static_cast<const char*>(data)) : E_UNEXPECTED;
}
HRESULT FeatureDevice::SetCDS(int32_t value) { return Bool("CDS", static_cast<uint8_t>(value) != 0); }
HRESULT FeatureDevice::SetMechanicalShutter(int32_t value) {
  return Bool("MechanicalShutter", static_cast<uint8_t>(value) != 0);
}
HRESULT FeatureDevice::GetUptime(uint64_t* uptime) {
  if (!uptime) return E_POINTER;
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  uint32_t seconds = 0;
  const HRESULT hr = ops->GetUptime(&seconds);
  if (hr >= 0) *uptime = seconds;
  return hr;
}
uint32_t FeatureDevice::GetActualExposureTime(uint32_t time) {
  const FeatureOps* ops = Features();
  return ops ? ops->GetActualExposureTime(time) : time;
}

TextList FeatureDevice::GetBinValues() {
  const TLCamXml* map = Map();
  return map ? Names(map->binningValues) : TextList{};
}
TextList FeatureDevice::GetBinMethods() {
  const TLCamXml* map = Map();
  return map ? Names(map->binningModes) : TextList{};
}
ByteList FeatureDevice::GetLaneList() {
  ByteList list{};
  const TLCamXml* map = Map();
  if (!map) return list;
  const std::vector<uint8_t> lanes = LaneList(*map);
  const size_t n = std::min(lanes.size(), sizeof list.value);
  std::copy_n(lanes.begin(), n, list.value);
  list.count = static_cast<uint16_t>(n);
  return list;
}
HRESULT FeatureDevice::SetLane(uint32_t lanes) { return Integral("Lane", static_cast<uint8_t>(lanes)); }
HRESULT FeatureDevice::SetVoltageBias(uint32_t value) { return Integral("VoltageBias", static_cast<uint16_t>(value)); }

HRESULT FeatureDevice::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  const FeatureOps* ops = Features();
  return ops ? ops->IoControl(line, code, value, out) : E_UNEXPECTED;
}
HRESULT FeatureDevice::StoreTriggerSource(uint8_t source) { return IoControl(0, 14, source, nullptr); }

HRESULT FeatureDevice::IspRect(FeatureOps::IspRect which, const RECT* rect) const {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  if (!rect) return E_POINTER;
  // x, y, width and height, each as 16 bits.
  const uint16_t v[4] = {static_cast<uint16_t>(rect->left), static_cast<uint16_t>(rect->top),
                         static_cast<uint16_t>(rect->right - rect->left),
                         static_cast<uint16_t>(rect->bottom - rect->top)};
  return ops->IspSetRect(which, v);
}
HRESULT FeatureDevice::IspSetAWBRect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Awb, rect); }
HRESULT FeatureDevice::IspSetAERect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Ae, rect); }
HRESULT FeatureDevice::IspSetABBRect(const RECT* rect) { return IspRect(FeatureOps::IspRect::Abb, rect); }
HRESULT FeatureDevice::IspSetGamma(const uint16_t* table, uint32_t bits) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  if (!table) return E_POINTER;
  return ops->IspSetGamma(table, bits);
}
HRESULT FeatureDevice::GetSequencerMode(int32_t* mode) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  if (!mode) return E_POINTER;
  uint8_t on = 0;
  const HRESULT hr = ops->GetSequencerMode(&on);
  if (hr >= 0) *mode = on;
  return hr;
}
HRESULT FeatureDevice::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  *voltage = ops->GetTecVoltage();
  return S_OK;
}
HRESULT FeatureDevice::WriteUART(const uint8_t* data, uint32_t length) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  return data || length == 0 ? ops->WriteUart(data, length) : E_POINTER;
}
HRESULT FeatureDevice::ReadUART(uint8_t* buffer, uint32_t length) {
  const FeatureOps* ops = Features();
  if (!ops) return E_UNEXPECTED;
  return buffer || length == 0 ? ops->ReadUart(buffer, length) : E_POINTER;
}
HRESULT FeatureDevice::WriteIoBytes(const uint8_t* bytes, uint16_t count) { return WriteUART(bytes, count); }
HRESULT FeatureDevice::ReadIoWord(uint16_t* out) {
  return ReadUART(reinterpret_cast<uint8_t*>(out), out ? sizeof *out : 0);
}

}  // namespace vantrel::gentl
