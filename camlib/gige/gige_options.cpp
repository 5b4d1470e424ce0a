// The GigE camera's named values (the transport's own settings and the
// camera's identity texts) and the finishing of each frame the stream
// engine delivers: its length checked against the image it must hold, its
// packets copied once into a front buffer, its tail read into the frame's
// information.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "gige/command.h"
#include "gige/gcam.h"
#include "gige/gige_device.h"

namespace vantrel::gige {
namespace {

constexpr HRESULT kShort = static_cast<HRESULT>(0x800700EA);
constexpr uint32_t kSlack = 8192;  // trailer bytes a frame may carry beyond the announced ones
constexpr uint32_t kTraceDebugWords = 0x800;

// A GPS time as the trace shows it; the raw count when it does not convert.
std::string UtcText(uint64_t ns) {
  UtcDateTime t{};
  char text[64];
  if (UtcToDateTime(ns, t))
    std::snprintf(text, sizeof text, "%04hu%02hu%02huT%02hu:%02hu:%02hu.%03hu.%03hu.%03hu", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond, t.microsecond, t.nanosecond);
  else
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(ns));
  return text;
}

HRESULT CopyText(const std::string& text, void* out, int32_t size) {
  if (!out) return E_POINTER;
  // Callers that pass no size provide room for any description text.
  const size_t room = size > 0 ? static_cast<size_t>(size) : kTextBytes;
  if (text.size() + 1 > room) return kShort;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return S_OK;
}

size_t TextLength(const void* data, int32_t value, bool zeroToo) {
  if (value == -1 || (zeroToo && value == 0)) return std::strlen(static_cast<const char*>(data));
  return value < 0 ? 0 : static_cast<size_t>(value);
}

}  // namespace

HRESULT GDevice::PutNamedInfo(const char* name, const void* data, int32_t value) {
  if (!name) return E_POINTER;
  const std::string n = name;
  const uint32_t v = static_cast<uint32_t>(value);
  if (n == "gvspwaitpercent") {
    waitPercent_ = value;
    const std::shared_ptr<GEng> engine = cam_ ? cam_->engine() : nullptr;
    if (engine) {
      LOG_DEBUG("%s: wait percent = %d", "put", value);
      engine->setWaitPercent(WaitPercent());
    }
    return cam_ ? S_OK : E_UNEXPECTED;
  }
  if (n == "gvsplost") {
    if (const std::shared_ptr<GEng> engine = cam_ ? cam_->engine() : nullptr) {
      LOG_DEBUG("%s: lost = %d", "put", value);
      engine->setLoss(static_cast<uint16_t>(std::min<uint32_t>(v & 0xFFFF, 10000)));
    }
    return S_OK;
  }
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  if (n == "heartbeattimeout") return Put(60, v);
  if (n == "gvcptimeout") return cam_->putValue(kCodeTimeout, v & 0xFFFF);
  if (n == "gvcpretry") return cam_->putValue(kCodeRetry, v & 0xFFFF);
  if (n == "gvcplost") return cam_->putValue(kCodeLoss, v & 0xFFFF);
  if (n == "reloadflash") return cam_->putValue(80, 0);
  if (n == "oem" || n == "productdate" || n == "name") {
    if (!data) return E_INVALIDARG;
    const uint32_t code = n == "oem" ? 58 : n == "productdate" ? 59 : 2;
    return cam_->putData(code, data, static_cast<uint32_t>(TextLength(data, value, n == "name")), 40);
  }
  if (n == "enum") {
    if (!data) return E_INVALIDARG;
    const uint16_t extra = static_cast<uint16_t>(value * 80 / 1024 + 40);
    return cam_->putData(0x4008, data, static_cast<uint32_t>(TextLength(data, value, false)), extra);
  }
  if (n == "mac" || n == "ip") {
    const int32_t want = n == "mac" ? 6 : 49;
    if (value != want) return E_INVALIDARG;
    if (!data) return E_POINTER;
    return cam_->putData(n == "mac" ? 0 : 1, data, static_cast<uint32_t>(want), 40);
  }
  if (n == "vendor") {
    if (value < 0 || value > 16 || value % 4) return E_INVALIDARG;
    if (!data && value) return E_POINTER;
    uint32_t w[4] = {};
    if (value) std::memcpy(w, data, static_cast<size_t>(value));
    return Put(70, w[0], w[1], w[2], w[3]);
  }
  return E_NOTIMPL;
}

