// BaseImpl: a raw frame's preparation before the pipeline (packed samples
// expanded, complementary-colour mosaics turned into Bayer) and the
// pipeline run itself, 8-bit or 16-bit by the frame's sample depth.
#include <cstring>

#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/gmcy_bayer.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "pipeline/binning/packed.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

constexpr uint64_t kGmcyModels = modelflag::kGmcy8 | modelflag::kGmcy12;
constexpr uint32_t kRunsPerTrace = 1000;

}  // namespace

// The expanded frame must fit the front buffer with its trailer behind it.
bool BaseImpl::UnpackFrame(FrontBuffer* frame, uint32_t w, uint32_t h) {
  const uint64_t need = uint64_t{w} * h * 2 + frame->trailerBytes;
  if (need > frame->size) {
    LOG_ERROR("%s: unpack, %llu > %u", "NormalizeFrame", static_cast<unsigned long long>(need), frame->size);
    return false;
  }
  if (frame->pixelFormat == pl::kRaw12Pack)
    pl::UnpackRaw12Pack(frame->data, frame->trailerBytes, w, h);
  else
    pl::UnpackRaw10Pack(frame->data, frame->trailerBytes, w, h);
  return true;
}

void BaseImpl::ConvertGmcyFrame(FrontBuffer* frame, uint32_t w, uint32_t h) {
  const bool twelve = frame->pixelFormat == pl::kGmcy12;
  const uint32_t scratchSample = model && (model->flag & modelflag::kGmcy12) ? 2 : 1;
  const uint64_t pixels = uint64_t{w} * h;
  const uint32_t W = device ? device->BinnedWidth() : 0, H = device ? device->BinnedHeight() : 0;
  if (!convScratch || pixels > uint64_t{W} * H || (twelve ? 2u : 1u) > scratchSample) return;
  uint8_t* scratch = convScratch.get();
  if (twelve)
    GmcyToBayer12(reinterpret_cast<const uint16_t*>(frame->data), reinterpret_cast<uint16_t*>(scratch), w, h);
  else
    GmcyToBayer8(frame->data, scratch, w, h);
  std::memcpy(frame->data, scratch, pixels * (twelve ? 2 : 1));
}

void BaseImpl::NormalizeFrame(FrontBuffer* frame, uint32_t w, uint32_t h) {
  const uint8_t format = frame->pixelFormat;
  if (format == pl::kRaw12Pack || format == pl::kRaw10Pack) {
    if (UnpackFrame(frame, w, h) && pl) pl->PlbDefectCorrect(frame);
  } else if (model && (model->flag & kGmcyModels)) {
    ConvertGmcyFrame(frame, w, h);
  }
}

HRESULT BaseImpl::DoPipeLine(FrontBuffer* frame, uint8_t* destination, uint8_t* third, const RECT* region, bool still,
                             FrameInfo* info) {
  if (!pl || !frame) return E_UNEXPECTED;
  const int32_t edges[4] = {region ? region->left : 0, region ? region->top : 0, region ? region->right : 0,
                            region ? region->bottom : 0};
  const int32_t* roi = region ? edges : nullptr;
  const bool timed = LogOn(kTraceVerbose);
  const uint32_t start = timed ? host::MonotonicMs() : 0;
  const ModelSlot* s = slot();
  HRESULT hr = S_OK;
  if (SampleBits(frame->pixelFormat) <= 8) {
    hr = pl->PreConvertFrame(frame->data, destination, roi, frame->binFactor, still, info, frame->sumsBytes);
  } else if (s && s->bitdepth > 8) {
    hr = pl->ProcessWideFrame(reinterpret_cast<uint16_t*>(frame->data), destination, reinterpret_cast<uint16_t*>(third),
                              roi, frame->binFactor, still, frame->sumsBytes);
  }
  const uint32_t runs = ++stats[stat::kPipeline];
  if (timed) {
    const uint32_t ms = (stats[stat::kPipelineMs] += host::MonotonicMs() - start);
    if (runs % kRunsPerTrace == 0) {
      log_print("%s: ms = %u", "DoPipeLine", ms / kRunsPerTrace);
      stats[stat::kPipelineMs] = 0;
    }
  }
  return hr;
}

}  // namespace vantrel
