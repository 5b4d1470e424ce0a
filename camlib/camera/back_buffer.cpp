// The back-buffer queues: filled by the pipeline thread in pull mode, emptied
// by the host's pulls, reset at stop and freed at Stop.
#include "camera/back_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "base/trace.h"
#include "device/front_buffer.h"

namespace vantrel {

namespace {

// A still entry's buffer is unmapped with its entry; the pool's pages belong
// to the queues until FreeAll, and a stream still's samples are in its front
// buffer.
bool OwnsData(const BackBuffer& e) { return e.kind == kBackStill; }

}  // namespace

BackBufferQueues::~BackBufferQueues() { FreeAll(nullptr); }

uint32_t BackBufferQueues::Create(uint32_t count, uint32_t bytes, bool raw) {
  const size_t rounded = (static_cast<size_t>(bytes) + 255) & ~size_t{255};
  std::lock_guard<std::mutex> lock(mutex_);
  uint32_t made = 0;
  for (; made < count; ++made) {
    BackBuffer e{};
    e.kind = kBackPool;
    if (!raw) {
      // No stage computes the fourth sample of four-sample output and every
      // stage carries it along, so a buffer that starts at 0 hands out 0
      // there frame after frame. Fresh pages read as 0 without being
      // written: a buffer costs memory from the first frame put into it,
      // and one the stream never needs costs none.
      host::ZeroPages pages(rounded ? rounded : 256);
      if (pages.empty()) break;
      e.data = pages.data();
      pool_.push_back(std::move(pages));
    }
    free_.push_back(e);
  }
  return made;
}

void BackBufferQueues::BackFirstFrame(size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (free_.empty() || !free_.back().data) return;
  for (host::ZeroPages& pages : pool_)
    if (pages.data() == free_.back().data) pages.Populate(bytes);
}

bool BackBufferQueues::PopFree(BackBuffer* out, const std::atomic<int32_t>& state, uint32_t* waits,
                               const std::atomic<bool>* yield) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (state.load() == 3) {
    if (!free_.empty()) {
      const auto held = std::find_if(free_.rbegin(), free_.rend(), [](const BackBuffer& e) { return e.written; });
      const auto taken = held != free_.rend() ? std::prev(held.base()) : std::prev(free_.end());
      *out = *taken;
      free_.erase(taken);
      if (out->data) out->written = 1;
      return true;
    }
    if (yield && yield->load()) return false;
    if (waits) ++*waits;
    cond_.wait(lock);
  }
  return false;
}

FrontBuffer* BackBufferQueues::Recycle(const BackBuffer& entry) {
  if (entry.kind == kBackPool) {
    BackBuffer e = entry;
    e.front = nullptr;
    free_.push_back(e);
  } else if (entry.kind == kBackStill && entry.data) {
    stillFront_.push_back(entry.data);
  }
  return entry.front;
}

void BackBufferQueues::Release(FrontBuffer* const* fronts, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (fronts[i]) fronts_.putFree(fronts[i]);
}

void BackBufferQueues::PushUsed(const BackBuffer& entry, bool keepNewest) {
  std::vector<FrontBuffer*> held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (keepNewest) {
      for (const BackBuffer& e : used_) held.push_back(Recycle(e));
      used_.clear();
    }
    used_.push_back(entry);
    if (!held.empty()) cond_.notify_all();
  }
  Release(held.data(), held.size());
}

void BackBufferQueues::PushStill(const BackBuffer& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  still_.push_back(entry);
}

bool BackBufferQueues::TakeFirst(bool still, BackBuffer* out) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::deque<BackBuffer>& q = still ? still_ : used_;
  if (q.empty()) return false;
  *out = q.front();
  q.pop_front();
  return true;
}

bool BackBufferQueues::PeekInfo(bool still, FrameInfo* out) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::deque<BackBuffer>& q = still ? still_ : used_;
  if (q.empty()) return false;
  if (out) *out = q.front().info;
  return true;
}

