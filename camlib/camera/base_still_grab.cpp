// BaseImpl: serving still requests on the pipeline thread. A still at
// another resolution is grabbed by itself: the grab loop is parked, the
// device switched to the still resolution, the stills grabbed through the
// model's hook, the device switched back and the loop released. A raw still
// at the preview resolution is the next live frame, passed on unprocessed.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/bitmap_header.h"
#include "camera/events.h"
#include "camera/pull_convert.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel {

// Where one still goes: the host's buffers (buffer callback) or a still
// buffer of the camera object, and what the model's still grab fills.
struct StillTargets {
  uint8_t* first = nullptr;
  uint8_t* second = nullptr;
  uint8_t* third = nullptr;
  uint8_t* still = nullptr;  // the camera object's still buffer, when one was taken
  uint8_t* destination = nullptr;
  uint8_t* rawTarget = nullptr;
  int32_t bits = 0;
};

namespace {

constexpr int32_t kStop = 0, kRun = 3;
constexpr uint32_t kAlign = 256;
constexpr uint32_t kWidestPixelBytes = 8;  // RGB64

// A recycled still buffer, or a new one reading as zero, large enough for
// the model's largest resolution in either orientation, or its raw samples.
uint8_t* TakeStillBuffer(BaseImpl& cam, uint32_t bits) {
  if (uint8_t* recycled = cam.backBuffers.TakeStillFront()) return recycled;
  const uint64_t w0 = cam.model ? cam.model->res[0].width : 0;
  const uint64_t h0 = cam.model ? cam.model->res[0].height : 0;
  const uint64_t bytes = std::max({h0 * PaddedRow(w0, bits), w0 * PaddedRow(h0, bits), w0 * h0 * kWidestPixelBytes});
  const uint64_t rounded = std::max<uint64_t>((bytes + kAlign - 1) & ~uint64_t{kAlign - 1}, kAlign);
  if (rounded > SIZE_MAX) return nullptr;
  return cam.backBuffers.NewStill(static_cast<size_t>(rounded));
}

// False when no still buffer could be had.
bool ChooseTargets(BaseImpl& cam, bool raw, uint8_t format, uint32_t outputBits, StillTargets* t) {
  if (cam.bufferCallback) {
    void *first = nullptr, *second = nullptr, *third = nullptr;
    cam.bufferCallback(1, &first, &second, &third, format, cam.dataCtx);
    t->first = static_cast<uint8_t*>(first);
    t->second = static_cast<uint8_t*>(second);
    t->third = static_cast<uint8_t*>(third);
    if (!raw) t->destination = t->third ? t->third : t->first;
    t->bits = t->third ? 48 : 24;
    t->rawTarget = t->second;
    return true;
  }
  t->still = t->first = TakeStillBuffer(cam, outputBits);
  if (!t->still) return false;
  if (raw) {
    t->rawTarget = t->still;
  } else {
    t->destination = t->still;
    t->bits = static_cast<int32_t>(outputBits);
  }
  return true;
}

BitmapInfoHeader Header(uint32_t width, uint32_t height, uint16_t bits, uint32_t compression, uint32_t bytes) {
  BitmapInfoHeader h{};
  h.size = sizeof h;
  h.width = static_cast<int32_t>(width);
  h.height = static_cast<int32_t>(height);
  h.planes = 1;
  h.bitCount = bits;
  h.compression = compression;
  h.sizeImage = bytes;
  return h;
}

BitmapInfoHeader OutputHeader(uint32_t width, uint32_t height, uint32_t outputBits) {
  return Header(width, height, static_cast<uint16_t>(outputBits), 0,
                static_cast<uint32_t>(PaddedRow(width, outputBits) * height));
}

}  // namespace

bool BaseImpl::TakeStreamStillBack(BackBuffer* back) {
  const std::atomic<bool> noWait{true};
  if (backBuffers.PopFree(back, pipelineState, nullptr, &noWait)) return true;
  if (pipelineState.load() != kRun) return false;
  *back = BackBuffer{};
  // A raw still keeps its samples in the frame's front buffer until the pull.
  if (RawModeOn()) {
    back->kind = kBackStreamStill;
    return true;
  }
  back->kind = kBackStill;
  back->data = TakeStillBuffer(*this, OutputBits(OutputMode()));
  return back->data != nullptr;
}

