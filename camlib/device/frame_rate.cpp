// Frame-rate statistics and the frame-rate limit of the camera object.
#include <new>

#include "base/hresult.h"
#include "device/front_buffer.h"

namespace vantrel {

CFrameRate::CFrameRate() : rateRing(new (std::nothrow) FrameRateSample[kRateSamples]()) {}

void CFrameRate::ResetFrameRate() {
  firstFrameMs = 0;
  grabbedCount = 0;
  deliveredCount = 0;
  std::lock_guard<std::mutex> lock(rateMutex);
  lastFrameMs = 0;
  rateFirst = 0;
  rateSize = 0;
}

// Appends a sample when the newest is at least 100 ms old, overwriting the
// oldest when the ring is full.
void CFrameRate::AddSample(uint32_t now) {
  if (!rateRing) return;
  if (rateSize > 0) {
    const FrameRateSample& newest = rateRing[(rateFirst + rateSize - 1) % kRateSamples];
    if (now - newest.timeMs < kSampleSpacingMs) return;
  }
  const FrameRateSample s{now, grabbedCount.load(), deliveredCount.load(), lastFrameMs};
  if (rateSize < kRateSamples) {
    rateRing[(rateFirst + rateSize) % kRateSamples] = s;
    ++rateSize;
  } else {
    rateRing[rateFirst] = s;
    rateFirst = static_cast<uint8_t>((rateFirst + 1) % kRateSamples);
  }
}

void CFrameRate::addGrab(uint32_t now) {
  std::lock_guard<std::mutex> lock(rateMutex);
  if (firstFrameMs == 0) firstFrameMs = now;
  lastFrameMs = now;
  ++grabbedCount;
  AddSample(now);
}

void CFrameRate::addDelivered(uint32_t now) {
  ++deliveredCount;
  AddSample(now);
}

// From the newest sample back, the first more than 999 ms old; else the oldest.
const FrameRateSample* CFrameRate::sampleAt(uint32_t now) const {
  if (!rateRing || rateSize == 0) return nullptr;
  for (uint32_t i = rateSize; i-- > 0;) {
    const FrameRateSample& s = rateRing[(rateFirst + i) % kRateSamples];
    if (now - s.timeMs > 999) return &s;
  }
  return &rateRing[rateFirst];
}

bool CFrameRate::allowFrame(bool stillOrTrigger, uint32_t now) {
  const uint32_t limit = frameRateLimit;
  if (stillOrTrigger || framerateName != 0 || limit == 0) return true;
  const FrameRateSample* s = sampleAt(now);
  if (!s) return true;
  return (deliveredCount - s->delivered) * 1000u < (now - s->timeMs) * limit;
}

// Where the rate's window starts: from the newest sample back, the first
// whose frame came more than 999 ms ago, else the oldest; only samples with
// a frame that a newer frame followed, so the window holds at least one
// frame interval.
const FrameRateSample* CFrameRate::WindowStart(uint32_t now) const {
  if (!rateRing) return nullptr;
  const uint32_t grabbed = grabbedCount;
  const FrameRateSample* oldest = nullptr;
  for (uint32_t i = rateSize; i-- > 0;) {
    const FrameRateSample& s = rateRing[(rateFirst + i) % kRateSamples];
    if (s.grabbed == 0 || s.grabbed >= grabbed) continue;
    if (now - s.grabMs > 999) return &s;
    oldest = &s;
  }
  return oldest;
}

// The frames' pace over the last second or so when a sample old enough
// exists, else since the first frame: the frames that came after the
// window's first frame, over the time from that frame to the newest, so
// each frame counted brings its own interval and a host's frames x 1000 /
// time is the pace the frames come at, however far `now` lies past the
// newest frame. A frame overdue by more than the window's mean interval
// lengthens the time by the lateness, so a stream that stops reads ever
// slower instead of keeping its last pace. The delivered frames are those
// since the same sample. A time of 0 becomes 1 so hosts can divide by it.
CFrameRate::Window CFrameRate::Measure(uint32_t now) {
  std::lock_guard<std::mutex> lock(rateMutex);
  const uint32_t grabbed = grabbedCount, delivered = deliveredCount;
  Window w{0, 1, delivered};
  if (grabbed == 0) return w;
  FrameRateSample start{0, 1, 0, firstFrameMs};
  const FrameRateSample* s = WindowStart(now);
  if (s && now - s->grabMs > 500) start = *s;
  w.frames = grabbed - start.grabbed;
  w.delivered = delivered - start.delivered;
  const uint32_t span = lastFrameMs - start.grabMs, wait = now - lastFrameMs;
  if (w.frames == 0)
    w.time = span + wait;
  else if (static_cast<uint64_t>(wait) * w.frames > span)
    w.time = span + wait - span / w.frames;
  else
    w.time = span;
  if (w.time == 0) w.time = 1;
  return w;
}

HRESULT CFrameRate::FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t now) {
  return FrameCounters(frames, time, total, nullptr, nullptr, now);
}

HRESULT CFrameRate::FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t* delivered,
                                  uint32_t* totalDelivered, uint32_t now) {
  if (!frames && !time && !total && !delivered && !totalDelivered) return E_POINTER;
  if (total) *total = grabbedCount;
  const Window w = Measure(now);
  if (frames) *frames = w.frames;
  if (time) *time = w.time;
  if (delivered) *delivered = w.delivered;
  if (totalDelivered) *totalDelivered = deliveredCount;
  return S_OK;
}

}  // namespace vantrel