void BackBufferQueues::GiveBack(const BackBuffer& entry) {
  FrontBuffer* held = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held = Recycle(entry);
    if (entry.kind == kBackPool) cond_.notify_all();
  }
  Release(&held, 1);
}

uint8_t* BackBufferQueues::NewStill(size_t bytes) {
  host::ZeroPages pages(bytes);
  if (pages.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  stills_.push_back(std::move(pages));
  return stills_.back().data();
}

void BackBufferQueues::FreeStill(uint8_t* data) {
  if (!data) return;
  const auto it =
      std::find_if(stills_.begin(), stills_.end(), [data](const host::ZeroPages& p) { return p.data() == data; });
  if (it != stills_.end())
    stills_.erase(it);
  else
    std::free(data);  // a still buffer handed in from the heap
}

uint8_t* BackBufferQueues::TakeStillFront() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stillFront_.empty()) return nullptr;
  uint8_t* b = stillFront_.front();
  stillFront_.pop_front();
  return b;
}

void BackBufferQueues::PutStillFront(uint8_t* buffer) {
  if (!buffer) return;
  std::lock_guard<std::mutex> lock(mutex_);
  stillFront_.push_back(buffer);
}

uint32_t BackBufferQueues::FlushUsed() {
  std::vector<FrontBuffer*> held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const BackBuffer& e : used_) held.push_back(Recycle(e));
    used_.clear();
    cond_.notify_all();
  }
  Release(held.data(), held.size());
  return static_cast<uint32_t>(held.size());
}

void BackBufferQueues::reset_backbuffer(uint32_t backCount) {
  LOG_DEBUG("%s", "reset_backbuffer");
  std::vector<FrontBuffer*> held;
  size_t freeSize = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const BackBuffer& e : used_) held.push_back(Recycle(e));
    used_.clear();
    for (const BackBuffer& e : still_) {
      held.push_back(e.front);
      if (e.kind == kBackStill)
        FreeStill(e.data);
      else if (e.kind == kBackPool)
        Recycle(e);
    }
    still_.clear();
    freeSize = free_.size();
    cond_.notify_all();
  }
  Release(held.data(), held.size());
  LOG_DEBUG("%s: backend = %d, %u", "reset_backbuffer", static_cast<int>(backCount), static_cast<unsigned>(freeSize));
}

void BackBufferQueues::FreeAll(const char* name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (name) LOG_DEBUG("%s: still front buffer, %u", name, static_cast<unsigned>(stillFront_.size()));
  for (uint8_t* b : stillFront_) FreeStill(b);
  stillFront_.clear();
  const struct {
    const char* what;
    std::deque<BackBuffer>* queue;
  } queues[] = {{"%s: free back buffer, %u", &free_},
                {"%s: used back buffer, %u", &used_},
                {"%s: still back buffer, %u", &still_}};
  // A pool buffer in no queue is held by a pull that may still be copying
  // out of it: its pages stay until the destructor (or a later FreeAll, once
  // it is given back).
  const auto queued = [&](const host::ZeroPages& pages) {
    for (const auto& q : queues)
      for (const BackBuffer& e : *q.queue)
        if (e.kind == kBackPool && e.data == pages.data()) return true;
    return false;
  };
  pool_.erase(std::remove_if(pool_.begin(), pool_.end(), queued), pool_.end());
  for (const auto& q : queues) {
    if (name) LOG_DEBUG(q.what, name, static_cast<unsigned>(q.queue->size()));
    for (const BackBuffer& e : *q.queue)
      if (OwnsData(e)) FreeStill(e.data);
    q.queue->clear();
  }
}

void BackBufferQueues::Wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  cond_.notify_all();
}

uint32_t BackBufferQueues::FreeSize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<uint32_t>(free_.size());
}

uint32_t BackBufferQueues::UsedSize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<uint32_t>(used_.size());
}

uint32_t BackBufferQueues::StillSize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<uint32_t>(still_.size());
}

}  // namespace vantrel
