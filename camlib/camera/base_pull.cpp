// BaseImpl: pulls. In pull mode the pipeline thread leaves finished frames
// in back buffers and raises event 4 (live) or 5 (still); the host pulls them
// here into its own buffer, at the depth and row pitch it asks for.
#include <chrono>
#include <thread>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/pull_convert.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"

namespace vantrel {

namespace {

const char* PullName(bool still) { return still ? "pullstillimage" : "pullimage"; }

// Counts a pull for as long as it runs, so that stopping waits for it before
// the buffers go. Counting starts before the run state is read: a stop that
// saw no pull has already cleared that state.
class PullCount {
 public:
  explicit PullCount(std::atomic<int32_t>& n) : n_(n) { ++n_; }
  ~PullCount() { --n_; }
  PullCount(const PullCount&) = delete;
  PullCount& operator=(const PullCount&) = delete;

 private:
  std::atomic<int32_t>& n_;
};

}  // namespace

uint32_t BaseImpl::OutputMode() const { return pl ? pl->rgbMode : kRgb24; }

HRESULT BaseImpl::PullImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  return WaitPull(false, wait, buffer, bits, rowPitch, info);
}

HRESULT BaseImpl::PullStillImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  return WaitPull(true, wait, buffer, bits, rowPitch, info);
}

HRESULT BaseImpl::pullimage(void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  return PullAttempt(false, buffer, bits, rowPitch, info);
}

HRESULT BaseImpl::pullstillimage(void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  return PullAttempt(true, buffer, bits, rowPitch, info);
}

// Attempts until something other than "nothing queued" comes back or the
// wait is over; a host calling the slot directly must ask for something.
HRESULT BaseImpl::WaitPull(bool still, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  if (!buffer && !info) return E_POINTER;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  HRESULT hr = PullAttempt(still, buffer, bits, rowPitch, info);
  if (wait == 0) return hr;
  while (hr == E_PENDING) {
    if (Clock::now() - begin >= std::chrono::milliseconds(wait)) {
      LOG_DEBUG("%s: timeout, %u", PullName(still), wait);
      return RPC_E_TIMEOUT;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    hr = PullAttempt(still, buffer, bits, rowPitch, info);
  }
  return hr;
}

HRESULT BaseImpl::PullAttempt(bool still, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  const char* name = PullName(still);
  PullCount running(pullsInProgress);
  if (!(callbackRun && eventRun)) {
    LOG_ERROR("%s: unexpected", name);
    return E_UNEXPECTED;
  }
  if (!buffer) return peekbuffer(still, info);
  BackBuffer record{};
  const HRESULT hr = pullbuffer(still, &record, buffer, bits, rowPitch, info);
  uint32_t ok = 0;
  if (record.data || record.front) {
    // A frame the host's buffer could not take stays for the next pull.
    if (hr == E_OUTOFMEMORY || hr == E_INVALIDARG) {
      backBuffers.ReturnFirst(still, record);
    } else {
      ok = ++stats[still ? stat::kPullStillOk : stat::kPullImageOk];
      backBuffers.GiveBack(record);
    }
  }
  if (hr == E_PENDING) return hr;
  if (hr < 0)
    LOG_DEBUG("%s: failed, 0x%08x", name, static_cast<unsigned>(hr));
  else
    LOG_VERBOSE("%s: hr = 0x%08x, ok = %u", name, static_cast<unsigned>(hr), ok);
  return hr;
}

HRESULT BaseImpl::peekbuffer(bool still, FrameInfo* info) {
  FrameInfo first{};
  if (!backBuffers.PeekInfo(still, &first)) {
    LOG_VERBOSE("%s: pending", "peekbuffer");
    return E_PENDING;
  }
  if (info) CopyFrameInfo(info, first, FrameInfoForm::kFull);
  return S_OK;
}

HRESULT BaseImpl::pullbuffer(bool still, BackBuffer* record, void* destination, int32_t bits, int32_t rowPitch,
                             FrameInfo* info) {
  const bool rawMode = RawModeOn();
  const uint32_t format = OutputMode();
  // A live pull with a depth the stream cannot give takes nothing.
  if (!still && !rawMode) {
    const HRESULT hr = CheckBits(&bits, format);
    if (hr < 0) return hr;
  }
  backBuffers.TakeFirst(still, record);
  if ((!record->data && !record->front) || record->info.width == 0 || record->info.height == 0) return E_PENDING;
  const bool raw = rawMode || record->raw;
  if (still && !raw) {
    const HRESULT hr = CheckBits(&bits, format);
    if (hr < 0) return hr;
  }
  const uint8_t* source = raw && record->front ? record->front->data : record->data;
  if (info) CopyFrameInfo(info, record->info, FrameInfoForm::kFull);
  if (!source) return E_UNEXPECTED;
  uint8_t* out = static_cast<uint8_t*>(destination);
  const uint32_t w = record->info.width, h = record->info.height;
  if (raw) return CopyRawFrame(source, SampleBytes(record->format), w, h, out, rowPitch);
  return ConvertFrame(source, format, w, h, out, bits, rowPitch);
}

}  // namespace vantrel
