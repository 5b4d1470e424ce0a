// PlBase: the grab thread's frame path. A front buffer is prepared from the
// device's rectangles, the model's frame read is counted and traced, and the
// per-frame step (static defect correction and automatic exposure) runs on
// the frame just read.
#include <cstdio>
#include <cstring>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_pipeline.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/isp/auto_exposure.h"

namespace vantrel {
namespace {

RECT WinRect(const uint32_t r[4]) {
  return RECT{static_cast<int32_t>(r[0]), static_cast<int32_t>(r[1]), static_cast<int32_t>(r[2]),
              static_cast<int32_t>(r[3])};
}
RECT WinRect(const int32_t r[4]) { return RECT{r[0], r[1], r[2], r[3]}; }

bool Zero(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// A region smaller than the w x h frame.
uint8_t Active(const RECT& r, uint32_t w, uint32_t h) {
  if (Zero(r)) return 0;
  const int64_t rw = int64_t{r.right} - r.left, rh = int64_t{r.bottom} - r.top;
  return rw * rh >= int64_t{w} * h ? 0 : 1;
}

bool Packed(uint8_t format) { return format == pl::kRaw12Pack || format == pl::kRaw10Pack; }

void TraceUtc(char* out, size_t size, uint64_t ns) {
  UtcDateTime t{};
  if (!UtcToDateTime(ns, t)) {
    std::snprintf(out, size, "%llu", static_cast<unsigned long long>(ns));
    return;
  }
  std::snprintf(out, size, "%04hu%02hu%02huT%02hu:%02hu:%02hu.%03hu.%03hu.%03hu", t.year, t.month, t.day, t.hour,
                t.minute, t.second, t.millisecond, t.microsecond, t.nanosecond);
}

void TraceFrame(uint32_t n, const FrameInfo& i) {
  const auto seq = i.seq;
  const auto ts = static_cast<unsigned long long>(i.timestamp);
  if (i.flag & kInfoGps) {
    char start[48], end[48];
    TraceUtc(start, sizeof start, i.utcstart);
    TraceUtc(end, sizeof end, i.utcend);
    log_print(
        "%s: %u, seq = %u, ts = %llu, utcstart = %s, utcend = %s, longitude = %.6f, latitude = %.6f, "
        "altitude = %.3f, satellite = %hu",
        "GrabFrame", n, seq, ts, start, end, i.longitude / 1e6, i.latitude / 1e6, i.altitude / 1e3, i.satellite);
  } else if (i.flag & kInfoFocus) {
    log_print("%s: %u, seq = %u, ts = %llu, fv = %llu, lum = %u", "GrabFrame", n, seq, ts,
              static_cast<unsigned long long>(i.fv), i.lum);
  } else if ((i.flag & (kInfoSeq | kInfoTimestamp)) != 0) {
    log_print("%s: %u, seq = %u, ts = %llu", "GrabFrame", n, seq, ts);
  } else if (n % 100 == 0) {
    log_print("%s: %u", "GrabFrame", n);
  }
}

}  // namespace

void PlBase::PlbPrepareFrame(FrontBuffer* frame) {
  if (!frame || !device) return;
  frame->rect = WinRect(device->roi);
  frame->auxRect = WinRect(device->roiDevice);
  if (!(Flags() & modelflag::kNetwork) && device->roiChanged) {
    device->roiChanged = 0;
    device->bWriteRoi(&frame->auxRect);
  }
  const uint32_t w = device->BinnedWidth(), h = device->BinnedHeight();
  frame->roiActive = Active(frame->rect, w, h);
  frame->auxRoiActive = frame->roiActive ? Active(frame->auxRect, w, h) : 0;
  frame->pixelFormat = pixelFormat;
  std::memset(&frame->info, 0, sizeof frame->info);
}

int PlBase::GrabFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
  const int r = ReadFrame(frame, width, height, abort);
  if (r > 0) {
    const uint32_t n = ++framesGrabbed;
    if (LogOn(kTraceVerbose)) TraceFrame(n, frame->info);
  } else {
    LOG_VERBOSE("%s: %d", "GrabFrame", r);
  }
  return r;
}

void PlBase::PlbAutoExposure(FrontBuffer* frame) {
  if (!frame) return;
  if (!Packed(frame->pixelFormat)) PlbDefectCorrect(frame);
  if (device && device->triggerMode != 0 && !aeInTrigger) return;
  int32_t region[4];
  const int32_t* roi = nullptr;
  if (frame->auxRoiActive) {
    const RECT& a = frame->auxRect;
    region[0] = a.left;
    region[1] = a.top;
    region[2] = a.right;
    region[3] = a.bottom;
    if (upsideDown && device) {
      const int32_t H = static_cast<int32_t>(device->BinnedHeight());
      region[1] = H - a.bottom;
      region[3] = H - a.top;
    }
    roi = region;
  }
  // A frame whose trailer reports no exposure was taken with what the
  // device last got; automatic exposure steps on frames that show its choice.
  FrameInfo& info = frame->info;
  if (!(info.flag & kInfoExpoTime)) info.expoTime = lastExpoTime;
  if (!(info.flag & kInfoExpoGain)) info.expoGain = lastGain;
  const bool wide = SampleBits(frame->pixelFormat) > 8;
  const ModelSlot* row = RowOf(model);
  // The meter reads, and the step writes, the pipeline's exposure state; the
  // new time and gain reach the device (and the host hears of them) after
  // the unlock.
  const SettingsLock settings(*this);
  if (wide && pipeline16 && row && row->bitdepth > 8)
    pl::PL_AutoExposure(pipeline16, frame->data, roi, frame->info, frame->sumsBytes);
  else if (!wide && pipeline8)
    pl::PL_AutoExposure(pipeline8, frame->data, roi, frame->info, frame->sumsBytes);
}

}  // namespace vantrel
