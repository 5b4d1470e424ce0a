#include "gentl/acquisition.h"

#include <cstdint>
#include <functional>
#include <system_error>

#include "base/thread_guard.h"
#include "base/trace.h"
#include "device/front_buffer.h"

namespace vantrel::gentl {

namespace {
// The loop the calling thread runs, if it is an engine's event thread.
thread_local const void* t_loop = nullptr;
}  // namespace

CtiEng::CtiEng(const std::shared_ptr<CtiModule>& module, CtiFrameSink& sink, std::shared_ptr<CtiCam> cam,
               FrontBuffer* first, uint32_t count)
    : module_(module), cam_(std::move(cam)), sink_(sink) {
  LOG_DEBUG("%s: id = %s", "CtiEng", cam_->id().c_str());
  start(first, count);
}

bool CtiEng::step(GC_ERROR err, const char* call) {
  if (err == GC_ERR_SUCCESS) return true;
  LOG_DEBUG("%s: %s, err = %d, id = %s", "CtiEng", call, err, cam_->id().c_str());
  status_ = gentl_hr(err);
  if (status_ >= 0) status_ = E_FAIL;  // a positive code is no success here
  return false;
}

void CtiEng::start(FrontBuffer* first, uint32_t count) {
  const CtiApi& api = module_->api();
  const DEV_HANDLE device = sink_.deviceHandle();
  char id[256] = {};
  size_t size = sizeof id;
  if (!step(api.DevGetDataStreamID(device, 0, id, &size), "DevGetDataStreamID")) return;
  id[sizeof id - 1] = 0;
  if (!step(api.DevOpenDataStream(device, id, &stream_), "DevOpenDataStream")) return;
  if (!step(api.GCRegisterEvent(stream_, EVENT_NEW_BUFFER, &event_), "GCRegisterEvent")) return;
  first_ = first;
  handles_.assign(count, nullptr);
  for (uint32_t i = 0; i < count; ++i) {
    FrontBuffer& r = first[i];
    if (!step(api.DSAnnounceBuffer(stream_, r.buffer, r.size, &r, &handles_[i]), "DSAnnounceBuffer")) return;
    ++announced_;
    api.DSQueueBuffer(stream_, handles_[i]);
  }
  if (!step(api.DSStartAcquisition(stream_, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), "DSStartAcquisition")) return;
  loop_ = std::make_shared<Loop>();
  loop_->api = &api;
  loop_->event = event_;
  loop_->sink = &sink_;
  loop_->id = cam_->id();
  loop_->first = first_;
  loop_->handles.assign(handles_.begin(), handles_.begin() + static_cast<std::ptrdiff_t>(announced_));
  try {
    // Nothing may leave the thread: a fault of its own (no memory) ends the
    // stream on an error, unless a stop ended it meanwhile.
    thread_ = std::thread([state = loop_] {
      if (!RunCatching("loop", [&] { loop(state); }) && state->running.load()) state->sink->failed();
    });
  } catch (const std::system_error&) {
    LOG_ERROR("%s: no event thread, id = %s", "CtiEng", cam_->id().c_str());
    status_ = E_OUTOFMEMORY;
  }
}

FrontBuffer* CtiEng::Loop::announced(const EVENT_NEW_BUFFER_DATA& data) const {
  const size_t index = RecordIndex(first, handles.size(), data.pUserPointer);
  // Another buffer's handle with a record's pointer: which one was filled?
  if (index == handles.size() || data.BufferHandle != handles[index]) return nullptr;
  return first + index;
}

void CtiEng::loop(const std::shared_ptr<Loop>& state) {
  LOG_DEBUG("%s: <--", "loop");
  t_loop = state.get();
  while (state->running.load()) {
    EVENT_NEW_BUFFER_DATA data{};
    size_t size = sizeof data;
    const GC_ERROR err = state->api->EventGetData(state->event, &data, &size, kWaitMs);
    if (err == GC_ERR_TIMEOUT) continue;
    if (err == GC_ERR_SUCCESS) {
      // The camera object may drop this engine inside; afterwards only the
      // shared state is read.
      if (FrontBuffer* record = state->announced(data)) {
        state->sink->onframe(record);
      } else {
        // A buffer the library never lent: its memory is not ours to fill.
        const uint64_t lost = ++state->lost;
        LOG_DEBUG("%s: not announced, buffer = %p, user = %p, lost = %llu, id = %s", "loop", data.BufferHandle,
                  data.pUserPointer, static_cast<unsigned long long>(lost), state->id.c_str());
      }
      continue;
    }
    if (!state->running.load()) break;  // the stream was closed under the wait
    LOG_DEBUG("%s: EventGetData, err = %d, id = %s", "loop", err, state->id.c_str());
    state->sink->gone();
    break;
  }
  LOG_DEBUG("%s: -->", "loop");
}

HRESULT CtiEng::requeue(FrontBuffer* chain, uint32_t count) {
  const CtiApi& api = module_->api();
  for (FrontBuffer* r = chain; r && count > 0; --count) {
    const std::less<const FrontBuffer*> before;
    if (!first_ || before(r, first_) || !before(r, first_ + announced_)) return E_INVALIDARG;  // not ours
    // Once queued the buffer is the producer's, and its links the frame
    // path's again: the next one is taken first.
    FrontBuffer* const next = r->next;
    if (GC_ERROR err = api.DSQueueBuffer(stream_, handles_[static_cast<size_t>(r - first_)])) {
      LOG_DEBUG("%s: DSAnnounceBuffer, err = %d, id = %s", "cycle", err, cam_->id().c_str());
      return gentl_hr(err);
    }
    r = next;
  }
  return S_OK;
}

void CtiEng::halt() {
  if (loop_) loop_->running.store(false);
  if (t_loop && t_loop == loop_.get()) return;  // from its own frame: the loop ends when that frame returns
  std::lock_guard<std::mutex> lock(haltMutex_);
  if (thread_.joinable()) thread_.join();
}

CtiEng::~CtiEng() {
  LOG_DEBUG("%s: id = %s", "~CtiEng", cam_->id().c_str());
  if (t_loop && t_loop == loop_.get()) {
    // Dropped by its own frame: the loop ends when that frame returns.
    loop_->running.store(false);
    if (thread_.joinable()) thread_.detach();
  } else {
    halt();
  }
  const CtiApi& api = module_->api();
  if (event_) api.GCUnregisterEvent(stream_, EVENT_NEW_BUFFER);
  if (stream_) {
    api.DSStopAcquisition(stream_, ACQ_STOP_FLAGS_KILL);
    api.DSClose(stream_);
  }
}

}  // namespace vantrel::gentl
