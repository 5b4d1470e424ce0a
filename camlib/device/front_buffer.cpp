// The front-buffer pool: creation at stream start, the free and filled lists
// and their hand-over between the grab, the pipeline and network engines.
#include "device/front_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "base/dllcfg.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {

namespace {

// Bits per pixel of a raw frame's bitmap header, by pixel format code.
// clang-format off
constexpr uint8_t kHeaderBits[] = {8, 10, 12, 14, 16, 12, 16, 24, 24, 8,
                                   12, 12, 12, 11, 16, 16, 16, 16, 16, 10};
// clang-format on
// Output bits per pixel by RgbMode.
constexpr uint32_t kOutputBits[] = {24, 48, 32, 8, 16, 64};

// Catalogue frame-byte counts that mean "size the buffer from the resolution":
// the completion's rule, with RAW11 counted among the two-byte formats too.
constexpr uint64_t kTwoByteFlags = modelflag::kTwoBytes | modelflag::kRaw11;
// Pins the mask at compile time: changing either flag's bits stops the build here instead of
// silently altering which models get their buffers sized from the resolution.
static_assert(kTwoByteFlags == 0x2A000061800F000ull, "two-byte formats of the buffer rule");

// A factor of 0 or 1 leaves the size alone. Otherwise the quotient is cut to a whole number and
// then to an even one: 1003 at factor 2 gives 501, then 500.
uint32_t HalfEven(uint32_t size, uint8_t factor) { return factor > 1 ? (size / factor) & ~1u : size; }

uint8_t* AllocAligned(uint32_t size) {
  // aligned_alloc wants a size that is a multiple of the alignment, so 1000 becomes 1024. A size
  // of 0 still asks for 256 bytes, which leaves null to mean failure alone. The result is released
  // with std::free.
  const size_t rounded = (static_cast<size_t>(size) + 255) & ~size_t{255};
  return static_cast<uint8_t*>(std::aligned_alloc(FrontBufferImpl::kAlignment, rounded ? rounded : 256));
}

}  // namespace

size_t RecordIndex(const FrontBuffer* first, size_t count, const void* p) {
  const auto at = reinterpret_cast<uintptr_t>(p), base = reinterpret_cast<uintptr_t>(first);
  // The test for an address below the base comes first because the unsigned difference would wrap.
  // A pointer into the middle of a record leaves a remainder and is refused like a foreign one.
  if (!first || at < base || (at - base) % sizeof(FrontBuffer) != 0) return count;
  return std::min<uintptr_t>((at - base) / sizeof(FrontBuffer), count);
}

uint8_t SampleBits(uint8_t format) {
  const pl::PixelFormatInfo* f = pl::FormatInfo(format);
  return f ? f->pipelineBits : 0;
}

uint8_t SampleBytes(uint8_t format) {
  const pl::PixelFormatInfo* f = pl::FormatInfo(format);
  return f ? f->bytes : 0;
}

uint8_t HeaderBits(uint8_t format) { return format < sizeof kHeaderBits ? kHeaderBits[format] : 0; }

uint32_t maxFrameBytes(uint32_t w, uint32_t h, uint32_t rgbMode) {
  if (rgbMode >= sizeof kOutputBits / sizeof kOutputBits[0]) return 0;
  const uint32_t b = kOutputBits[rgbMode];
  // Rows are padded to whole 32-bit words. For 5 x 3 at 24 bits, upright needs 3 rows of 16 bytes
  // = 48 and turned needs 5 rows of 12 = 60, so 60 is returned.
  const uint32_t rows = h * ((w * b + 31) / 32) * 4;
  const uint32_t cols = w * ((h * b + 31) / 32) * 4;
  return rows > cols ? rows : cols;
}

// Overwrites both links of b, so b must not be in any list at this point; in an empty list it
// becomes head as well as tail.
void FrontList::pushBack(FrontBuffer* b) {
  b->next = nullptr;
  b->prev = tail;
  (tail ? tail->next : head) = b;
  tail = b;
  ++count;
}

void FrontList::pushFront(FrontBuffer* b) {
  b->prev = nullptr;
  b->next = head;
  (head ? head->prev : tail) = b;
  head = b;
  ++count;
}

