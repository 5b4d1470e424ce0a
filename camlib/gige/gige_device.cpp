/*
 * Turns the camera object's settings, reads and stream control into numbered commands on one GigE
 * connection, which the device shares by reference. Most setters first test a listed parameter or
 * a feature flag and answer E_NOTIMPL without it, then go through the Put helpers, which refuse a
 * connection that is not open. Reads come back through the same connection, as one word or as a
 * block. Streaming runs in an engine the connection holds, which is created on the first start and
 * reused afterwards. Frame rate and line time are computed here from the camera's description,
 * without asking the camera.
 */
#include "gige/gige_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/dllcfg.h"
#include "base/implcfg.h"
#include "base/model_flags.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "gige/command.h"
#include "gige/gcam.h"

namespace vantrel::gige {
namespace {

constexpr uint64_t Bit(unsigned n) { return uint64_t{1} << n; }
constexpr uint32_t kEventRoi = 0xB;

// Capability bits that follow from one listed parameter.
constexpr struct {
  uint32_t para;
  uint32_t bit;
} kParaCaps[] = {
    {20, devcap::kHwUsm},
    {72, devcap::kTailLight},
    {21, devcap::kDenoise},
    {24, devcap::kExpoBoth},
    {26, devcap::kAntiShutter},
    {8272, devcap::kDelays},
    {8273, devcap::kDelays},
    {8275, devcap::kDelays},
    {23, devcap::kGlobalReset},
    {67, devcap::kLowPower},
    {71, devcap::kReadout},
    {54, devcap::kHdrKb},
    {55, devcap::kHdrKb},
    {56, devcap::kHdrKb},
    {81, devcap::kCds},
    {84, devcap::kSeqTimestampReset},
    {89, devcap::kSeqTimestampReset},
    {85, devcap::kTriggerCancel},
    {86, devcap::kMechanicalShutter},
    {87, devcap::kUptime},
    {88, devcap::kBitRange},
    {89, devcap::kTimestampMode},
};
// The same idea for the description's flags2 word: a row applies when its mask bit is set.
// ResetDefect depends on this table, since it refuses unless GetCaps reports kHwDefect, the 0x40
// row.
constexpr struct {
  uint32_t flag2;
  uint32_t bit;
} kFlags2Caps[] = {{0x2, devcap::kHostLut},
                   {0x10, devcap::kLoopTrigger},
                   {0x40, devcap::kHwDefect},
                   {0x4, devcap::kIspBlack},
                   {0x20, devcap::kExpoActiveMode}};

// Rounds v down (or up) to a multiple of f; factors 0 to 2 leave it.
int32_t Align(int32_t v, uint16_t f, bool up) {
  if (f <= 2) return v;
  // With v = 13 and f = 8 the remainder is 5, so down gives 13 - 5 = 8 and up gives 13 + 3 = 16.
  // The factor test above also keeps a zero factor away from this division.
  const int32_t r = v % f;
  if (r == 0) return v;
  return up ? v + (f - r) : v - r;
}

}  // namespace

GDevice::GDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<GCam> cam)
    : Cam(model, cfg, nullptr), cam_(std::move(cam)) {}

// Needs cam_ to be set. Put, Read and Acquire test it themselves, but whatever starts from the
// description relies on the connection being there.
const GDesc& GDevice::Desc() const { return cam_->desc(); }

// Null means the camera does not list the parameter. Otherwise the pointer goes into the
// connection's own description, so it must not be kept longer than the connection.
const GPara* GDevice::Para(uint32_t code) const {
  const int i = find_para(Desc(), code);
  return i < 0 ? nullptr : &Desc().paras[static_cast<size_t>(i)];
}

HRESULT GDevice::Put(uint32_t code, uint32_t value) { return Put(code, value, 0, 0, 0); }

// Four words are handed over whatever the command uses; the shorter form fills the rest with
// zeros. A closed connection answers E_UNEXPECTED before anything is queued.
HRESULT GDevice::Put(uint32_t code, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  const uint32_t values[4] = {a, b, c, d};
  return cam_->putValues(code, values);
}

// The parameter is tested before the connection, so an unsupported setting reports E_NOTIMPL even
// on a closed camera. The two numbers may differ: SetSequencerNumber tests 8276 but sends 8277.
HRESULT GDevice::PutIf(uint32_t para, uint32_t code, uint32_t value) {
  return Has(para) ? Put(code, value) : E_NOTIMPL;
}

HRESULT GDevice::PutBlock(uint32_t code, const void* data, uint32_t length) {
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  if (!data) return E_INVALIDARG;
  return cam_->putData(code, data, length, 0);
}

HRESULT GDevice::Read(uint32_t code, uint32_t* out) {
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  return cam_->getValue(code, out);
}

HRESULT GDevice::bWriteRoi(const RECT*) {
  EvtCallback(kEventRoi);  // the region goes out with the next start packet
  return S_OK;
}

