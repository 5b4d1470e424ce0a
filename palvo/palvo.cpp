// This build of Palvo knows no device of its own: enumeration finds only the
// simulated cameras a test asks for (palvo_sim.h), and every handle
// operation goes to them. Video writing comes with recording; the MJPG
// decoder is in palvo_mjpg.cpp.
#include "palvo.h"
#include "palvo_sim.h"
#include "palvo_video.h"

#include <atomic>
#include <cstring>
#include <new>
#include <type_traits>

namespace {

constexpr palvo_result kOk = 0;
constexpr palvo_result kInvalidArg = static_cast<palvo_result>(0x80070057u);
constexpr palvo_result kFail = static_cast<palvo_result>(0x80004005u);

static_assert(sizeof(PalvoDevice) == 1672, "device records are 1672 bytes");

constexpr palvo_result kOutOfMemory = static_cast<palvo_result>(0x8007000Eu);

// The host is a C caller whose frames cannot be unwound: an export's work
// runs so that no exception reaches it. A failed allocation answers
// E_OUTOFMEMORY, any other fault E_FAIL; an export that hands out a
// pointer answers null, one without a result just returns.
template <typename Fn>
auto guarded(Fn&& fn) noexcept -> decltype(fn()) {
  using R = decltype(fn());
  palvo_result fault = kFail;
  try {
    return fn();
  } catch (const std::bad_alloc&) {
    fault = kOutOfMemory;
  } catch (...) {
  }
  if constexpr (std::is_pointer_v<R>)
    return nullptr;
  else if constexpr (std::is_same_v<R, palvo_result>)
    return fault;
  else if constexpr (!std::is_void_v<R>)
    return R{};
}

std::atomic<PalvoEventCallback> g_callback{nullptr};
std::atomic<void*> g_context{nullptr};
std::atomic<int> g_flags{0};

}  // namespace

extern "C" {

const char* DllPrefix(void) { return "Palvo"; }

unsigned Palvo_Enum(PalvoDevice* records, unsigned capacity) {
  return guarded([&] { return palvo_sim::enumerate(records, capacity); });
}

palvo_result Palvo_Init(PalvoEventCallback callback, void* context) {
  g_context.store(context);
  g_callback.store(callback);
  return guarded([&] {
    palvo_sim::setCallback(callback, context);
    return kOk;
  });
}

void Palvo_Fini(void) {
  guarded([] { palvo_sim::setCallback(nullptr, nullptr); });
  g_callback.store(nullptr);
  g_context.store(nullptr);
}

void Palvo_Close(void* handle) {
  guarded([&] { palvo_sim::close(handle); });
}

void Palvo_CloseVideo(void* video) {
  guarded([&] { palvo_video::close(video); });
}

void* Palvo_OpenVideo(int width, int height, int framesPerSecond, int timeBase, int quality, const char* utf8Path,
                      int flags) {
  (void)timeBase, (void)quality, (void)flags;
  return guarded([&] { return palvo_video::open(width, height, framesPerSecond, utf8Path); });
}

// The frame's time stamp places it in the file.
palvo_result Palvo_WriteVideo(void* video, const void* frame, int64_t milliseconds) {
  if (!video || !frame) return kInvalidArg;
  return guarded([&] { return palvo_video::write(video, frame, milliseconds) ? kOk : kFail; });
}

void* Palvo_Open(const PalvoDevice* record) {
  return guarded([&] { return palvo_sim::open(record); });
}

palvo_result Palvo_StartPullModeWithCallback(void* handle, void* context) {
  (void)context;
  return guarded([&] { return palvo_sim::start(handle); });
}

palvo_result Palvo_Stop(void* handle) {
  return guarded([&] { return palvo_sim::stop(handle); });
}

palvo_result Palvo_get_Para(void* handle, int id, int* value) {
  return guarded([&] { return palvo_sim::getPara(handle, id, value); });
}

palvo_result Palvo_put_Para(void* handle, int id, int value) {
  return guarded([&] { return palvo_sim::putPara(handle, id, value); });
}

palvo_result Palvo_get_Device(void* handle, PalvoDevice* record) {
  return guarded([&] { return palvo_sim::getDevice(handle, record); });
}

palvo_result Palvo_get_Size(void* handle, int* width, int* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return guarded([&] { return palvo_sim::getSize(handle, width, height); });
}

int Palvo_get_Resolution(const PalvoDevice* record, int* list) {
  // A count that could not be had is no resolution.
  const int n = guarded([&] { return palvo_sim::getResolution(record, list); });
  return n == kFail || n == kOutOfMemory ? 0 : n;
}

palvo_result Palvo_PullImage(void* handle, void* buffer, int bitsPerPixel, int* width, int* height) {
  return guarded([&] { return palvo_sim::pullImage(handle, buffer, bitsPerPixel, width, height); });
}

palvo_result Palvo_PriFlag(int set, int clear) {
  int word = g_flags.load();
  while (!g_flags.compare_exchange_weak(word, set | (word & ~clear))) {
  }
  return kOk;
}

palvo_result Palvo_Record(void* handle, const char* utf8Path) {
  return guarded([&] { return palvo_sim::record(handle, utf8Path); });
}

}  // extern "C"