FrontBuffer* FrontList::popFront() {
  FrontBuffer* b = head;
  if (b) Remove(b);
  return b;
}

bool FrontList::contains(const FrontBuffer* b) const {
  for (const FrontBuffer* p = head; p; p = p->next)
    if (p == b) return true;
  return false;
}

bool FrontList::unlink(FrontBuffer* b) {
  // Remove trusts the links it finds. Without this walk, a buffer of the other list would be cut
  // out there while this list's count and ends were changed.
  if (!contains(b)) return false;
  Remove(b);
  return true;
}

// b must be in this list. A missing neighbour means b was an end, so head or tail moves instead;
// removing the only element leaves both null.
void FrontList::Remove(FrontBuffer* b) {
  (b->prev ? b->prev->next : head) = b->next;
  (b->next ? b->next->prev : tail) = b->prev;
  b->next = b->prev = nullptr;
  --count;
}

// The allocations report failure as null instead of throwing, which is why the methods test the
// events and the table before use. The table starts zeroed: no buffers, no warm marks.
FrontBufferImpl::FrontBufferImpl(const CamModel* m, Implcfg* c)
    : model(m),
      cfg(c),
      frontCount(Cfg().FrontEnd),
      backCount(Cfg().BackEnd),
      freeEvent(new (std::nothrow) Event(false, true)),
      filledEvent(new (std::nothrow) Event(false, false)),
      table(new (std::nothrow) FrontBuffer[kTableSize]()) {}

// The table's own deleter frees only the records; the pixel allocations they point at have to be
// freed here.
FrontBufferImpl::~FrontBufferImpl() { fini_frontbuffer(); }

bool FrontBufferImpl::RawMode() const { return cfg && cfg->rawMode; }

uint32_t FrontBufferImpl::FrontBufferBytes(uint32_t r, uint8_t format) const {
  const ModelSlot* s = SlotOf(model);
  if (!model || r >= kMaxResolutions) return 0;
  uint64_t w = model->res[r].width, h = model->res[r].height;
  const uint64_t b = SampleBytes(format);
  const uint64_t flags = model->flag;
  // Room for 8192 extra pixels, scaled by the sample size: 1920 x 1080 at two bytes gives (2073600
  // + 8192) * 2 = 4163584.
  const uint64_t computed = (w * h + 8192) * b;
  // Networked models ignore the catalogue's byte count and are sized by the binned frame, so the
  // device's binning must be set before the pool is created.
  if (flags & modelflag::kNetwork) {
    if (device) {
      w = HalfEven(static_cast<uint32_t>(w), device->binX);
      h = HalfEven(static_cast<uint32_t>(h), device->binY);
    }
    return static_cast<uint32_t>((w * h + 8192) * b);
  }
  const uint64_t count = s ? s->frameBytes : 0;
  // A catalogue count that equals the formula for resolution 0 is taken as derived from it, and
  // the size is worked out again for resolution r. A count that matches no formula is used
  // unchanged at every resolution.
  const uint64_t w0 = model->res[0].width, h0 = model->res[0].height;
  if ((flags & modelflag::kThreeBytes) && count == w0 * h0 * 3 + 0x6000) return static_cast<uint32_t>(computed);
  if ((flags & kTwoByteFlags) && count == w0 * h0 * 2 + 0x4000) return static_cast<uint32_t>(computed);
  if (r != 0 && count == w0 * h0 + 8192) return static_cast<uint32_t>(w * h + 8192);
  return static_cast<uint32_t>(count);
}

