// Cam: construction, the non-virtual helpers and the defaults of the
// operations a device may lack.
#include "device/cam.h"

#include <cstring>

#include "base/trace.h"
#include "device/adoffset_record.h"
#include "device/caps.h"
#include "device/catalogue.h"

namespace vantrel {

namespace {

// Divides by the bin factor and rounds down to even; factor 1 keeps the size.
uint32_t Binned(uint32_t size, uint8_t factor) {
  // Catches factor 0 as well as 1, so the division below cannot divide by zero. An odd size passes
  // through unrounded here.
  if (factor <= 1) return size;
  // Clearing bit 0 after the division makes the result even: 1936 / 3 gives 645, which becomes
  // 644.
  return (size / factor) & ~1u;
}

}  // namespace

// Keeps the pointer to the resolution index, not its value, so later size queries follow a
// resolution change without being told. The atomic therefore has to outlive this object.
Cam::Cam(const CamModel* m, Implcfg* c, const std::atomic<uint8_t>* res) : resIndex(res), model(m), cfg(c) {}

Cam::~Cam() { LOG_DEBUG("%s", "~Cam"); }

uint32_t Cam::BinnedWidth() const {
  // The index is checked against the capacity of the model's resolution table before it is used as
  // a subscript. Callers have to treat 0 as "size unknown", for example before dividing by it.
  if (!model || !resIndex || *resIndex >= kMaxResolutions) return 0;
  return Binned(model->res[*resIndex].width, binX);
}

uint32_t Cam::BinnedHeight() const {
  if (!model || !resIndex || *resIndex >= kMaxResolutions) return 0;
  return Binned(model->res[*resIndex].height, binY);
}

void Cam::EvtCallback(uint32_t event) {
  LOG_DEBUG("%s: evt = 0x%x", "EvtCallback", event);
  // An empty std::function throws when called, hence the test. The sink runs synchronously on the
  // calling thread, so a slow sink holds up whoever reports the event.
  if (evtSink) evtSink(event, 0, nullptr);
}

void Cam::EvtCallback(uint32_t event, uint32_t length, const void* data) {
  LOG_DEBUG("%s: evt = 0x%x, len = %u", "EvtCallback", event, length);
  if (evtSink) evtSink(event, length, data);
}

// Leaves roiChanged at 0, whereas the two setters below raise it: going back to the whole frame is
// not flagged as a pending region.
void Cam::ClearRegion() {
  roiChanged = 0;
  std::memset(roi, 0, sizeof roi);
  std::memset(roiDevice, 0, sizeof roiDevice);
  roiList.clear();
  colList.clear();
  rowList.clear();
}

// False covers two cases a caller cannot tell apart: nothing changed, and a null rects with a
// nonzero count. A count of 0 while a list is stored does count as a change: the list is emptied,
// roi takes the bounding rectangle, and the answer is true.
bool Cam::SetRegionList(const RECT* rects, uint32_t count, const RECT& bounding) {
  if (count == 0 && roiList.empty()) return false;
  if (count > 0 && !rects) return false;
  // Compares byte by byte and in order, so the same rectangles in another order count as a new
  // list. The sizes are compared first, which keeps memcmp inside both arrays.
  if (count == roiList.size() && count > 0 && std::memcmp(roiList.data(), rects, count * sizeof(RECT)) == 0)
    return false;
  const int32_t edges[4] = {bounding.left, bounding.top, bounding.right, bounding.bottom};
  // Both copies start out equal. roi is unsigned, so a negative edge would wrap there, while
  // roiDevice keeps its sign.
  for (int i = 0; i < 4; ++i) {
    roi[i] = static_cast<uint32_t>(edges[i]);
    roiDevice[i] = edges[i];
  }
  // rects must not point into roiList itself, because assign overwrites the vector while reading
  // the source range.
  roiList.assign(rects, rects + count);
  roiChanged = 1;
  return true;
}

// Stores each span as a RECT whose unused edges are 0, so a column 100 to 200 becomes {100, 0,
// 200, 0} and the same row {0, 100, 0, 200}. The fixed zeros also let two lists be compared as raw
// bytes. roiList is left as it was.
bool Cam::SetGridList(const RECT& bounding, const std::vector<Span>& columns, const std::vector<Span>& rows) {
  std::vector<RECT> cols, lines;
  for (const Span& c : columns) cols.push_back(RECT{c.from, 0, c.to, 0});
  for (const Span& r : rows) lines.push_back(RECT{0, r.from, 0, r.to});
  const auto same = [](const std::vector<RECT>& a, const std::vector<RECT>& b) {
    // The empty test keeps memcmp from receiving the null pointer that data() may return for an
    // empty vector.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RECT)) == 0);
  };
  // Both lists have to match for "no change"; a difference in the rows alone replaces the columns
  // too, so the stored pair belongs to one request.
  if (same(cols, colList) && same(lines, rowList)) return false;
  const int32_t edges[4] = {bounding.left, bounding.top, bounding.right, bounding.bottom};
  for (int i = 0; i < 4; ++i) {
    roi[i] = static_cast<uint32_t>(edges[i]);
    roiDevice[i] = edges[i];
  }
  // The moves come after the comparison, since cols and lines are left without dependable contents
  // afterwards.
  colList = std::move(cols);
  rowList = std::move(lines);
  roiChanged = 1;
  return true;
}

// The defaults of the operations a device may lack: E_NOTIMPL, nothing, or
// the constant its callers take as "no such feature".
HRESULT Cam::bWriteRoi(const RECT*, uint32_t, const RECT*) { return E_NOTIMPL; }
HRESULT Cam::bWriteRoi(const RECT*) { return E_NOTIMPL; }
// The model's kCg3 flag is the one input taken from the device here; without a model it counts as
// unset.
uint32_t Cam::GetCaps() { return devcap::CapsOf({}, model && (model->flag & modelflag::kCg3), 0, 0); }
HRESULT Cam::Acquire() { return E_NOTIMPL; }
uint32_t Cam::GetCameraType() { return 0; }
void Cam::Release() {}
// 1 is a positive HRESULT, so a test for hr < 0 takes it as success. A caller that needs to know
// whether an engine really started has to compare with 0. StartStep answers the same way.
HRESULT Cam::StartEngine(FrontBuffer*, uint32_t) { return 1; }
HRESULT Cam::AnnounceBuffers(FrontBuffer*, uint32_t) { return E_NOTIMPL; }
bool Cam::InterruptEngine(bool) { return false; }
HRESULT Cam::SetExpoTime(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetExpoGain(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::SetExpoBoth(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT Cam::SetSpeed(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::ReadDefect(uint32_t, void*) { return E_NOTIMPL; }
HRESULT Cam::StartStep() { return 1; }
void Cam::SetHighBitDepth(bool) {}
void Cam::SetPixelFormat(uint8_t) {}
// Leaves triggerSwitchResult as it is, so a device without a switch of its own keeps the initial
// S_OK.
void Cam::SetTriggerMode() {}
HRESULT Cam::Trigger(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::SetRoiN(const RECT*, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::RwcFlash(uint32_t, uint32_t, uint32_t, void*) { return E_NOTIMPL; }
HRESULT Cam::SetBinSkipMode(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetHeat(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::SetTEC(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetTECTarget(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetFan(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetCG(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetBlackLevel(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::GetTemperature(int16_t*) { return E_NOTIMPL; }
HRESULT Cam::SetLowNoise(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetHighFullwell(int32_t) { return E_NOTIMPL; }
uint32_t Cam::GetMaxFrameRate() { return 0; }
// Together with the default maximum of 0 this gives an empty range, with the minimum above the
// maximum.
uint32_t Cam::GetMinFrameRate() { return 1; }
HRESULT Cam::SetFrameRate(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetBandwidth(uint32_t, bool) { return E_NOTIMPL; }
HRESULT Cam::SetSharpen(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetDenoise(int32_t) { return E_NOTIMPL; }
HRESULT Cam::ResetTrigger() { return E_NOTIMPL; }
HRESULT Cam::SetHwPercent(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetAntiShutter(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetExposurePostDelay(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetExposurePreDelay(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetLinePostDelay(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetLinePreDelay(uint32_t) { return E_NOTIMPL; }
// The null pointer goes with a count of 0, so a loop bounded by the count does not touch it.
WordList Cam::GetWordList() { return WordList{nullptr, 0}; }
HRESULT Cam::GetPower(uint32_t*) { return E_NOTIMPL; }
HRESULT Cam::SetGlobalReset(int32_t) { return E_NOTIMPL; }
HRESULT Cam::GetSequencerMode(int32_t*) { return E_NOTIMPL; }
HRESULT Cam::SetSequencerMode(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetSequencerExpoTime(uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetSequencerGain(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT Cam::GetWord93(uint16_t*) { return E_NOTIMPL; }
HRESULT Cam::SetWord92(uint16_t) { return E_NOTIMPL; }
HRESULT Cam::bEnableLevelRange(bool) { return E_NOTIMPL; }
void Cam::LevelRangeHook() {}
uint32_t Cam::GetLevelRangeAlign() { return 4; }
HRESULT Cam::bWriteLevelRange(uint16_t, const RECT*, const uint16_t*, const uint16_t*) { return E_NOTIMPL; }
HRESULT Cam::GetChamberHT(int16_t*, int16_t*) { return E_NOTIMPL; }
HRESULT Cam::GetEnvHT(int16_t*, int16_t*) { return E_NOTIMPL; }
HRESULT Cam::GetTecVoltage(uint32_t*) { return E_NOTIMPL; }
HRESULT Cam::SetTecVoltage(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetLightSource(int32_t) { return E_NOTIMPL; }
HRESULT Cam::FeedPipe(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::ReadPipe(uint32_t, void*, uint32_t, void*) { return E_NOTIMPL; }
HRESULT Cam::WritePipe(uint32_t, const void*, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::WriteUART(const uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::ReadUART(uint8_t*, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::ST4PlusGuide(uint32_t, uint32_t) { return E_NOTIMPL; }
// Answers 0, a success code, although ST4PlusGuide answers E_NOTIMPL: the state query alone does
// not show whether guiding exists.
HRESULT Cam::ST4PlusGuideState() { return 0; }
HRESULT Cam::SetFocusPos(int32_t) { return E_NOTIMPL; }
HRESULT Cam::GetFocusPos(int32_t*) { return E_NOTIMPL; }
uint16_t Cam::CheckFocusPos() { return 0; }
HRESULT Cam::GetDigitalGain(int32_t*) { return E_NOTIMPL; }
HRESULT Cam::SetDigitalGain(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetHdrKb(uint32_t, uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetHdrThreshold(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetHdrGain(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::AdOffsetHook(uint16_t) { return E_NOTIMPL; }
// Reads the whole 20-byte record through the transport's ReadEEPROM, then lets Parse check the
// markers and copy the payload. out is written only when both succeed. A length of 0 is accepted,
// still needs a non-null out, and then just checks that the two markers stand side by side.
HRESULT Cam::GRdAdOffset(void* out, int32_t length) {
  if (!out) return E_POINTER;
  // The sign is tested before the cast, because a negative length would turn into a huge size_t.
  if (length < 0 || static_cast<size_t>(length) > adoffset::kMaxPayload) return E_INVALIDARG;
  // Starts as zeros, so bytes that a read leaves unfilled cannot pass for the lead marker.
  uint8_t record[adoffset::kRecordBytes] = {};
  const HRESULT hr = ReadEEPROM(adoffset::kAddress, record, sizeof record);
  // Positive success codes go on to the parse; negative ones are returned unchanged, so the caller
  // sees the transport's own error.
  if (hr < 0) {
    LOG_ERROR("%s: read eeprom, hr = 0x%08x", "GRdAdOffset", static_cast<unsigned>(hr));
    return hr;
  }
  const HRESULT parsed = adoffset::Parse(record, static_cast<size_t>(length), out);
  // No checksum is computed: with the length already in range, a marker mismatch is the one
  // failure that can arrive here.
  if (parsed < 0) LOG_ERROR("%s: crc err", "GRdAdOffset");
  return parsed;
}
HRESULT Cam::WriteDefect(uint32_t, const void*) { return E_NOTIMPL; }
HRESULT Cam::SetOverClock(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetBitRange(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetModeSeqTimestamp(uint32_t) { return E_NOTIMPL; }
uint32_t Cam::GetOverClockMax() { return 0; }
HRESULT Cam::ResetSensor() { return E_NOTIMPL; }
HRESULT Cam::ResetSeqTimestamp(int32_t) { return E_NOTIMPL; }
// Value initialisation zeroes the array as well as the count, so the returned list holds no stray
// bytes. The other empty lists here are built the same way.
ByteList Cam::GetPixelFormats(uint32_t) { return ByteList{}; }
ByteList Cam::GetDeviceList() { return ByteList{}; }
HRESULT Cam::SetMotorNumber(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetMotorPos(uint32_t, int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetSelfTrigger(const SelfTriggerRecord*) { return E_NOTIMPL; }
HRESULT Cam::SetXY(int32_t, int32_t, int32_t) { return E_NOTIMPL; }
HRESULT Cam::ResetDefect() { return E_NOTIMPL; }
HRESULT Cam::SetLowPower(int32_t) { return E_NOTIMPL; }
HRESULT Cam::WriteRegister(uint32_t, uint16_t) { return E_NOTIMPL; }
HRESULT Cam::ReadRegister(uint32_t, uint16_t*) { return E_NOTIMPL; }
HRESULT Cam::SetHwDefect(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetReadoutMode(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetTailLight(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetCrop(int32_t, int32_t, int32_t) { return E_NOTIMPL; }
HRESULT Cam::GetCrop(int32_t*, int32_t*, int32_t*) { return E_NOTIMPL; }
HRESULT Cam::SetFpncHw(int32_t) { return E_NOTIMPL; }
HRESULT Cam::GetNamedInfo(const char*, void*, int32_t) { return E_NOTIMPL; }
HRESULT Cam::PutNamedInfo(const char*, const void*, int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetCDS(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetZeroOffset(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetTriggerCancelMode(int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetMechanicalShutter(int32_t) { return E_NOTIMPL; }
uint32_t Cam::DeviceQuery() { return 0; }
HRESULT Cam::GetUptime(uint64_t*) { return E_NOTIMPL; }
// Returns the requested time as the actual one, so callers can use the result without first asking
// whether the device rounds exposures.
uint32_t Cam::GetActualExposureTime(uint32_t time) { return time; }
TextList Cam::GetBinValues() { return TextList{}; }
TextList Cam::GetBinMethods() { return TextList{}; }
HRESULT Cam::SetBinning(bool) { return E_NOTIMPL; }
HRESULT Cam::OptionHook(uint32_t, int32_t) { return E_NOTIMPL; }
HRESULT Cam::SetTimedTrigger(uint32_t, const DateTime*) { return E_NOTIMPL; }
ByteList Cam::GetLaneList() { return ByteList{}; }
HRESULT Cam::SetLane(uint32_t) { return E_NOTIMPL; }
HRESULT Cam::SetVoltageBias(uint32_t) { return E_NOTIMPL; }

}  // namespace vantrel
