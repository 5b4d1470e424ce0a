// PlBase: the frame copy that frames run through, and the notifications the
// pipeline raises. One raised while its thread holds the settings lock waits
// for the unlock, one the frame copy raises waits for the end of its frame;
// then each goes to the camera object and the host.
#include "base/event_codes.h"
#include "base/trace.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

// Hands a host callback of the frames to the pipeline that exists, 8-bit
// first. The caller holds the settings lock, so that the next frame copy
// takes the callback and its context together.
template <class Put>
void IntoPipeline(PlBase& pl, Put&& put) {
  if (pl.pipeline8)
    put(pl.pipeline8);
  else if (pl.pipeline16)
    put(pl.pipeline16);
}

}  // namespace

// Each pair is also kept for a pipeline made later (PlbNew).
void PlBase::BindHistogramV2(HistogramV2Fn fn, void* ctx) {
  SettingsLock lock(*this);
  histogramV2Fn = fn, histogramV2Ctx = ctx;
  IntoPipeline(*this, [&](auto* p) { p->histogramV2Hook = {fn, ctx}; });
}

void PlBase::BindDemosaic(pl::DemosaicCallback fn, void* ctx) {
  SettingsLock lock(*this);
  demosaicFn = fn, demosaicCtx = ctx;
  IntoPipeline(*this, [&](auto* p) { p->hooks.demosaic = fn, p->hooks.demosaicCtx = ctx; });
}

void PlBase::BindProcess(pl::StageHook fn, void* ctx) {
  SettingsLock lock(*this);
  processFn = fn, processCtx = ctx;
  IntoPipeline(*this, [&](auto* p) { p->hooks.stage = fn, p->hooks.stageCtx = ctx; });
}

void PlBase::NewFrameCopy() {
  DeleteFrameCopy();
  frameMark = pl::FrameCopyMark{};
  if (pipeline8) frame8 = pl::PL_NewFrameCopy(*pipeline8);
  if (pipeline16) frame16 = pl::PL_NewFrameCopy(*pipeline16);
  if (frame8) BindCallbacks(frame8->callbacks, &PlBase::QueueFrameNotice);
  if (frame16) BindCallbacks(frame16->callbacks, &PlBase::QueueFrameNotice);
  if (!frame8 && !frame16) LOG_ERROR("%s: no memory for the frame copy", "PlbNew");
}

void PlBase::DeleteFrameCopy() {
  pl::PL_Delete(frame8);
  frame8 = nullptr;
  pl::PL_Delete(frame16);
  frame16 = nullptr;
}

void PlBase::StartFrameWorkers() {
  if (frame8) pl::PL_Start(frame8);
  if (frame16) pl::PL_Start(frame16);
}

void PlBase::StopFrameWorkers() {
  if (frame8) pl::PL_Stop(frame8);
  if (frame16) pl::PL_Stop(frame16);
}

bool PlBase::FrameCopyTurned() const {
  const uint32_t flags = frame8 ? frame8->settings.flags : frame16 ? frame16->settings.flags : 0;
  return (flags & (pl::kFlagRotate90 | pl::kFlagRotate270)) != 0;
}

void PlBase::DeliverFrameNotices() {
  frameNotices.Take().ForEach([this](const PipelineNotice& n) { Deliver(n); });
}

pl::HistogramHook PlBase::DeferHistogram(const pl::HistogramHook& host) {
  frameHistogramFn = host.fn;
  frameHistogramCtx = host.ctx;
  if (!host.fn) return {};
  const HistogramFn queue = [](const float* luma, const float* r, const float* g, const float* b, void* ctx) {
    auto* self = static_cast<PlBase*>(ctx);
    self->frameHistogram[0] = luma, self->frameHistogram[1] = r, self->frameHistogram[2] = g;
    self->frameHistogram[3] = b;
    self->QueueFrameNotice({PipelineNotice::Kind::kHistogram, {}});
  };
  return {queue, this};
}

void PlBase::Raise(const PipelineNotice& notice) {
  if (settingsMutex.HeldHere())
    settingsMutex.Queue(notice);
  else
    Deliver(notice);
}

void PlBase::Deliver(const PipelineNotice& n) {
  using Kind = PipelineNotice::Kind;
  const int32_t* v = n.value;
  switch (n.kind) {
    case Kind::kEvent:
      if (eventSink) eventSink(static_cast<uint32_t>(v[0]), 0, nullptr);
      break;
    case Kind::kExposure:
      ExpoProcBoth(static_cast<uint16_t>(v[0]));
      break;
    case Kind::kTempTint:
      if (const auto done = awbOnceDone.Take()) done.fn(v[0], v[1], done.ctx);
      if (eventSink) eventSink(evt::kTempTint, 0, nullptr);
      break;
    case Kind::kWbGains:
      if (const auto done = awbInitDone.Take()) done.fn(v, done.ctx);
      if (eventSink) eventSink(evt::kWhiteBalance, 0, nullptr);
      break;
    case Kind::kBlackLevels: {
      const uint16_t levels[3] = {static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]),
                                  static_cast<uint16_t>(v[2])};
      if (const auto done = abbOnceDone.Take()) done.fn(levels, done.ctx);
      break;
    }
    case Kind::kFfcDone:
      if (ffcDoneNotify) ffcDoneNotify();
      break;
    case Kind::kDfcDone:
      if (dfcDoneNotify) dfcDoneNotify();
      break;
    case Kind::kFpncDone:
      if (fpncDoneNotify) fpncDoneNotify();
      break;
    case Kind::kHistogram:
      // The frame copy's histograms, unchanged until its next frame.
      if (frameHistogramFn)
        frameHistogramFn(frameHistogram[0], frameHistogram[1], frameHistogram[2], frameHistogram[3], frameHistogramCtx);
      break;
  }
}

}  // namespace vantrel