void FrontBufferImpl::init_frontbuffer(uint32_t r, uint8_t format) {
  const pl::PixelFormatInfo* f = pl::FormatInfo(format);
  LOG_DEBUG("%s: esize = %u, eformat = %hhu(%s), bin = %hhux%hhu", "init_frontbuffer", r, format, f ? f->name : "",
            device ? device->binX : uint8_t{1}, device ? device->binY : uint8_t{1});
  // Must precede the lock below, since fini_frontbuffer takes the same non-recursive mutex, and
  // the loop, which would overwrite and leak the earlier pointers.
  fini_frontbuffer();
  const uint32_t size = FrontBufferBytes(r, format);
  uint32_t num = frontCount + (RawMode() ? backCount : 0);
  if (num > kTableSize) num = kTableSize;  // the table has no more records
  frontNum = num;
  LOG_DEBUG("%s: num = %d, size = %u", "init_frontbuffer", static_cast<int>(num), size);
  if (!table) return;
  std::lock_guard<std::mutex> lock(listMutex);
  // Created records are always the first frontCreated entries. With 8 requested and the sixth
  // allocation failing, frontNum stays 8, frontCreated is 5 and the stream has five buffers.
  for (uint32_t i = 0; i < num; ++i) {
    FrontBuffer& b = table[i];
    b.pixelFormat = kPixelFormatNone;
    b.buffer = AllocAligned(size);
    if (!b.buffer) {
      LOG_ERROR("%s: failed to malloc front buffer, %d", "init_frontbuffer", static_cast<int>(i));
      break;
    }
    b.data = b.buffer;
    b.size = size;
    freeList.pushBack(&b);
    frontCreated = i + 1;
  }
}

// Frees buffers in whichever place they are, including those a thread has taken, so the grab and
// pipeline threads must have let go of theirs before this runs. A second call finds frontNum 0 and
// returns.
void FrontBufferImpl::fini_frontbuffer() {
  LOG_DEBUG("%s: num = %d", "fini_frontbuffer", static_cast<int>(frontNum));
  if (frontNum == 0 || !table) return;
  std::lock_guard<std::mutex> lock(listMutex);
  for (uint32_t i = 0; i < kTableSize; ++i) std::free(table[i].buffer);
  std::memset(static_cast<void*>(table.get()), 0, sizeof(FrontBuffer) * kTableSize);
  // The records were just zeroed, so the old heads, tails and counts no longer describe anything
  // and are replaced whole.
  freeList = FrontList{};
  filled = FrontList{};
  frontNum = 0;
  frontCreated = 0;
}

void FrontBufferImpl::Prepare(FrontBuffer* b) const {
  const uint8_t bin = FrontBinByte();
  b->data = b->buffer;
  b->pixelFormat = kPixelFormatNone;
  b->roiActive = b->auxRoiActive = 0;
  b->trailerBytes = 0;
  b->sumsBytes = 0;
  // The mode keeps its place in the high bits: a binning byte of 0x32 gives binMode 0x30 and
  // binFactor 2.
  b->binMode = bin & 0xF0;
  b->binFactor = bin & 0x0F;
}

FrontBuffer* FrontBufferImpl::getFree(FrontBuffer* given) {
  std::lock_guard<std::mutex> lock(listMutex);
  if (given) {
    // Only one of the pool's records may be handed over: the lists would
    // link, and the frame path fill, whatever else it points at.
    if (!Created(given)) return nullptr;
    // A buffer in neither list is already owned by a thread; both searches then fail and it is
    // returned unchanged.
    if (!freeList.unlink(given)) filled.unlink(given);
    return given;
  }
  FrontBuffer* b = freeList.popFront();
  if (b) {
    // Has to come before Prepare, which sets data from buffer: a later swap would leave data
    // pointing into the other record's allocation.
    TakeWarmPages(b);
    Prepare(b);
    b->warm = 1;
  }
  return b;
}

bool FrontBufferImpl::Created(const FrontBuffer* b) const {
  return table && RecordIndex(table.get(), frontCreated, b) < frontCreated;
}

void FrontBufferImpl::TakeWarmPages(FrontBuffer* b) {
  // A networked device was handed the table's addresses when its engine
  // started; a cycling one owns its buffers.
  if (b->warm || cycl || (model && (model->flag & modelflag::kNetwork))) return;
  // The caller holds listMutex and has already popped b. The warm record takes b's untouched pages
  // and the cold mark in exchange, so neither allocation is lost and the list order stays.
  for (FrontBuffer* w = freeList.head; w; w = w->next)
    if (w->warm && w->size == b->size) {
      std::swap(b->buffer, w->buffer);
      std::swap(b->warm, w->warm);
      return;
    }
}

void FrontBufferImpl::Announce(FrontBuffer* chain, uint32_t count) {
  if (!chain || count == 0) return;
  // Follows next until null, so the last buffer's link must be null. Callers make this call after
  // releasing listMutex, so the device is never entered with it held.
  for (FrontBuffer* b = chain; b; b = b->next) Prepare(b);
  if (device) device->AnnounceBuffers(chain, count);
}