HRESULT GDevice::GetNamedInfo(const char* name, void* out, int32_t size) {
  if (!name) return E_POINTER;
  const std::string n = name;
  if (!cam_) return E_UNEXPECTED;
  const GDesc& d = Desc();
  auto word = [out](uint32_t v) {
    if (out) std::memcpy(out, &v, 4);
  };
  if (n == "gvspwaitpercent") {
    // The wait percent a stream started now would use.
    if (!out) return E_POINTER;
    word(WaitPercent());
    return S_OK;
  }
  if (n == "gvcptimeout" || n == "gvcpretry" || n == "gvcplost") {
    if (!out) return E_POINTER;
    uint32_t v = 0;
    const uint32_t code = n == "gvcptimeout" ? kCodeTimeout : n == "gvcpretry" ? kCodeRetry : kCodeLoss;
    const HRESULT hr = cam_->getValue(code, &v);
    if (hr >= 0) word(v);
    return hr;
  }
  if (n == "stat" || n == "gvsplost" || n == "hostip" || n == "packetsize" || n == "gigepapi" || n == "gigepdrv" ||
      n == "nic" || n == "mbps") {
    if (!out) return E_POINTER;
    return cam_->namedinfo(name, size > 0 ? static_cast<uint32_t>(size) : 0, out);
  }
  if (n == "revision") return d.version;
  if (n == "hwversion") return CopyText(d.hwver, out, size);
  if (n == "fwversion") return CopyText(d.fwver, out, size);
  if (n == "fpgaversion") return CopyText(d.fpgaver, out, size);
  if (n == "mcuversion") return d.mcuver.empty() ? E_NOTIMPL : CopyText(d.mcuver, out, size);
  if (n == "name") return CopyText(cam_->name(), out, size);
  if (n == "productiondate") {
    if (d.pdate.size() == 8) return CopyText(d.pdate, out, size);
    if (d.pdate.size() == 6) return CopyText("20" + d.pdate, out, size);
    return E_UNEXPECTED;
  }
  if (n == "ip") return CopyText(d.addr, out, size);
  if (n == "mac") {
    if (!out) return E_POINTER;
    if (size < 6) return kShort;
    std::memcpy(out, d.mac, 6);
    return 6;
  }
  if (n == "eepromsize") {
    if (!out) return E_POINTER;
    word(d.eepromSize);
    return 4;
  }
  if (n == "oemid") {
    uint32_t v = 0;
    const HRESULT hr = Read(73, &v);
    if (hr < 0) return hr;
    word(v);
    return S_OK;
  }
  if (n == "~oem" || n == "~productdate" || n == "~name" || n == "enum") {
    if (!out || size <= 0) return E_INVALIDARG;
    if (!cam_->isOpen()) return E_UNEXPECTED;
    const uint32_t code = n == "~oem" ? 58 : n == "~productdate" ? 59 : n == "~name" ? 2 : 0x4009;
    const uint16_t extra = static_cast<uint16_t>(n == "enum" ? size * 40 / 1024 + 40 : 40);
    const uint32_t zero[4] = {};
    std::vector<uint8_t> block;
    const HRESULT hr = cam_->get(code, zero, &block, 0xFFFF, extra);
    if (hr < 0) return hr;
    std::memcpy(out, block.data(), std::min<size_t>(block.size(), static_cast<size_t>(size)));
    return static_cast<HRESULT>(block.size());
  }
  return E_NOTIMPL;
}