uint32_t GDevice::GetCaps() {
  const GDesc& d = Desc();
  uint32_t caps = 0;
  for (const auto& e : kParaCaps)
    if (Has(e.para)) caps |= e.bit;
  for (const auto& e : kFlags2Caps)
    if (d.flags2 & e.flag2) caps |= e.bit;
  if (d.ioctrol) caps |= 0x30000002;
  caps |= devcap::CapsOf({}, model && (model->flag & modelflag::kCg3), 0, 0);
  return caps;
}

// The event callback holds a plain pointer to this device, so the connection must be closed before
// the device is destroyed. Without a configuration the busy check is off.
HRESULT GDevice::Acquire() {
  if (!cam_) return E_UNEXPECTED;
  const bool busyCheck = cfg && cfg->gigeBusy;
  return cam_->open(busyCheck,
                    [this](uint32_t code, uint32_t value, const void* data) { EvtCallback(code, value, data); });
}

void GDevice::Release() {
  if (cam_) cam_->close();
}

// The first rule that applies wins: an own setting from 0 to 100, then 100 in any trigger mode,
// then 0 for realtime, then the configured default capped at 100. An own value outside the range,
// such as -1, counts as not set.
uint32_t GDevice::WaitPercent() const {
  const int32_t own = waitPercent_.load();
  if (own >= 0 && own <= 100) return static_cast<uint32_t>(own);
  if (triggerMode) return 100;
  if (pl_ && pl_->realtime) return 0;
  return std::min<uint32_t>(Cfg().GvspWaitPercent, 100);
}

// A snapshot for a new engine. The region is four edges, not a position and size: LineTime takes
// roi[2] - roi[0] as its width. Without a pipeline side the format is 0.
StreamParams GDevice::Stream() const {
  StreamParams p;
  p.res = resIndex ? resIndex->load() : 0;
  p.format = pl_ ? pl_->pixelFormat.load() : 0;
  p.waitPercent = WaitPercent();
  p.roi = {roi[0], roi[1], roi[2], roi[3]};
  for (const RECT& r : roiList)
    p.extra.push_back({static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), static_cast<uint32_t>(r.right),
                       static_cast<uint32_t>(r.bottom)});
  return p;
}

// A count of zero is the stop request; the buffers themselves are not used.
HRESULT GDevice::StartEngine(FrontBuffer*, uint32_t count) {
  if (!cam_) return E_UNEXPECTED;
  if (count == 0) return cam_->stop();
  std::shared_ptr<GEng> engine = cam_->engine();
  // The stream parameters are gathered only when no engine exists, so an engine kept from an
  // earlier start goes on with the ones it was built with. The packet callback holds a plain
  // pointer to this device, so the engine has to be stopped before the device goes away.
  if (!engine) {
    engine =
        std::make_shared<GEng>(*cam_, Stream(), [this](GPkt* const* p, uint32_t n, uint32_t f) { onPackets(p, n, f); });
    cam_->setEngine(engine);
  }
  HRESULT hr = engine->result();
  if (hr >= 0) {
    // Needed for a reused engine, where setEngine is not called: without it the stream check would
    // go on from the time and count of the earlier run and could report the camera gone.
    cam_->restartStreamCheck();
    hr = 0;  // frames are copied out of the packets: the buffers do not cycle
  }
  LOG_DEBUG("%s: hr = 0x%08x", "start", static_cast<unsigned>(hr));
  return hr;
}

HRESULT GDevice::AnnounceBuffers(FrontBuffer*, uint32_t) { return E_UNEXPECTED; }  // no packet driver

bool GDevice::InterruptEngine(bool enter) {
  // The local reference keeps the engine alive for the call even if another thread stops the
  // stream meanwhile. Pause, DdrFlush and SetRealtime hold it for the same reason.
  const std::shared_ptr<GEng> engine = cam_ ? cam_->engine() : nullptr;
  return engine && engine->interrupt_grab(enter);
}

// This group sends its commands without looking for a listed parameter, so here only a connection
// that is not open stops them.
HRESULT GDevice::DeviceReset() { return Put(3, 1); }
HRESULT GDevice::IspEn(bool on) { return Put(61, on ? 1 : 0); }
HRESULT GDevice::SetExpoTime(uint32_t time) { return Put(11, time); }
HRESULT GDevice::SetExpoGain(uint16_t gain) { return Put(12, gain); }
HRESULT GDevice::SetExpoBoth(uint32_t time, uint16_t gain) { return Put(47, time, gain); }
HRESULT GDevice::SetSpeed(uint16_t level) { return Put(15, level); }
HRESULT GDevice::StartStep() { return Put(0x10000002, 1); }

