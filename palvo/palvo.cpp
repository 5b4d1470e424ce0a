// This build of Palvo knows no device: enumeration finds nothing, so no
// handle is ever handed out and every handle operation refuses. Video writing
// and MJPG decoding come with recording.
#include "palvo.h"
#include "palvo_video.h"

#include <atomic>
#include <cstring>

namespace {

constexpr palvo_result kOk = 0;
constexpr palvo_result kNotImpl = static_cast<palvo_result>(0x80004001u);
constexpr palvo_result kInvalidArg = static_cast<palvo_result>(0x80070057u);
constexpr palvo_result kFail = static_cast<palvo_result>(0x80004005u);
constexpr palvo_result kPointer = static_cast<palvo_result>(0x80004003u);

static_assert(sizeof(PalvoDevice) == 1672, "device records are 1672 bytes");

std::atomic<PalvoEventCallback> g_callback{nullptr};
std::atomic<void*> g_context{nullptr};
std::atomic<int> g_flags{0};

}  // namespace

extern "C" {

const char* DllPrefix(void) { return "Palvo"; }

unsigned Palvo_Enum(PalvoDevice* records, unsigned capacity) {
  (void)records;
  (void)capacity;
  return 0;
}

palvo_result Palvo_Init(PalvoEventCallback callback, void* context) {
  g_context.store(context);
  g_callback.store(callback);
  return kOk;
}

void Palvo_Fini(void) {
  g_callback.store(nullptr);
  g_context.store(nullptr);
}

void Palvo_Close(void* handle) { (void)handle; }

void Palvo_CloseVideo(void* video) { palvo_video::close(video); }

void* Palvo_OpenVideo(int width, int height, int framesPerSecond, int timeBase, int quality,
                      const char* utf8Path, int flags) {
  (void)timeBase, (void)quality, (void)flags;
  return palvo_video::open(width, height, framesPerSecond, utf8Path);
}

palvo_result Palvo_WriteVideo(void* video, const void* frame, int64_t milliseconds) {
  (void)milliseconds;
  if (!video || !frame) return kInvalidArg;
  return palvo_video::write(video, frame) ? kOk : kFail;
}

void* Palvo_Open(const PalvoDevice* record) {
  (void)record;
  return nullptr;
}

palvo_result Palvo_StartPullModeWithCallback(void* handle, void* context) {
  (void)handle, (void)context;
  return kInvalidArg;
}

palvo_result Palvo_Stop(void* handle) {
  (void)handle;
  return kInvalidArg;
}

palvo_result Palvo_get_Para(void* handle, int id, int* value) {
  (void)handle, (void)id;
  if (!value) return kPointer;
  *value = 0;
  return kInvalidArg;
}

palvo_result Palvo_put_Para(void* handle, int id, int value) {
  (void)handle, (void)id, (void)value;
  return kInvalidArg;
}

palvo_result Palvo_get_Device(void* handle, PalvoDevice* record) {
  (void)handle;
  if (record) std::memset(record, 0, sizeof *record);
  return kInvalidArg;
}

palvo_result Palvo_get_Size(void* handle, int* width, int* height) {
  (void)handle;
  if (width) *width = 0;
  if (height) *height = 0;
  return kInvalidArg;
}

int Palvo_get_Resolution(const PalvoDevice* record, int* list) {
  (void)record;
  if (list) std::memset(list, 0, sizeof(int) * (1 + 2 * PALVO_MAX_RESOLUTIONS));
  return 0;
}

palvo_result Palvo_PullImage(void* handle, void* buffer, int bitsPerPixel, int* width,
                             int* height) {
  (void)handle, (void)buffer, (void)bitsPerPixel, (void)width, (void)height;
  return kInvalidArg;
}

palvo_result Palvo_PriFlag(int set, int clear) {
  int word = g_flags.load();
  while (!g_flags.compare_exchange_weak(word, set | (word & ~clear))) {
  }
  return kOk;
}

palvo_result Palvo_Record(void* handle, const char* utf8Path) {
  (void)handle, (void)utf8Path;
  return kInvalidArg;
}

void* MJPGDecoderOpen(uint32_t fourcc, int width, int height) {
  (void)fourcc, (void)width, (void)height;
  return nullptr;
}

int MJPGDecoderDecode(void* decoder, const void* data, int length, void* image) {
  (void)decoder, (void)data, (void)length, (void)image;
  return -1;
}

void MJPGDecoderClose(void* decoder) { (void)decoder; }

}  // extern "C"