uint32_t GDevice::fix_extrabytes(FrontBuffer* b, uint32_t received) {
  // A frame cut to a region holds the region's samples only.
  const uint32_t w = b->roiActive ? static_cast<uint32_t>(b->rect.right - b->rect.left) : BinnedWidth();
  const uint32_t h = b->roiActive ? static_cast<uint32_t>(b->rect.bottom - b->rect.top) : BinnedHeight();
  const uint32_t image = image_bytes(w, h, b->pixelFormat);
  const uint32_t extra = Desc().extrabytes;
  if (received == image + extra && received <= b->size) {
    b->trailerBytes = extra;
    b->sumsBytes = frameinfo_free_bytes(Desc(), b->trailerBytes);
    return received;
  }
  if (received >= image && received <= image + kSlack && received <= b->size) {
    b->trailerBytes = received - image;
    b->sumsBytes = frameinfo_free_bytes(Desc(), b->trailerBytes);
    return received;
  }
  LOG_DEBUG("%s: bad length, frame = %u, extrabytes = %d, recv = %u", "fix_extrabytes", image, static_cast<int>(extra),
            received);
  ++framesBad_;
  frames_->putFreeTail(b);
  return 0;
}

void GDevice::onPackets(GPkt* const* packets, uint32_t count, uint32_t) {
  if (!frames_ || !pl_) return;
  FrontBuffer* b = frames_->getFree();
  if (!b) return;  // the pool is exhausted: the provider counts the shortage
  pl_->PlbPrepareFrame(b);
  uint64_t total = 0;
  for (uint32_t i = 0; i < count; ++i) total += packets[i]->length;
  const uint32_t n = fix_extrabytes(b, total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total));
  if (n == 0) return;
  // The one copy of each packet: into the frame, never past what the frame holds.
  uint32_t copied = 0;
  for (uint32_t i = 0; i < count && copied < n; ++i) {
    const uint32_t k = std::min(packets[i]->length, n - copied);
    std::memcpy(b->data + copied, packets[i]->payload, k);
    copied += k;
  }
  onframe(b, copied);
}

namespace {

// The frame's line of the verbose trace, by what its information holds.
void TraceFrame(const FrontBuffer& b, uint32_t length) {
  const FrameInfo& i = b.info;
  const auto ts = static_cast<unsigned long long>(i.timestamp);
  if (i.flag & kInfoGps) {
    const std::string start = UtcText(i.utcstart), end = UtcText(i.utcend);
    log_print(
        "%s: len = %u, seq = %u, ts = %llu, utcstart = %s, utcend = %s, longitude = %.6f, latitude = %.6f, "
        "altitude = %.3f, satellite = %hu",
        "onframe", length, i.seq, ts, start.c_str(), end.c_str(), i.longitude / 1e6, i.latitude / 1e6, i.altitude / 1e3,
        i.satellite);
    return;
  }
  if (i.flag & kInfoFocus) {
    log_print("%s: len = %u, seq = %u, ts = %llu, fv = %llu, lum = %u", "onframe", length, i.seq, ts,
              static_cast<unsigned long long>(i.fv), i.lum);
    return;
  }
  if (i.flag & (kInfoSeq | kInfoTimestamp)) {
    // The camera's debug words lie in the trailer, 24, 32 and 40 bytes from
    // its start; they are read only where the frame holds them.
    uint64_t w[3] = {};
    const uint32_t trailer = length - std::min(length, b.trailerBytes);
    if (LogOn(kTraceDebugWords) && b.trailerBytes >= 48) {
      std::memcpy(w, b.data + trailer + 24, sizeof w);
      log_print("%s: len = %u, seq = %u, ts = %llu, debug = %llu, %llu, %llu", "onframe", length, i.seq, ts,
                static_cast<unsigned long long>(w[0]), static_cast<unsigned long long>(w[1]),
                static_cast<unsigned long long>(w[2]));
      return;
    }
    log_print("%s: len = %u, seq = %u, ts = %llu", "onframe", length, i.seq, ts);
    return;
  }
  log_print("%s: len = %u", "onframe", length);
}

}  // namespace

void GDevice::onframe(FrontBuffer* b, uint32_t length) {
  if (b->trailerBytes) parse_frameinfo(b->info, Desc(), b->data, length);
  if (LogOn(kTraceVerbose)) TraceFrame(*b, length);
  pl_->PlbAutoExposure(b);
  frames_->putFilled(b, pl_->realtime != 0 && triggerMode == 0);
}

}  // namespace vantrel::gige