// Sends the whole trigger state again and drops the results. The source goes out only for modes
// above 1 and only when it is below 5.
void GDevice::SetTriggerMode() {
  if (!cam_ || !cam_->isOpen()) return;
  Put(8232, triggerMode);
  if (triggerMode > 1 && triggerSource_ < 5) Put(8286, triggerSource_);
  Put(8309, triggerParam ? 1 : 0);  // the software-trigger-always flag
}

HRESULT GDevice::Trigger(uint16_t count) { return Put(8233, count); }

// Regions read out at once: the camera states its alignments and steps in
// its version-2 list (entries 2 to 5 of exactly five); nothing is sent here,
// the regions go out with the stream's start packet.
HRESULT GDevice::SetRoiN(const RECT* rects, uint32_t count) {
  const std::vector<uint16_t>& l = Desc().list2;
  // A list of any other length is ignored as a whole, and all four values become 1. The bounding
  // rectangle is passed because ValidateRoiN takes one; it is not used afterwards.
  const bool stated = l.size() == 5;
  RECT bounding{};
  return ValidateRoiN(&bounding, rects, count, stated ? l[1] : 1, stated ? l[2] : 1, stated ? l[3] : 1,
                      stated ? l[4] : 1);
}

// Edits the rectangle in place, in a fixed order: align, turn an all-zero rectangle into the full
// frame, then enforce the minimum size. A camera without flag bit 3 gets an all-zero rectangle and
// success.
HRESULT GDevice::NormalizeRoi(RECT* r) {
  if (!r) return E_POINTER;
  const GDesc& d = Desc();
  if (!(d.flags & Bit(3))) {
    *r = RECT{};
    return S_OK;
  }
  // The left and top edges go down and the right and bottom edges go up, so alignment widens the
  // requested region instead of cutting into it.
  r->left = Align(r->left, d.roifactor[0], false);
  r->top = Align(r->top, d.roifactor[1], false);
  r->right = Align(r->right, d.roifactor[2], true);
  r->bottom = Align(r->bottom, d.roifactor[3], true);
  const uint32_t res = resIndex ? resIndex->load() : 0;
  // A resolution index past the list gives a frame of 0 by 0, so the full-frame case below then
  // yields an empty rectangle.
  const int32_t w = res < d.res.size() ? static_cast<int32_t>(d.res[res].width) : 0;
  const int32_t h = res < d.res.size() ? static_cast<int32_t>(d.res[res].height) : 0;
  if (!r->left && !r->top && !r->right && !r->bottom) {
    *r = RECT{0, 0, w, h};
    return S_OK;
  }
  const int32_t minW = d.roimin[0], minH = d.roimin[1];
  // A region that is too narrow grows on the side with more free room. With w = 1000 and minW =
  // 64, 100 to 116 has 884 free on the right and becomes 100 to 164, while 600 to 616 has only 384
  // there and becomes 552 to 616. Height follows the same rule.
  if (minW > 2 && r->right - r->left < minW) {
    if (w - r->right > r->left)
      r->right = r->left + minW;
    else
      r->left = r->right - minW;
  }
  if (minH > 2 && r->bottom - r->top < minH) {
    if (h - r->bottom > r->top)
      r->bottom = r->top + minH;
    else
      r->top = r->bottom - minH;
  }
  return S_OK;
}

HRESULT GDevice::SetLEDState(uint16_t a, uint16_t b, uint16_t c) { return Has(27) ? Put(27, a, b, c) : E_NOTIMPL; }
// The argument is not used; the pipeline side's skip setting decides, and a missing pipeline side
// sends 0.
HRESULT GDevice::SetBinSkipMode(int32_t) { return Put(25, pl_ && pl_->skip ? 1 : 0); }
HRESULT GDevice::SetHeat(uint16_t level) { return PutIf(32, 32, level); }
HRESULT GDevice::SetTEC(int32_t on) {
  return (Desc().flags & Bit(17)) ? Put(4125, static_cast<uint32_t>(on)) : E_NOTIMPL;
}
HRESULT GDevice::SetTECTarget(int32_t target) { return PutIf(4126, 4126, static_cast<uint32_t>(target)); }
HRESULT GDevice::SetFan(int32_t level) { return PutIf(4124, 4124, static_cast<uint16_t>(level)); }

// Needs one of two model flags and a listed parameter 19, whose min and max bound the mode. The
// range test is made on the low byte, which is the value sent.
HRESULT GDevice::SetCG(int32_t mode) {
  if (!model || !(model->flag & (Bit(26) | Bit(35)))) return E_NOTIMPL;
  const GPara* p = Para(19);
  if (!p) return E_NOTIMPL;
  const int32_t m = static_cast<uint8_t>(mode);
  if (m < p->min || m > p->max) return E_INVALIDARG;
  return Put(19, static_cast<uint32_t>(m));
}

HRESULT GDevice::SetBlackLevel(uint16_t level) { return PutIf(18, 18, level); }