void BaseImpl::still_grab(const SnapRequest& request) {
  const uint8_t res = request.resolution;
  LOG_DEBUG("%s: size = %hhu, num = %u", "still_grab", res, request.count);
  const uint8_t format = pl ? pl->pixelFormat.load() : kPixelFormatNone;
  const bool raw = RawModeOn() || (request.flag & kSnapRaw);
  const uint32_t outputBits = OutputBits(OutputMode());
  const bool known = model && res < kMaxResolutions;
  const uint32_t w = known ? model->res[res].width : 0, h = known ? model->res[res].height : 0;
  uint32_t fourcc = 0, rawBits = 0;
  get_RawFormat(&fourcc, &rawBits);
  const BitmapInfoHeader header =
      raw ? Header(w, h, HeaderBits(format), fourcc, w * h * SampleBytes(format)) : OutputHeader(w, h, outputBits);
  const bool ddrFlush = DdrFlushWanted(request);
  if (!interrupt_grab(true)) return;
  LOG_DEBUG("%s: StillCapture: %hhu, true", "still_grab", res);
  SwitchStillResolution(res, 1, request.flag);
  bool ended = false;
  for (uint32_t i = 0; i < request.count && grabState.load() != kStop; ++i) {
    StillTargets t;
    if (!ChooseTargets(*this, raw, format, outputBits, &t)) {
      LOG_ERROR("%s: ret = %d", "still_grab", -1);
      break;
    }
    const StillGrabResult r = GrabStill(t.destination, t.rawTarget, t.bits, deviceEvent.get(), res);
    if (request.count == 1) {
      end_to_still_grab(res, ddrFlush);
      ended = true;
    }
    bool kept = false;
    if (r.result < 1) {
      LOG_ERROR("%s: ret = %d", "still_grab", r.result);
      if (r.result < 0) {
        LOG_DEBUG("%s: %d", "GrabError", r.result);
        grabStatus = r.result;
        stopThread();
      }
    } else {
      LOG_DEBUG("%s: ret = %d", "still_grab", r.result);
      // A still buffer goes round between raw and processed stills.
      if (!raw) pl::ClearFourthSample(t.destination, static_cast<uint32_t>(t.bits), size_t{w} * h);
      kept = DeliverStill(t, r, header, raw);
    }
    // A still buffer the still queue did not keep is reused by the next still.
    if (!kept) backBuffers.PutStillFront(t.still);
  }
  if (!ended) end_to_still_grab(res, ddrFlush);
}

bool BaseImpl::DeliverStill(const StillTargets& t, const StillGrabResult& grabbed, const BitmapInfoHeader& h,
                            bool raw) {
  BitmapInfoHeader header = h;
  // A processed still has the turn it was processed with.
  if (raw ? PipelineSwapsAxes() : pl && pl->FrameCopyTurned()) std::swap(header.width, header.height);
  FrameInfo info = grabbed.info;
  info.width = static_cast<uint32_t>(header.width);
  info.height = static_cast<uint32_t>(header.height);
  uint32_t fourcc = 0, rawBits = 0;
  get_RawFormat(&fourcc, &rawBits);
  if (dataCallbackExt) {
    dataCallbackExt(t.first, &info, 1, t.second, nullptr, static_cast<int32_t>(fourcc), t.third, header.bitCount, 0,
                    dataCtx);
  } else if (dataCallbackV4) {
    dataCallbackV4(t.first, &info, 1, dataCtx);
  } else if (dataCallbackV2) {
    FrameInfo shortInfo{};
    std::memcpy(&shortInfo, &info, kFrameInfoV2Bytes);
    dataCallbackV2(t.first, &shortInfo, 1, dataCtx);
  } else if (dataCallbackV1) {
    dataCallbackV1(t.first, &header, 1, dataCtx);
  } else if (PullMode() && t.still) {
    BackBuffer e{};
    e.data = t.still;
    e.info = info;
    e.format = grabbed.pixelFormat;
    e.kind = kBackStill;
    e.raw = raw ? 1 : 0;
    backBuffers.PushStill(e);
    EvtCallback(evt::kStillImage);
    return true;
  }
  return false;
}

void BaseImpl::end_to_still_grab(uint8_t res, bool ddrFlush) {
  LOG_DEBUG("%s", "end_to_still_grab");
  LOG_DEBUG("%s: StillCapture: %hhu, false", "end_to_still_grab", res);
  SwitchStillResolution(res, 0, 0);
  lastGrabMs = 0;
  lastFrameMs = 0;
  interrupt_grab(false);
  if (ddrFlush && model && (model->flag & modelflag::kDdr) && device) {
    LOG_DEBUG("%s: ddrflush", "end_to_still_grab");
    device->DdrFlush();
  }
}

void BaseImpl::DeliverRawStreamStill(FrontBuffer* front) {
  uint32_t w = 0, h = 0;
  CropFrame(front, &w, &h);
  PreprocessFrame(front, &w, &h);
  uint32_t fourcc = 0, rawBits = 0;
  get_RawFormat(&fourcc, &rawBits);
  const BitmapInfoHeader header = OutputHeader(w, h, OutputBits(OutputMode()));
  front->info.width = w;
  front->info.height = h;
  const FrameInfo& info = front->info;
  const int32_t state = pipelineState.load();
  if (PullMode()) {
    BackBuffer e{};
    e.front = front;
    e.info = info;
    e.format = front->pixelFormat;
    e.kind = kBackStreamStill;
    e.raw = 1;
    backBuffers.PushStill(e);
    if (state != kStop) EvtCallback(evt::kStillImage);
    return;
  }
  if (dataCallbackExt) {
    if (state == kRun)
      dataCallbackExt(nullptr, &info, 1, front->data, nullptr, static_cast<int32_t>(fourcc), nullptr, header.bitCount,
                      0, dataCtx);
  } else if (dataCallbackV4 || dataCallbackV2) {
    FrameInfo shortInfo{};
    std::memcpy(&shortInfo, &info, kFrameInfoV2Bytes);
    if (state == kRun && dataCallbackV4) dataCallbackV4(front->data, &info, 1, dataCtx);
    if (state == kRun && !dataCallbackV4) dataCallbackV2(front->data, &shortInfo, 1, dataCtx);
  } else if (dataCallbackV1 && state != kStop) {
    dataCallbackV1(front->data, &header, 1, dataCtx);
  }
  putFree(front);
}

}  // namespace vantrel