void FrontBufferImpl::ReturnFree(FrontBuffer* b, bool atHead) {
  if (!b) return;
  if (cycl) {
    // The engine owns the buffer again at once; it never waits in the list.
    b->next = b->prev = nullptr;
    Announce(b, 1);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(listMutex);
    if (atHead)
      freeList.pushFront(b);
    else
      freeList.pushBack(b);
  }
  // Signalled after the lock is released, so the woken thread does not run straight into a held
  // mutex.
  if (freeEvent) freeEvent->Set();
}

void FrontBufferImpl::putFree(FrontBuffer* b) { ReturnFree(b, frontCount > 4); }
void FrontBufferImpl::putFreeTail(FrontBuffer* b) { ReturnFree(b, false); }

// The caller holds listMutex and has set *chain to null, as it is written only when a cycled
// buffer moves. popFront clears the links, which ends the chain. With 4 filled and keep 1, the
// three oldest move and 3 is returned.
uint32_t FrontBufferImpl::DropFilled(uint32_t keep, FrontBuffer** chain) {
  uint32_t moved = 0;
  FrontBuffer* last = nullptr;
  while (filled.size() > keep) {
    FrontBuffer* b = filled.popFront();
    ++moved;
    if (!cycl) {
      freeList.pushBack(b);
    } else if (last) {
      last->next = b;
      last = b;
    } else {
      *chain = last = b;
    }
  }
  return moved;
}

void FrontBufferImpl::putFilled(FrontBuffer* b, bool dropOlder) {
  if (!b) return;
  // Counts the frame before listMutex is taken, so rateMutex is not nested inside it; frames
  // dropped later still count as grabbed.
  addGrab(host::TickCountMs());
  FrontBuffer* chain = nullptr;
  uint32_t dropped = 0;
  {
    std::lock_guard<std::mutex> lock(listMutex);
    // Dropping before the push is what lets b itself survive.
    if (dropOlder) dropped = DropFilled(0, &chain);
    filled.pushBack(b);
  }
  if (cycl) Announce(chain, dropped);
  if (dropped && !cycl && freeEvent) freeEvent->Set();
  if (filledEvent) filledEvent->Set();
}

FrontBuffer* FrontBufferImpl::popFilled() {
  std::lock_guard<std::mutex> lock(listMutex);
  return filled.popFront();
}

FrontBuffer* FrontBufferImpl::popFilledNewest() {
  FrontBuffer* chain = nullptr;
  FrontBuffer* newest = nullptr;
  uint32_t dropped = 0;
  {
    std::lock_guard<std::mutex> lock(listMutex);
    // Dropping and popping share one lock: a frame filed between them would otherwise make
    // popFront return one that is no longer the newest. With F1, F2 and F3 filled, F1 and F2 are
    // released and F3 is returned.
    dropped = DropFilled(1, &chain);
    newest = filled.popFront();
  }
  if (cycl) Announce(chain, dropped);
  if (dropped && !cycl && freeEvent) freeEvent->Set();
  return newest;
}

// Unlike putFilled this does not count a grab, since the frame was counted when it first arrived.
void FrontBufferImpl::putFilledFront(FrontBuffer* b) {
  if (!b) return;
  {
    std::lock_guard<std::mutex> lock(listMutex);
    filled.pushFront(b);
  }
  if (filledEvent) filledEvent->Set();
}

uint32_t FrontBufferImpl::flushFilled() {
  FrontBuffer* chain = nullptr;
  uint32_t dropped = 0;
  {
    std::lock_guard<std::mutex> lock(listMutex);
    dropped = DropFilled(0, &chain);
  }
  if (cycl) Announce(chain, dropped);
  if (dropped && !cycl && freeEvent) freeEvent->Set();
  return dropped;
}

// The number is a snapshot; other threads may change the list as soon as the lock is released.
uint32_t FrontBufferImpl::freeCount() {
  std::lock_guard<std::mutex> lock(listMutex);
  return freeList.size();
}

uint32_t FrontBufferImpl::filledCount() {
  std::lock_guard<std::mutex> lock(listMutex);
  return filled.size();
}

}  // namespace vantrel