HRESULT GDevice::GetTemperature(int16_t* temperature) {
  if (!(Desc().flags & Bit(10))) return E_NOTIMPL;
  uint32_t v = 0;
  const HRESULT hr = Read(4131, &v);
  if (hr < 0) return hr;
  // The word is signed: 0xFFFFFF6A is -150 and passes. A reading of -2730 or lower is reported as
  // a failure and leaves the caller's value untouched.
  const int32_t t = static_cast<int32_t>(v);
  if (t <= -2730) return E_FAIL;
  if (temperature) *temperature = static_cast<int16_t>(t);
  return S_OK;
}

// The state comes from the pipeline side; the argument only asks for it to be sent.
HRESULT GDevice::SetLowNoise(int32_t) {
  if (!(Desc().flags & Bit(40))) return E_NOTIMPL;
  return Put(22, pl_ && pl_->GetLowNoise() ? 1 : 0);
}

HRESULT GDevice::IspSetWB(const int32_t g[3]) {
  LOG_DEBUG("%s: %d, %d, %d", "IspSetWB", g[0], g[1], g[2]);
  return Put(48, static_cast<uint32_t>(g[0]), static_cast<uint32_t>(g[1]), static_cast<uint32_t>(g[2]));
}
HRESULT GDevice::IspSetBB(const uint16_t l[3]) {
  LOG_DEBUG("%s: %hu, %hu, %hu", "IspSetBB", l[0], l[1], l[2]);
  return Put(49, l[0], l[1], l[2]);
}

HRESULT GDevice::IspSetMatrix(const double m[9]) {
  uint8_t block[18];
  for (int i = 0; i < 9; ++i) {
    // The scale makes 1.0 go out as 1023; -0.5 gives -511.5, which the conversion cuts to -511. An
    // entry of 40 would be 40920 and is held at 32767, and NaN or infinity becomes 0.
    const double scaled = m[i] * 1023;
    // A value outside what 16 bits carry is clamped rather than converted unguarded.
    const int32_t v = std::isfinite(scaled) ? static_cast<int32_t>(std::max(-32768.0, std::min(32767.0, scaled))) : 0;
    const int16_t s = static_cast<int16_t>(v);
    std::memcpy(block + 2 * i, &s, 2);
  }
  return PutBlock(50, block, sizeof(block));
}

HRESULT GDevice::IspSetAWBRect(const RECT* r) {
  return r ? Put(44, static_cast<uint16_t>(r->left), static_cast<uint16_t>(r->top), static_cast<uint16_t>(r->right),
                 static_cast<uint16_t>(r->bottom))
           : E_POINTER;
}
HRESULT GDevice::IspSetAERect(const RECT* r) {
  return r ? Put(45, static_cast<uint16_t>(r->left), static_cast<uint16_t>(r->top), static_cast<uint16_t>(r->right),
                 static_cast<uint16_t>(r->bottom))
           : E_POINTER;
}
HRESULT GDevice::IspSetABBRect(const RECT* r) {
  return r ? Put(46, static_cast<uint16_t>(r->left), static_cast<uint16_t>(r->top), static_cast<uint16_t>(r->right),
                 static_cast<uint16_t>(r->bottom))
           : E_POINTER;
}

// The tone table as the pipeline builds it: entries of one byte up to 8
// bits, of two above; it goes out as the bytes it is, and no further.
HRESULT GDevice::IspSetGamma(const uint16_t* table, uint32_t depth) {
  if (!table || depth > 16) return E_INVALIDARG;
  // Depth 8 sends 256 entries of one byte, depth 12 sends 4096 entries of two, 8192 bytes. The
  // caller's table must hold that many, because its length is not passed. The bound on depth also
  // keeps the shift valid.
  const uint32_t n = 1u << depth, size = depth < 9 ? 1 : 2;
  LOG_DEBUG("%s: bitdepth = %u, n = %u", "IspSetGamma", depth, n);
  return PutBlock(57, reinterpret_cast<const uint8_t*>(table), n * size);
}

HRESULT GDevice::Pause(bool pause) {
  LOG_DEBUG("%s: pause = %d", "put", pause ? 1 : 0);
  // The engine is told before the camera, and it is told even when the command then fails or the
  // connection is closed; only the command's result is returned.
  if (const std::shared_ptr<GEng> e = cam_ ? cam_->engine() : nullptr) e->setPause(pause);
  return Put(8, pause ? 1 : 0);
}

HRESULT GDevice::DdrFlush() {
  LOG_DEBUG("%s: flush", "put");
  if (const std::shared_ptr<GEng> e = cam_ ? cam_->engine() : nullptr) e->requestFlush();
  return Put(42, 1);
}

