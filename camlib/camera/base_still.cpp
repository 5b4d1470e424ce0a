// BaseImpl: still sizes (IStillImage) and still requests. The still
// resolutions are the first `still` rows of the model's resolution table;
// the size slots do not check the streaming state. Snap only queues a
// request: the pipeline thread serves it (base_still_grab.cpp).
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"

namespace vantrel {

namespace {

uint32_t StillCount(const CamModel* m) { return m ? m->still : 0; }
uint32_t PreviewCount(const CamModel* m) { return m ? m->preview : 0; }

// Resolution words of Snap with a meaning of their own.
constexpr uint32_t kSnapPreview = 0xFFFFFFFF;     // the current preview resolution
constexpr uint32_t kSnapStillIndex = 0xEEEEEEEE;  // the chosen still size

}  // namespace

HRESULT BaseImpl::Snap(uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx) {
  if (count == 0) return E_INVALIDARG;
  if (!started) return E_UNEXPECTED;
  if (!VideoMode()) {
    LOG_ERROR("%s: cannot snap in trigger mode", "snap");
    return E_UNEXPECTED;
  }
  const uint32_t current = CurrentResolution();
  const uint32_t stills = StillCount(model);
  if (res == kSnapPreview) res = current;
  if (res == kSnapStillIndex) res = stills ? stillIndex : current;
  if (res != current) {
    if (stills == 0) return E_NOTIMPL;
    if (res >= stills) return E_INVALIDARG;
  }
  const SnapRequest request{ctx, count, static_cast<uint8_t>(res), static_cast<uint8_t>(flag & kSnapRaw)};
  {
    std::lock_guard<std::mutex> lock(snapMutex);
    snapQueue.push_back(request);
    snapPending = true;
  }
  // The pipeline thread may be waiting for a back buffer the host never
  // gives back (pull mode, live frames not pulled): it comes to the request.
  backBuffers.Wake();
  return S_OK;
}

bool BaseImpl::TakeSnapRequest(SnapRequest* out) {
  std::lock_guard<std::mutex> lock(snapMutex);
  if (snapQueue.empty()) {
    snapPending = false;
    return false;
  }
  *out = snapQueue.front();
  snapQueue.pop_front();
  snapPending = !snapQueue.empty();
  return true;
}

void BaseImpl::PutBackSnapRequest(const SnapRequest& request) {
  std::lock_guard<std::mutex> lock(snapMutex);
  snapQueue.push_front(request);
  snapPending = true;
}

// A raw still of a camera whose on-board processor works on the frames is
// grabbed by itself even at the preview resolution, since the stream's
// frames are already processed; the frames the camera kept meanwhile are
// stale afterwards and its frame memory is flushed.
bool BaseImpl::DdrFlushWanted(const SnapRequest& request) const {
  return (request.flag & kSnapRaw) && request.resolution == CurrentResolution() && model &&
         (model->flag & modelflag::kIsp) && pl && pl->HasWordList() && pl->IspInUse();
}

bool BaseImpl::NeedsStillGrab(const SnapRequest& request) const {
  return request.resolution != CurrentResolution() || DdrFlushWanted(request);
}

bool BaseImpl::NextSnapRequest(StillService& s) {
  if (s.streamStill && s.request.count > 0) return false;
  s.streamStill = false;
  if (!snapPending.load() || !TakeSnapRequest(&s.request) || s.request.count == 0) return false;
  if (NeedsStillGrab(s.request)) return true;
  s.streamStill = true;
  return false;
}

bool BaseImpl::RawStreamStill(StillService& s, FrontBuffer* frame) {
  if (!s.streamStill || !(s.request.flag & kSnapRaw)) return false;
  frame->info.flag |= kInfoStreamStill;
  DeliverRawStreamStill(frame);
  return true;
}

void BaseImpl::CountStreamStill(StillService& s) {
  if (s.streamStill && s.request.count > 0 && --s.request.count > 0) return;
  s.streamStill = false;
}

void BaseImpl::HoldStreamStill(StillService& s) {
  if (s.streamStill && s.request.count > 0) PutBackSnapRequest(s.request);
  s.streamStill = false;
}

HRESULT BaseImpl::put_StillSize(uint32_t width, uint32_t height) {
  const int32_t index = findResolution(width, height);
  if (index < 0) {
    LOG_ERROR("%s: bad, %d x %d", "put_StillSize", static_cast<int>(width), static_cast<int>(height));
    return E_INVALIDARG;
  }
  return put_eStillSize(static_cast<uint32_t>(index));
}

HRESULT BaseImpl::get_StillSize(int32_t* width, int32_t* height) {
  if (StillCount(model) == 0) return E_INVALIDARG;
  return get_StillResolution(stillIndex, width, height);
}

HRESULT BaseImpl::put_eStillSize(uint32_t index) {
  if (index >= StillCount(model)) return E_INVALIDARG;
  stillIndex = static_cast<uint8_t>(index);
  return S_OK;
}

HRESULT BaseImpl::get_eStillSize(uint32_t* index) {
  if (StillCount(model) == 0) return E_INVALIDARG;
  if (!index) return E_POINTER;
  *index = stillIndex;
  return S_OK;
}

HRESULT BaseImpl::get_StillResolutionNumber() { return static_cast<HRESULT>(StillCount(model)); }

HRESULT BaseImpl::get_StillResolution(uint32_t index, int32_t* width, int32_t* height) {
  if (index >= StillCount(model) || index >= PreviewCount(model)) return E_INVALIDARG;
  return get_Resolution(index, width, height);
}

}  // namespace vantrel
