// BaseImpl: one frame of the pipeline thread from its raw samples to the
// host: crop to the region, pre-processing (offset, software binning, zero
// padding), the pipeline run and the hand-over to a push callback or to the
// pull queues with its event.
#include <cstring>

#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/bitmap_header.h"
#include "camera/events.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"
#include "pipeline/binning/binning.h"
#include "pipeline/binning/packed.h"

namespace vantrel {
namespace {

constexpr int32_t kRun = 3, kStop = 0;

// Output bits per pixel by the pipeline's output mode.
constexpr uint16_t kOutputBits[] = {24, 48, 32, 8, 16, 64};

// Plain raw sample formats: the ones the model's offset is subtracted from.
constexpr uint8_t kOffsetFormats[] = {0, 1, 2, 3, 4, 13};

bool CarriesOffset(uint8_t format) {
  for (uint8_t f : kOffsetFormats)
    if (f == format) return true;
  return false;
}

bool ZeroRect(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// Moves the rows of `rect` out of the `window` the device sent to the start
// of the buffer, packed at the region's width.
void CropInPlace(uint8_t* data, const RECT& window, const RECT& rect, uint32_t bytesPerSample) {
  const size_t windowRow = size_t(window.right - window.left) * bytesPerSample;
  const size_t row = size_t(rect.right - rect.left) * bytesPerSample;
  const size_t left = size_t(rect.left - window.left) * bytesPerSample;
  const int32_t rows = rect.bottom - rect.top;
  for (int32_t y = 0; y < rows; ++y)
    std::memmove(data + y * row, data + size_t(rect.top - window.top + y) * windowRow + left, row);
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.right > inner.left && inner.bottom > inner.top;
}

}  // namespace

// The samples' size after cropping: the region when one is active, else the
// whole device frame.
void BaseImpl::CropFrame(FrontBuffer* b, uint32_t* w, uint32_t* h) {
  const uint32_t W = device ? device->BinnedWidth() : 0, H = device ? device->BinnedHeight() : 0;
  *w = W;
  *h = H;
  if (!b->roiActive) {
    NormalizeFrame(b, W, H);
    return;
  }
  if (ZeroRect(b->auxRect)) {
    b->auxRect.right = static_cast<int32_t>(W);
    b->auxRect.bottom = static_cast<int32_t>(H);
  }
  NormalizeFrame(b, static_cast<uint32_t>(b->auxRect.right - b->auxRect.left),
                 static_cast<uint32_t>(b->auxRect.bottom - b->auxRect.top));
  const RECT& r = b->rect;
  if (std::memcmp(&r, &b->auxRect, sizeof r) != 0 && Inside(r, b->auxRect))
    CropInPlace(b->data, b->auxRect, r, SampleBytes(b->pixelFormat));
  *w = static_cast<uint32_t>(r.right - r.left);
  *h = static_cast<uint32_t>(r.bottom - r.top);
}

void BaseImpl::PreprocessFrame(FrontBuffer* b, uint32_t* w, uint32_t* h) {
  const ModelSlot* s = slot();
  const uint8_t format = b->pixelFormat;
  const uint8_t bits = SampleBits(format);
  const pl::SimdLevel level = pl::SimdFor(LogOn(kFlagSimd));
  if (s && s->rawOffset && pl && pl->zeroOffsetApplied && CarriesOffset(format)) {
    if (bits > 8)
      pl::SubtractOffsetAt(level, reinterpret_cast<uint16_t*>(b->data), int(*w), int(*h), s->rawOffset);
    else
      pl::SubtractOffsetAt(level, b->data, int(*w), int(*h), s->rawOffset);
  }
  if (b->binFactor > 1) {
    const bool colour = !(model && (model->flag & modelflag::kMono));
    pl::SoftwareBin(b->data, *w, *h, b->binFactor, b->binMode, format, colour, false);
  }
  if (zeroPadding && bits > 8 && bits < 16)
    pl::ShiftSamplesLeft16(reinterpret_cast<uint16_t*>(b->data), int(*w), int(*h), 16u - bits);
}

// The region handed to the raw callback: upside-down images count their
// rows from the bottom.
bool BaseImpl::RegionOf(const FrontBuffer* b, RECT* out) const {
  if (!b->roiActive) return false;
  *out = b->rect;
  if (pl && pl->upsideDown && device) {
    const int32_t H = static_cast<int32_t>(device->BinnedHeight());
    out->top = H - b->rect.bottom;
    out->bottom = H - b->rect.top;
  }
  return true;
}

// A frame the frame-rate limit refused still reaches the raw callback.
void BaseImpl::DroppedFrame(FrontBuffer* b) {
  const auto raw = rawCallback.Get();
  if (!raw) return;
  uint32_t w = 0, h = 0;
  CropFrame(b, &w, &h);
  PreprocessFrame(b, &w, &h);
  RECT region{};
  const bool hasRegion = RegionOf(b, &region);
  raw.fn(b->data, hasRegion ? &region : nullptr, b->pixelFormat, raw.ctx);
}

HRESULT BaseImpl::pipeline_accept(FrontBuffer* front, BackBuffer* back, uint8_t* destination, uint8_t* second,
                                  uint8_t* third, bool still) {
  const bool raw = RawModeOn();
  const uint8_t format = front->pixelFormat;
  // The pipeline run takes the settings it reads under the settings lock and
  // runs without it; the host's callbacks here run without any lock.
  BitmapInfoHeader header{};
  header.size = sizeof header;
  header.planes = 1;
  uint32_t w = 0, h = 0;
  CropFrame(front, &w, &h);
  uint32_t fourcc = 0, rawBits = 0;
  get_RawFormat(&fourcc, &rawBits);
  RECT region{};
  const bool hasRegion = RegionOf(front, &region);
  PreprocessFrame(front, &w, &h);
  if (raw) {
    header.bitCount = HeaderBits(format);
    header.compression = fourcc;
    header.sizeImage = w * h * SampleBytes(format);
  } else {
    if (const auto cb = rawCallback.Get()) cb.fn(front->data, hasRegion ? &region : nullptr, format, cb.ctx);
    if (second) std::memcpy(second, front->data, size_t{w} * h * SampleBytes(format));
    const uint32_t mode = pl ? pl->rgbMode : 0;
    header.bitCount = mode < sizeof kOutputBits / sizeof kOutputBits[0] ? kOutputBits[mode] : 24;
    header.sizeImage = ((w * header.bitCount + 31) / 32) * 4 * h;
    // A frame the pipeline dropped for want of memory goes no further; a
    // camera without a pipeline hands its frames on as before.
    const HRESULT hr = DoPipeLine(front, destination, third, hasRegion ? &region : nullptr, still, &front->info);
    if (hr == E_OUTOFMEMORY) {
      LOG_ERROR("%s: pipeline, hr = 0x%08x", "pipeline_accept", static_cast<unsigned>(hr));
      if (back) backBuffers.GiveBack(*back);
      return hr;
    }
  }
  // A processed frame has the turn it was processed with, whatever a setter
  // did meanwhile.
  if (raw ? PipelineSwapsAxes() : pl && pl->FrameCopyTurned()) std::swap(w, h);
  header.width = static_cast<int32_t>(w);
  header.height = static_cast<int32_t>(h);
  BackBuffer local{};
  BackBuffer& target = back ? *back : local;
  target.info = front->info;
  target.info.width = w;
  target.info.height = h;
  const uint8_t* data = raw ? front->data : destination;
  if (!back) {
    HandToPush(data, &header, &target.info, second, third, hasRegion ? &region : nullptr, fourcc, still);
    if (raw) putFree(front);
    return S_OK;
  }
  HandToPull(front, target, still);
  return S_OK;
}

void BaseImpl::HandToPush(const uint8_t* data, const void* header, const FrameInfo* info, const uint8_t* second,
                          const uint8_t* third, const RECT* region, uint32_t fourcc, bool still) {
  if (pipelineState.load() != kRun) return;
  const int32_t s = still ? 1 : 0;
  if (dataCallbackExt) {
    const uint16_t bits = static_cast<const BitmapInfoHeader*>(header)->bitCount;
    dataCallbackExt(data, info, s, second, region, static_cast<int32_t>(fourcc), third, bits, 0, dataCtx);
    return;
  }
  LOG_VERBOSE("%s: callback enter", "pipeline_accept");
  if (dataCallbackV4) {
    dataCallbackV4(data, info, s, dataCtx);
  } else if (dataCallbackV2) {
    FrameInfo shortInfo{};
    std::memcpy(&shortInfo, info, kFrameInfoV2Bytes);
    dataCallbackV2(data, &shortInfo, s, dataCtx);
  } else if (dataCallbackV1) {
    dataCallbackV1(data, header, s, dataCtx);
  }
  LOG_VERBOSE("%s: callback leave", "pipeline_accept");
}

void BaseImpl::HandToPull(FrontBuffer* front, BackBuffer& back, bool still) {
  const bool raw = RawModeOn();
  back.raw = raw ? 1 : 0;
  if (raw) back.front = front;
  // A raw pull copies by the sample width of this format, stills included.
  back.format = front->pixelFormat;
  if (still) {
    backBuffers.PushStill(back);
    if (pipelineState.load() != kStop) EvtCallback(evt::kStillImage);
    return;
  }
  const bool keepNewest = pl && static_cast<int32_t>(pl->realtime) < 0 && VideoMode();
  backBuffers.PushUsed(back, keepNewest);
  if (triggerSyncWaiting.load()) {
    if (triggerSyncEvent) triggerSyncEvent->Set();
  } else if (pipelineState.load() != kStop) {
    EvtCallback(evt::kImage);
  }
}

}  // namespace vantrel