HRESULT GDevice::SetRealtime(bool on) {
  // The percentage comes from the pipeline side's realtime setting, not from the argument, so that
  // setting must already be updated when this is called. The argument only goes to the camera.
  const uint32_t wait = WaitPercent();
  LOG_DEBUG("%s: wait percent = %d", "put", static_cast<int>(wait));
  if (const std::shared_ptr<GEng> e = cam_ ? cam_->engine() : nullptr) e->setWaitPercent(wait);
  return Put(43, on ? 1 : 0);
}

// Selects between the two timings of a resolution: LineTime and GetMinFrameRate take the high half
// of its wide word when this is true and the low half otherwise. A deep-capable model still counts
// as shallow while it runs an 8-bit format.
bool GDevice::HighDepth() const {
  // The raw formats deeper than 8 bits: 10, 12, 14, 16, packed 12, 11, packed 10.
  constexpr uint64_t kDeep = Bit(12) | Bit(13) | Bit(14) | Bit(15) | Bit(53) | Bit(55) | Bit(57);
  return model && (model->flag & kDeep) && pl_ && format_bits(pl_->pixelFormat) > 8;
}

uint32_t GDevice::LineTime() const {
  const GDesc& d = Desc();
  const uint32_t res = resIndex ? resIndex->load() : 0;
  if (res >= d.res.size()) return 0;
  const GResolution& r = d.res[res];
  const bool high = HighDepth();
  // This is the lower limit of the line time. The computed value below can only raise it, and
  // without a matching words entry or with a zero divisor the limit itself is the answer.
  uint32_t line = static_cast<uint32_t>(high ? r.wide >> 32 : r.wide);
  const size_t at = high ? 1 : 0;
  if (at >= r.words.size()) return line;
  const bool region = roi[0] || roi[1] || roi[2] || roi[3];
  const uint64_t w = region ? roi[2] - roi[0] : r.width;
  const uint64_t frame = r.extraB ? r.extraB : (uint64_t{d.vminmargin} + r.height) * r.width;
  const uint64_t f = frame * r.words[at];
  if (f == 0) return line;
  // Adding half the divisor rounds to nearest. With w = 1000, a sensorclock of 72000000, a frame
  // of 1000000 and a words entry of 10, f is 10000000 and x is 7200. A result that does not fit 32
  // bits is ignored.
  const uint64_t x = (w * d.sensorclock + f / 2) / f;
  if (x < (uint64_t{1} << 32)) line = std::max(line, static_cast<uint32_t>(x));
  return line;
}

uint32_t GDevice::GetMaxFrameRate() {
  const GDesc& d = Desc();
  const uint32_t res = resIndex ? resIndex->load() : 0;
  if (res >= d.res.size()) return 0;
  const GResolution& r = d.res[res];
  const bool region = roi[0] || roi[1] || roi[2] || roi[3];
  const uint64_t h = r.extraA ? r.extraA : uint64_t{region ? roi[3] - roi[1] : r.height} + d.vminmargin;
  const uint32_t bandwidth = std::clamp<uint32_t>(pl_ ? pl_->bandwidth : 100, 1, 100);
  // A lower bandwidth stretches the line: 1001 at 80 percent gives 1251, made even as 1252. With h
  // = 1000 and a sensorclock of 72000000 the rate is then 57. The cap is even itself, so the
  // rounding cannot push the value past 16 bits. The clamp to at least 1 prevents a division by
  // zero.
  uint64_t b = uint64_t{LineTime()} * 100 / bandwidth;
  if (b >= 0xFFFF) b = 0xFFFE;
  b += b & 1;
  return h != 0 && b != 0 ? static_cast<uint32_t>(d.sensorclock / (h * b)) : 0;
}

uint32_t GDevice::GetMinFrameRate() {
  const GDesc& d = Desc();
  const uint32_t res = resIndex ? resIndex->load() : 0;
  if (res >= d.res.size()) return 0;
  const uint64_t floor = HighDepth() ? d.res[res].wide >> 32 : static_cast<uint32_t>(d.res[res].wide);
  const uint64_t div = floor * d.vminmax;
  // Adding 1 after the division keeps the rate above the quotient, so a frame stays shorter than
  // vminmax lines at the shortest line time. For example 72000000 / 50000000 is 1, and the answer
  // is 2.
  return div ? static_cast<uint32_t>(d.sensorclock / div + 1) : 0;
}

HRESULT GDevice::SetFrameRate(uint32_t rate) {
  if (!model || !(model->flag & Bit(38))) return E_NOTIMPL;
  // The rate travels with the line time that holds at this moment, which depends on resolution,
  // region and pixel format.
  return Put(4113, rate, LineTime());
}

