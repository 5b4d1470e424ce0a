#include "pcie/pci_impl.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/event.h"
#include "host/wtext.h"
#include "pcie/pci_mngr.h"
#include "pcie/pci_port.h"

namespace vantrel::pcie {
namespace {

constexpr uint64_t Bit(unsigned n) { return uint64_t{1} << n; }
constexpr uint32_t kEventRoi = 0xB;
constexpr uint32_t kCapsDelays = 0x200;
constexpr uint32_t kCapsResetDefect = 0x10000;
// How long the engine's request for a free buffer rests when none is free.
constexpr uint32_t kFreeWaitMs = 5;
// A named text's room when the caller gives none.
constexpr size_t kNamedTextBytes = 64;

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

HRESULT IspRect(const gentl::FeatureOps& ops, gentl::FeatureOps::IspRect which, const RECT* r) {
  if (!r) return E_POINTER;
  const uint16_t v[4] = {static_cast<uint16_t>(r->left), static_cast<uint16_t>(r->top),
                         static_cast<uint16_t>(r->right), static_cast<uint16_t>(r->bottom)};
  return ops.IspSetRect(which, v);
}

}  // namespace

PciImpl::PciImpl(std::shared_ptr<PciCam> record, const CamModel* model, Implcfg* cfg)
    : Cam(model, cfg, nullptr),
      record_(std::move(record)),
      ops_(record_->description(), {PciReadPort(record_->device()), PciWritePort(record_->device())}, nullptr, {},
           0) {}

PciImpl::~PciImpl() { StopStream(); }

// Claiming and releasing: the device semaphore keeps the manager's probe off
// the board while this camera is open.

HRESULT PciImpl::Acquire() {
  if (!record_) return E_UNEXPECTED;
  PciBase& device = *record_->device();
  const bool got = device.semaphore().AcquireFor(kClaimTimeoutMs);
  LOG_DEBUG("%s: %s, id = %s", "acquire", got ? "ok" : "busy", device.id().c_str());
  if (!got) return kErrBusy;
  claimed_ = true;
  provider_ = [this](FrontBuffer* given) { return NextBuffer(given); };
  done_ = [this](FrontBuffer* b, bool any) { FrameDone(b, any); };
  return S_OK;
}

void PciImpl::Release() {
  if (record_) {
    LOG_DEBUG("%s: id = %s", "release", record_->device()->id().c_str());
    if (claimed_) pcicam_release(record_->device()->id());
    claimed_ = false;
  }
  provider_ = nullptr;
  done_ = nullptr;
}

FrontBuffer* PciImpl::NextBuffer(FrontBuffer* given) {
  if (!frames_) return nullptr;
  FrontBuffer* b = frames_->getFree(given);
  if (!b) {
    // Every buffer waits for the pipeline: the engine asks again at once,
    // so rest until one comes back (or briefly, to see a stop) instead of
    // spinning. The board keeps its frames meanwhile.
    if (frames_->freeEvent) frames_->freeEvent->Wait(kFreeWaitMs);
    return nullptr;
  }
  if (pl_) pl_->PlbPrepareFrame(b);
  return b;
}

void PciImpl::FrameDone(FrontBuffer* b, bool any) {
  if (!frames_ || !b) return;
  if (!any || !pl_) {
    frames_->putFreeTail(b);
    return;
  }
  pl_->PlbAutoExposure(b);
  frames_->putFilled(b, pl_->realtime != 0 && triggerMode == 0);
}

// Streaming.

HRESULT PciImpl::StartEngine(FrontBuffer*, uint32_t count) {
  if (count == 0) {
    StopStream();
    return S_OK;
  }
  if (!provider_ || !done_) return E_UNEXPECTED;  // not acquired
  if (!engine_) {
    // The pipeline side takes a new pixel format while stopped without
    // telling the device; the camera must send what the board is told.
    ApplyPixelFormat();
    engine_ = std::make_shared<PciEng>(record_, pl_ ? pl_->pixelFormat : 0, provider_, done_);
  }
  const HRESULT hr = engine_->result();
  LOG_DEBUG("%s: hr = 0x%08x", "bEng", static_cast<unsigned>(hr));
  // An engine that could not start runs no loop; kept, it would answer
  // every later start with its old failure.
  if (hr < 0) StopStream();
  // A started engine's status is the start command's byte count. The camera
  // object reads 1 as "the engine cycles the front buffers", which this one
  // never does: success is S_OK.
  return hr < 0 ? hr : S_OK;
}

void PciImpl::StopStream() {
  std::shared_ptr<PciEng> engine = std::move(engine_);
  engine_.reset();
  if (engine)
    LOG_DEBUG("%s: %p", "StopCamera", static_cast<void*>(engine.get()));
  else
    LOG_DEBUG("%s: sfalse", "StopCamera");
}

HRESULT PciImpl::DdrFlush() {
  if (const std::shared_ptr<PciEng> engine = engine_) {
    LOG_DEBUG("%s", "flush");
    engine->Control(kStreamFlushCode);
  }
  return ops_.WriteCommand("Flush");
}

// The settings a first open applies: pixel format, binning, region.

uint32_t PciImpl::GetCameraType() {
  // A camera whose claim failed leaves the board to the camera that holds it.
  if (hropen < 0) return 0;
  ApplyPixelFormat();
  SetBinning(false);
  ops_.WriteRoi(Region());
  return 0;
}

HRESULT PciImpl::ApplyPixelFormat() {
  const gentl::TLCamXml* map = ops_.camera();
  if (!map) return E_UNEXPECTED;
  if (map->pixelFormats.size() <= 1) return S_FALSE;
  return ops_.ApplyPixelFormat(pl_ ? pl_->pixelFormat : 0, pl_ ? pl_->bayerPattern : 4);
}

void PciImpl::SetHighBitDepth(bool) {
  if (!engine_) ApplyPixelFormat();
}
void PciImpl::SetPixelFormat(uint8_t) {
  if (!engine_) ApplyPixelFormat();
}

gentl::RegionState PciImpl::Region() const {
  gentl::RegionState r;
  r.rect = {static_cast<int32_t>(roi[0]), static_cast<int32_t>(roi[1]), static_cast<int32_t>(roi[2]),
            static_cast<int32_t>(roi[3])};
  for (const RECT& c : colList) r.columns.push_back({static_cast<uint32_t>(c.left), static_cast<uint32_t>(c.right)});
  for (const RECT& w : rowList) r.rows.push_back({static_cast<uint32_t>(w.top), static_cast<uint32_t>(w.bottom)});
  r.binnedWidth = BinnedWidth();
  r.binnedHeight = BinnedHeight();
  return r;
}

HRESULT PciImpl::bWriteRoi(const RECT*) {
  const HRESULT hr = ops_.WriteRoi(Region());
  if (hr < 0) return hr;
  EvtCallback(kEventRoi);
  return S_OK;
}

HRESULT PciImpl::SetRoiN(const RECT* rects, uint32_t count) {
  RECT bounding{};
  return ValidateRoiN(&bounding, rects, count, 1, 1, 1, 1);
}

HRESULT PciImpl::NormalizeRoi(RECT* rect) {
  if (!rect) return E_POINTER;
  const gentl::Rect r = ops_.NormalizeRoi({rect->left, rect->top, rect->right, rect->bottom}, BinnedWidth(),
                                          BinnedHeight());
  *rect = RECT{r.left, r.top, r.right, r.bottom};
  return S_OK;
}

HRESULT PciImpl::SetBinning(bool) { return ops_.SetBinning(false, binIndex, binMethod, Region()); }

TextList PciImpl::GetBinValues() {
  const gentl::TLCamXml* map = ops_.camera();
  return map ? Names(map->binningValues) : TextList{};
}
TextList PciImpl::GetBinMethods() {
  const gentl::TLCamXml* map = ops_.camera();
  return map ? Names(map->binningModes) : TextList{};
}

ByteList PciImpl::GetLaneList() {
  ByteList list{};
  const gentl::TLCamXml* map = ops_.camera();
  if (!map) return list;
  const std::vector<uint8_t> lanes = gentl::LaneList(*map);
  const size_t n = std::min(lanes.size(), sizeof list.value);
  std::copy_n(lanes.begin(), n, list.value);
  list.count = static_cast<uint16_t>(n);
  return list;
}

// Feature writes and reads, one named feature each.

uint32_t PciImpl::GetCaps() { return ops_.GetCaps(model ? model->flag : 0); }
HRESULT PciImpl::DeviceReset() { return ops_.WriteCommand("DeviceReset"); }
HRESULT PciImpl::IspEn(bool on) { return ops_.WriteBool("ISP", on); }
HRESULT PciImpl::SetExpoTime(uint32_t time) { return ops_.WriteIntegral("ExposureTime", time); }
HRESULT PciImpl::SetExpoGain(uint16_t gain) { return ops_.WriteIntegral("Gain", gain); }
HRESULT PciImpl::ReadDefect(std::vector<uint8_t>&) { return S_OK; }

void PciImpl::SetTriggerMode() { ops_.SetTriggerMode(triggerMode, triggerParam != 0); }
HRESULT PciImpl::Trigger(uint16_t count) { return ops_.Trigger(count); }

HRESULT PciImpl::SetLEDState(uint16_t led, uint16_t state, uint16_t period) {
  uint8_t block[12];
  PutWord(block, led);
  PutWord(block + 4, state);
  PutWord(block + 8, period);
  return ops_.WriteData("Led", block, sizeof block);
}

HRESULT PciImpl::ReadEEPROM(uint32_t, uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT PciImpl::WriteEEPROM(uint32_t, const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT PciImpl::GetWord2B(uint16_t*) { return S_OK; }
HRESULT PciImpl::RwcFlash(uint32_t, uint32_t, uint32_t, void*) { return E_INVALIDARG; }

HRESULT PciImpl::SetHeat(uint16_t level) { return ops_.WriteIntegral("Heat", level); }
HRESULT PciImpl::SetTEC(int32_t on) { return ops_.WriteBool("TECEnable", on != 0); }
HRESULT PciImpl::SetTECTarget(int32_t target) { return ops_.WriteIntegral("TECTarget", target, 0u); }
HRESULT PciImpl::SetFan(int32_t level) { return ops_.WriteIntegral("Fan", static_cast<uint16_t>(level)); }
HRESULT PciImpl::SetCG(int32_t mode) { return ops_.SetCG(static_cast<uint32_t>(mode), model ? model->flag : 0); }
HRESULT PciImpl::SetBlackLevel(uint16_t level) { return ops_.WriteIntegral("BlackLevel", level); }
HRESULT PciImpl::GetTemperature(int16_t* temperature) { return ops_.GetTemperature(temperature); }
HRESULT PciImpl::SetLowNoise(int32_t) { return ops_.WriteBool("LowNoise", pl_ && pl_->GetLowNoise()); }

HRESULT PciImpl::IspSetWB(const int32_t gain[3]) { return gain ? ops_.IspSetWB(gain) : E_POINTER; }
HRESULT PciImpl::IspSetBB(const uint16_t level[3]) { return level ? ops_.IspSetBB(level) : E_POINTER; }
HRESULT PciImpl::IspSetMatrix(const double matrix[9]) { return matrix ? ops_.IspSetMatrix(matrix) : E_POINTER; }
HRESULT PciImpl::IspSetAWBRect(const RECT* r) { return IspRect(ops_, gentl::FeatureOps::IspRect::Awb, r); }
HRESULT PciImpl::IspSetAERect(const RECT* r) { return IspRect(ops_, gentl::FeatureOps::IspRect::Ae, r); }
HRESULT PciImpl::IspSetABBRect(const RECT* r) { return IspRect(ops_, gentl::FeatureOps::IspRect::Abb, r); }
HRESULT PciImpl::IspSetGamma(const uint16_t* table, uint32_t depth) {
  if (!table || depth > 16) return E_INVALIDARG;
  return ops_.IspSetGamma(table, depth);
}

HRESULT PciImpl::Pause(bool pause) { return ops_.WriteIntegral("Pause", int32_t{pause}, 0u); }
HRESULT PciImpl::SetRealtime(bool on) { return ops_.WriteBool("Realtime", on); }
uint32_t PciImpl::GetMaxFrameRate() { return ops_.GetFrameRateLimit(true); }
uint32_t PciImpl::GetMinFrameRate() { return ops_.GetFrameRateLimit(false); }
HRESULT PciImpl::SetFrameRate(uint32_t rate) { return ops_.WriteIntegral("AcquisitionFrameRate", rate); }
HRESULT PciImpl::SetSharpen(int32_t value) { return ops_.SetSharpen(static_cast<uint32_t>(value)); }
HRESULT PciImpl::SetDenoise(int32_t value) { return ops_.SetDenoise(static_cast<uint32_t>(value)); }
HRESULT PciImpl::SetHwPercent(int32_t percent) { return ops_.WriteIntegral("HwPercent", static_cast<uint8_t>(percent)); }
HRESULT PciImpl::SetAntiShutter(int32_t on) { return ops_.WriteBool("AntiShutter", (on & 0xFF) != 0); }

HRESULT PciImpl::DelayWrite(const char* name, uint32_t value) {
  return (GetCaps() & kCapsDelays) ? ops_.WriteIntegral(name, value) : E_NOTIMPL;
}
HRESULT PciImpl::SetExposurePostDelay(uint32_t v) { return DelayWrite("ExposurePostDelay", v); }
HRESULT PciImpl::SetExposurePreDelay(uint32_t v) { return DelayWrite("ExposurePreDelay", v); }
HRESULT PciImpl::SetLinePostDelay(uint32_t v) { return DelayWrite("LinePostDelay", v); }
HRESULT PciImpl::SetLinePreDelay(uint32_t v) { return DelayWrite("LinePreDelay", v); }

HRESULT PciImpl::GetPower(uint32_t* power) {
  if (!power) return E_POINTER;
  return ops_.ReadIntegral("Power", reinterpret_cast<int32_t*>(power));
}
HRESULT PciImpl::SetGlobalReset(int32_t on) { return ops_.WriteBool("GlobalReset", on != 0); }

HRESULT PciImpl::GetSequencerMode(int32_t* mode) {
  uint8_t on = 0;
  const HRESULT hr = ops_.GetSequencerMode(&on);
  if (hr >= 0 && mode) *mode = on;
  return hr;
}
HRESULT PciImpl::SetSequencerMode(int32_t mode) {
  return ops_.WriteIntegral("SequencerMode", static_cast<uint8_t>(mode));
}
HRESULT PciImpl::SetSequencerNumber(uint32_t number) { return ops_.WriteIntegral("SequencerNumber", number); }
HRESULT PciImpl::SetSequencerExpoTime(uint32_t index, uint32_t time) {
  return ops_.SetSequencerEntry("SequencerExposureTime", index, time);
}
HRESULT PciImpl::SetSequencerGain(uint32_t index, uint16_t gain) {
  return ops_.SetSequencerEntry("SequencerGain", index, gain);
}

HRESULT PciImpl::GetHwEvent(uint32_t* state) {
  int32_t v = 0;
  const HRESULT hr = ops_.ReadIntegral("HwEvent", &v);
  if (hr < 0) return hr;
  if (state) *state = static_cast<uint32_t>(v);
  return v == 0 ? 1 : 0;
}

HRESULT PciImpl::SetPortByte(uint32_t port, uint8_t enable, uint32_t) {
  if (!model || !(model->flag & Bit(42))) return E_NOTIMPL;
  uint8_t block[8];
  PutWord(block, static_cast<uint16_t>(port));
  PutWord(block + 4, enable);
  return ops_.WriteData("HwEvent", block, sizeof block);
}

HRESULT PciImpl::SetTestPattern(int32_t pattern) { return ops_.WriteIntegral("TestPattern", pattern, 0u); }

// A signed word read as its high and low halves.
HRESULT PciImpl::HighHalves(const char* name, int16_t* high, int16_t* low) {
  if (!high || !low) return E_POINTER;
  int32_t v = 0;
  const HRESULT hr = ops_.ReadIntegral(name, &v);
  if (hr < 0) return hr;
  *high = static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
  *low = static_cast<int16_t>(v & 0xFFFF);
  return hr;
}
HRESULT PciImpl::GetChamberHT(int16_t* humidity, int16_t* temperature) {
  return HighHalves("ChamberHT", humidity, temperature);
}
HRESULT PciImpl::GetEnvHT(int16_t* humidity, int16_t* temperature) {
  return HighHalves("EnvHT", humidity, temperature);
}

HRESULT PciImpl::GetTecVoltage(uint32_t* voltage) {
  const uint32_t value = ops_.GetTecVoltage();
  if (voltage) *voltage = value;
  return static_cast<HRESULT>(value);
}
HRESULT PciImpl::SetTecVoltage(uint32_t voltage) { return ops_.WriteIntegral("TecVoltage", voltage); }
HRESULT PciImpl::SetLightSource(int32_t value) {
  return ops_.WriteIntegral("LightSource", static_cast<uint16_t>(value));
}

HRESULT PciImpl::WriteUART(const uint8_t* data, uint32_t length) { return ops_.WriteUart(data, length); }
HRESULT PciImpl::ReadUART(uint8_t* buffer, uint32_t length) { return ops_.ReadUart(buffer, length); }

HRESULT PciImpl::SetHdrKb(uint32_t k, uint32_t b) {
  const HRESULT hr = ops_.WriteIntegral("HdrK", static_cast<uint16_t>(k));
  return hr < 0 ? hr : ops_.WriteIntegral("HdrB", static_cast<uint16_t>(b));
}
HRESULT PciImpl::SetHdrThreshold(uint32_t threshold) {
  return ops_.WriteIntegral("HdrThreshold", static_cast<uint16_t>(threshold));
}
HRESULT PciImpl::SetOverClock(uint32_t value) { return ops_.WriteIntegral("OverClock", static_cast<uint8_t>(value)); }
HRESULT PciImpl::SetBitRange(uint32_t value) { return ops_.WriteIntegral("BitRange", static_cast<uint8_t>(value)); }

uint32_t PciImpl::GetOverClockMax() {
  const gentl::TLCamXml* map = ops_.camera();
  const gentl::TLNode* node = map ? map->find("OverClock") : nullptr;
  return node ? (node->integer.max & 0xFF) : 0;
}

HRESULT PciImpl::ResetDefect() {
  return (GetCaps() & kCapsResetDefect) ? ops_.WriteCommand("ResetDefect") : E_NOTIMPL;
}
HRESULT PciImpl::SetLowPower(int32_t mode) { return ops_.WriteBool("LowPower", (mode & 0xFF) != 0); }
HRESULT PciImpl::SetHwDefect(int32_t value) { return ops_.WriteBool("HwDefect", (value & 0xFF) != 0); }
HRESULT PciImpl::SetReadoutMode(int32_t mode) { return ops_.WriteEnum("ReadoutMode", (mode & 0xFF) ? "ITR" : "IWR"); }
HRESULT PciImpl::SetTailLight(int32_t on) { return ops_.WriteBool("TailLight", on != 0); }

// A GenTL camera answers "cti" and "ctipath"; a PCIe camera has no producer.
HRESULT PciImpl::GetNamedInfo(const char* name, void* out, int32_t arg) {
  if (!name) return E_POINTER;
  const std::string_view key(name);
  if (key == "cti" || key == "ctipath") return E_NOTIMPL;
  return ops_.GetNamedInfo(name, out, arg > 0 ? static_cast<size_t>(arg) : kNamedTextBytes);
}

HRESULT PciImpl::PutNamedInfo(const char* name, const void* data, int32_t) {
  return ops_.PutNamedInfo(name, static_cast<const char*>(data));
}

HRESULT PciImpl::SetCDS(int32_t value) { return ops_.WriteBool("CDS", (value & 0xFF) != 0); }
HRESULT PciImpl::SetMechanicalShutter(int32_t value) { return ops_.WriteBool("MechanicalShutter", (value & 0xFF) != 0); }

HRESULT PciImpl::GetUptime(uint64_t* uptime) {
  if (!uptime) return E_POINTER;
  uint32_t seconds = 0;
  const HRESULT hr = ops_.GetUptime(&seconds);
  if (hr >= 0) *uptime = seconds;
  return hr;
}

uint32_t PciImpl::GetActualExposureTime(uint32_t time) { return ops_.GetActualExposureTime(time); }
HRESULT PciImpl::SetLane(uint32_t lanes) { return ops_.WriteIntegral("Lane", static_cast<uint8_t>(lanes)); }
HRESULT PciImpl::SetVoltageBias(uint32_t value) {
  return ops_.WriteIntegral("VoltageBias", static_cast<uint16_t>(value));
}

HRESULT PciImpl::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  return ops_.IoControl(line, code, value, out);
}
HRESULT PciImpl::StoreTriggerSource(uint8_t source) { return ops_.IoControl(0, 14, source, nullptr); }
HRESULT PciImpl::WriteIoBytes(const uint8_t* bytes, uint16_t count) { return ops_.WriteUart(bytes, count); }
HRESULT PciImpl::ReadIoWord(uint16_t* out) { return ops_.ReadUart(out, sizeof *out); }

namespace {

// The camera object of a PCIe camera: the object every handle has, the PCIe
// device and the pipeline side in one object.
class ImplPci final : public BaseImpl, public PciImpl, public PlBase {
 public:
  ImplPci(std::shared_ptr<PciCam> record, const CamModel* model, std::unique_ptr<Implcfg> cfg)
      : BaseImpl(model, std::move(cfg)),
        PciImpl(std::move(record), model, BaseImpl::cfg),
        PlBase(model, BaseImpl::cfg) {
    JoinParts(static_cast<Cam*>(this), static_cast<PlBase*>(this), static_cast<CIo*>(this));
    Bind(static_cast<FrontBufferImpl*>(this), static_cast<PlBase*>(this));
    if (const gentl::TLCamXml* map = ops().camera()) {
      const std::string& sn = map->deviceId;
      const size_t n = std::min(sn.size(), sizeof serialNumber - 1);
      std::memcpy(serialNumber, sn.data(), n);
      serialNumber[n] = 0;
      serialLength = static_cast<int32_t>(n);
    }
  }
  ~ImplPci() override { StopStream(); }

  void Destroy() override { delete this; }
  void Delete() override { delete this; }

  HRESULT StartCamera(uint32_t res) override {
    PlBase::InitPipeLineStep1(static_cast<uint8_t>(res));
    PciImpl::SetTriggerMode();
    return S_OK;
  }
  HRESULT StopCamera() override {
    StopStream();
    return S_OK;
  }
  HRESULT SwitchStillResolution(uint32_t, int32_t, int32_t) override { return S_OK; }
  StillGrabResult GrabStill(void*, void*, int32_t, void*, uint32_t) override { return StillGrabResult{}; }
};

}  // namespace

ICam* new_pcicam(const char16_t* id, const char16_t* params) {
  if (!id) return nullptr;
  const std::shared_ptr<PciCam> record = pcicam_find(host::ToUtf8(id));
  if (!record || !record->model()) return nullptr;
  const CamModel* model = record->model();
  LOG_DEBUG("%s: sn = %s, model = %s", "new_pcicam",
            record->description() ? record->description()->deviceId.c_str() : "", host::ToUtf8(model->name).c_str());
  auto cfg = std::make_unique<Implcfg>(model->name, params);
  auto* object = new ImplPci(record, model, std::move(cfg));
  // As with a USB device that another process holds, a camera whose claim
  // fails comes back; its open result is the claim's answer.
  object->FirstOpen();
  LOG_DEBUG("%s: h = %p", "new_pcicam", static_cast<void*>(object));
  return static_cast<ICam*>(static_cast<BaseImpl*>(object));
}

}  // namespace vantrel::pcie