HRESULT GDevice::SetBandwidth(uint32_t percent, bool apply) {
  if (!model || !(model->flag & Bit(38))) return E_NOTIMPL;
  // The bandwidth goes first; if it fails, the rate is not sent. With apply set, the pipeline
  // side's precise rate is sent again together with the current line time.
  const HRESULT hr = Put(4112, static_cast<uint8_t>(percent));
  if (hr < 0 || !apply) return hr;
  const HRESULT rate = Put(4113, pl_ ? pl_->preciseRate.load() : 0u, LineTime());
  return rate < 0 ? rate : S_OK;
}

HRESULT GDevice::SetSharpen(int32_t v) { return PutIf(20, 20, static_cast<uint16_t>(v)); }
HRESULT GDevice::SetDenoise(int32_t v) { return PutIf(21, 21, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetHwPercent(int32_t v) { return PutIf(24, 24, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetAntiShutter(int32_t v) { return PutIf(26, 26, static_cast<uint8_t>(v)); }
// Any one listed delay parameter sets kDelays and so opens all four delay setters.
HRESULT GDevice::SetExposurePostDelay(uint32_t v) { return (GetCaps() & devcap::kDelays) ? Put(8272, v) : E_NOTIMPL; }
HRESULT GDevice::SetExposurePreDelay(uint32_t v) { return (GetCaps() & devcap::kDelays) ? Put(8273, v) : E_NOTIMPL; }
// The line post-delay takes the code between the exposure pre-delay's and
// the line pre-delay's, the one free code of the four delays.
HRESULT GDevice::SetLinePostDelay(uint32_t v) { return (GetCaps() & devcap::kDelays) ? Put(8274, v) : E_NOTIMPL; }
HRESULT GDevice::SetLinePreDelay(uint32_t v) { return (GetCaps() & devcap::kDelays) ? Put(8275, v) : E_NOTIMPL; }

// The camera's processor offsets; the list lives in the description the
// connection keeps, at most 32 words of it.
WordList GDevice::GetWordList() {
  const std::vector<uint16_t>& w = Desc().ispoffset;
  return WordList{w.data(), static_cast<uint16_t>(std::min<size_t>(w.size(), 32))};
}
HRESULT GDevice::GetPower(uint32_t* power) { return power ? Read(34, power) : E_POINTER; }
HRESULT GDevice::SetGlobalReset(int32_t v) { return PutIf(23, 23, static_cast<uint32_t>(v)); }

// Parameter 8276 stands for the whole sequencer: the number, exposure and gain setters test it
// too, although they send 8277, 8278 and 8279.
HRESULT GDevice::GetSequencerMode(int32_t* mode) {
  if (!Has(8276)) return E_NOTIMPL;
  uint32_t v = 0;
  const HRESULT hr = Read(8276, &v);
  if (hr >= 0 && mode) *mode = v != 0;
  return hr;
}
HRESULT GDevice::SetSequencerMode(int32_t mode) { return PutIf(8276, 8276, static_cast<uint8_t>(mode)); }
HRESULT GDevice::SetSequencerNumber(uint32_t n) { return PutIf(8276, 8277, n); }
HRESULT GDevice::SetSequencerExpoTime(uint32_t index, uint32_t time) {
  return Has(8276) ? Put(8278, index, time) : E_NOTIMPL;
}
HRESULT GDevice::SetSequencerGain(uint32_t index, uint16_t gain) {
  return Has(8276) ? Put(8279, index, gain) : E_NOTIMPL;
}

HRESULT GDevice::GetHwEvent(uint32_t* state) {
  if (!model || !(model->flag & Bit(42))) return E_NOTIMPL;
  uint32_t v = 0;
  const HRESULT hr = Read(51, &v);
  if (hr < 0) return hr;
  // The state is inverted: a word of 0 from the camera is reported as 1, anything else as 0.
  if (state) *state = v == 0 ? 1 : 0;
  return S_OK;
}

HRESULT GDevice::SetPortByte(uint32_t port, uint8_t enable, uint32_t) {
  if (!model || !(model->flag & Bit(42))) return E_NOTIMPL;
  return Put(51, static_cast<uint16_t>(port), enable);
}

HRESULT GDevice::SetTestPattern(int32_t v) { return PutIf(38, 38, static_cast<uint32_t>(v)); }

// Each half is signed on its own: 0x01F400FA gives 500 and 250, and a half of 0xFFF6 gives -10.
// Either output may be null.
HRESULT GDevice::ReadHalves(uint32_t code, int16_t* high, int16_t* low) {
  if (!Has(code)) return E_NOTIMPL;
  uint32_t v = 0;
  const HRESULT hr = Read(code, &v);
  if (hr < 0) return hr;
  if (high) *high = static_cast<int16_t>(v >> 16);
  if (low) *low = static_cast<int16_t>(v & 0xFFFF);
  return hr;
}
// Humidity in the high half, temperature in the low half, as the camera pushes them.
HRESULT GDevice::GetChamberHT(int16_t* humidity, int16_t* temperature) {
  return ReadHalves(4132, humidity, temperature);
}
HRESULT GDevice::GetEnvHT(int16_t* humidity, int16_t* temperature) { return ReadHalves(4133, humidity, temperature); }

// The return value carries the voltage, not a status. A failed read and a negative reading both
// come back as 0, so a caller cannot tell them from a true 0.
HRESULT GDevice::GetTecVoltage(uint32_t* voltage) {
  uint32_t v = 0;
  const HRESULT hr = Read(4127, &v);
  const uint32_t value = hr < 0 || static_cast<int32_t>(v) < 0 ? 0 : v;
  if (voltage) *voltage = value;
  return static_cast<HRESULT>(value);
}
HRESULT GDevice::SetTecVoltage(uint32_t v) { return PutIf(4127, 4127, v); }
HRESULT GDevice::SetLightSource(int32_t v) {
  if (!model || !(model->flag & modelflag::kLight)) return E_NOTIMPL;
  return PutIf(33, 33, static_cast<uint16_t>(v));
}

// The camera's UART: writes above 1024 bytes go as numbered parts queued
// back to back; a read answers what the camera holds, cut to the buffer.
HRESULT GDevice::WriteUART(const uint8_t* data, uint32_t length) {
  if (!Has(8300)) return E_NOTIMPL;
  if (!data) return E_INVALIDARG;
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  return cam_->putData(8303, data, static_cast<uint16_t>(length), 0);
}

HRESULT GDevice::ReadUART(uint8_t* buffer, uint32_t length) {
  if (!Has(8300)) return E_NOTIMPL;
  const uint16_t room = static_cast<uint16_t>(length);
  if (!buffer || room == 0) return E_INVALIDARG;
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  const uint32_t zero[4] = {};
  std::vector<uint8_t> block;
  const HRESULT hr = cam_->get(8304, zero, &block, 0xFFFF, 0);
  if (hr < 0) return hr;
  // The camera's block is fetched whole, up to 0xFFFF bytes, and cut only here, so the copy stays
  // within the room the caller gave.
  std::memcpy(buffer, block.data(), std::min<size_t>(block.size(), room));
  return static_cast<HRESULT>(block.size());
}

// Two separate commands: when the second fails, the camera has already been sent the first value.
HRESULT GDevice::SetHdrKb(uint32_t k, uint32_t b) {
  const HRESULT hr = Put(54, static_cast<uint16_t>(k));
  return hr < 0 ? hr : Put(55, static_cast<uint16_t>(b));
}
HRESULT GDevice::SetHdrThreshold(uint32_t v) { return Put(56, static_cast<uint16_t>(v)); }
// The two gains arrive as one word, the first in its high half.
HRESULT GDevice::SetHdrGain(uint32_t gains) { return Has(74) ? Put(74, gains >> 16, gains & 0xFFFF) : E_NOTIMPL; }

HRESULT GDevice::SetOverClock(uint32_t v) {
  const GPara* p = Para(63);
  if (!p) return E_NOTIMPL;
  const uint8_t value = static_cast<uint8_t>(v);
  if (value > p->max) return E_INVALIDARG;
  return Put(63, value);
}
HRESULT GDevice::SetBitRange(uint32_t v) { return PutIf(88, 88, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetModeSeqTimestamp(uint32_t v) { return PutIf(89, 89, static_cast<uint8_t>(v)); }
uint32_t GDevice::GetOverClockMax() {
  const GPara* p = Para(63);
  return p ? static_cast<uint8_t>(p->max) : 0;
}
HRESULT GDevice::ResetSensor() { return PutIf(64, 64, 1); }
HRESULT GDevice::ResetSeqTimestamp(int32_t v) { return PutIf(84, 84, static_cast<uint32_t>(v)); }

namespace {
// Keeps at most the first 8 entries and drops the rest without notice, so a list of 10 comes back
// with a count of 8.
ByteList Bytes(const std::vector<uint8_t>& v) {
  ByteList out{};
  out.count = static_cast<uint16_t>(std::min<size_t>(v.size(), 8));
  std::copy_n(v.begin(), out.count, out.value);
  return out;
}
}  // namespace

ByteList GDevice::GetPixelFormats(uint32_t res) {
  const GDesc& d = Desc();
  return res < d.res.size() ? Bytes(d.res[res].bytes) : ByteList{};
}
ByteList GDevice::GetDeviceList() { return Bytes(Desc().formats); }
ByteList GDevice::GetLaneList() { return Bytes(Desc().defFormats); }

HRESULT GDevice::SetXY(int32_t x, int32_t y, int32_t) {
  return Has(65) ? Put(65, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) : E_NOTIMPL;
}

HRESULT GDevice::ResetDefect() { return (GetCaps() & devcap::kHwDefect) ? Put(66, 1) : E_NOTIMPL; }
HRESULT GDevice::SetLowPower(int32_t v) { return PutIf(67, 67, static_cast<uint8_t>(v)); }
HRESULT GDevice::WriteRegister(uint32_t reg, uint16_t value) { return Put(68, static_cast<uint16_t>(reg), value); }

// Uses the block form of the read because the register number must travel with the request, which
// getValue cannot carry. A reply shorter than 4 bytes is refused before the copy, and the low 16
// bits of its word are the value.
HRESULT GDevice::ReadRegister(uint32_t reg, uint16_t* value) {
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  const uint32_t values[4] = {static_cast<uint16_t>(reg), 0, 0, 0};
  std::vector<uint8_t> block;
  const HRESULT hr = cam_->get(69, values, &block, 4, 0);
  if (hr < 0) return hr;
  if (block.size() < 4) return E_INVALIDARG;
  uint32_t v = 0;
  std::memcpy(&v, block.data(), 4);
  if (value) *value = static_cast<uint16_t>(v);
  return S_OK;
}

// Shares command 66 with ResetDefect: on sends 2 and off sends 0, while 1 is the reset.
HRESULT GDevice::SetHwDefect(int32_t on) { return Put(66, 2u * static_cast<uint8_t>(on)); }
HRESULT GDevice::SetReadoutMode(int32_t v) { return PutIf(71, 71, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetTailLight(int32_t v) { return PutIf(72, 72, static_cast<uint32_t>(v)); }
HRESULT GDevice::SetCDS(int32_t v) { return PutIf(81, 81, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetTriggerCancelMode(int32_t v) { return PutIf(85, 85, static_cast<uint8_t>(v)); }
HRESULT GDevice::SetMechanicalShutter(int32_t v) { return PutIf(86, 86, static_cast<uint8_t>(v)); }

HRESULT GDevice::GetUptime(uint64_t* uptime) {
  if (!Has(87)) return E_NOTIMPL;
  uint32_t v = 0;
  const HRESULT hr = Read(87, &v);
  if (hr >= 0 && uptime) *uptime = v;
  return hr;
}

HRESULT GDevice::SetLane(uint32_t lanes) { return Put(90, static_cast<uint8_t>(lanes)); }
HRESULT GDevice::SetVoltageBias(uint32_t v) { return Put(91, static_cast<uint16_t>(v)); }

// I/O control: odd types read, even types write; each type has its command
// code, and some lines are the camera's as a whole.
namespace {
// A read type and the write type after it share one code: 13 and 14 both give 8286. The steps
// leave out codes used elsewhere: 46 gives 8302 and 47 gives 8305, past the UART's 8303 and 8304,
// and 54 gives 8308 and 55 gives 8310, past the 8309 that SetTriggerMode sends.
uint32_t IoCode(uint32_t type) {
  const uint32_t half = (type + 1) / 2;
  if (type <= 46) return 8279 + half;
  if (type <= 54) return 8281 + half;
  return 8282 + half;
}
bool IoTypeValid(uint32_t type) {
  if (type & 1) return type >= 1 && type <= 71 && type != 23 && type != 57;
  return type >= 4 && type <= 66 && type != 60;
}
// For these types the line number is not sent. They come in read and write pairs, so both
// directions of a code agree.
bool LineIndependent(uint32_t t) {
  return t == 9 || t == 10 || (t >= 17 && t <= 22) || t == 29 || t == 30 || t == 47 || t == 48 || (t >= 51 && t <= 56);
}
}  // namespace

HRESULT GDevice::IoControl(uint32_t line, uint32_t type, int32_t value, int32_t* out) {
  if (!IoTypeValid(type)) return E_INVALIDARG;
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  const uint32_t code = IoCode(type);
  if (type & 1) {
    uint32_t v = 0;
    HRESULT hr;
    if (LineIndependent(type)) {
      hr = Read(code, &v);
    } else {
      // A read for one line sends the line number with the request, so it needs the block form and
      // its own check for at least 4 bytes.
      const uint32_t values[4] = {line, 0, 0, 0};
      std::vector<uint8_t> block;
      hr = cam_->get(code, values, &block, 4, 0);
      if (hr >= 0 && block.size() < 4) hr = E_INVALIDARG;
      if (hr >= 0) std::memcpy(&v, block.data(), 4);
    }
    if (hr >= 0 && out) *out = static_cast<int32_t>(v);
    return hr;
  }
  // Kept before the send and whatever the send returns; SetTriggerMode reads it later.
  if (type == 14) triggerSource_ = static_cast<uint8_t>(value);
  return LineIndependent(type) ? Put(code, static_cast<uint32_t>(value))
                               : Put(code, line, static_cast<uint32_t>(value));
}

// Goes through IoControl so that the remembered source and the command are handled in one place.
HRESULT GDevice::StoreTriggerSource(uint8_t source) { return IoControl(0, 14, source, nullptr); }

}  // namespace vantrel::gige
