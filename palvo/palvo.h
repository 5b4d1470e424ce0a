/* Palvo, the second camera library: the entry points the application binds
 * by name. Every name but the decoder's carries the prefix DllPrefix returns. */
#ifndef PALVO_H
#define PALVO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PALVO_API __attribute__((visibility("default")))

typedef int32_t palvo_result;

/* One device record. The identity text opens the device again; the display
 * name is what the camera list shows; the rest carries capability words and
 * parameter descriptors. */
typedef struct PalvoDevice {
  char identity[128];
  char displayName[128];
  unsigned char capabilities[1416];
} PalvoDevice;

typedef void (*PalvoEventCallback)(int event, int value, void* context);

enum { PALVO_MAX_DEVICES = 64, PALVO_MAX_RESOLUTIONS = 64 };

PALVO_API const char* DllPrefix(void);
PALVO_API unsigned Palvo_Enum(PalvoDevice* records, unsigned capacity);
PALVO_API palvo_result Palvo_Init(PalvoEventCallback callback, void* context);
PALVO_API void Palvo_Fini(void);
PALVO_API void Palvo_Close(void* handle);
PALVO_API void Palvo_CloseVideo(void* video);
PALVO_API void* Palvo_OpenVideo(int width, int height, int framesPerSecond, int timeBase, int quality,
                                const char* utf8Path, int flags);
PALVO_API palvo_result Palvo_WriteVideo(void* video, const void* frame, int64_t milliseconds);
PALVO_API void* Palvo_Open(const PalvoDevice* record);
PALVO_API palvo_result Palvo_StartPullModeWithCallback(void* handle, void* context);
PALVO_API palvo_result Palvo_Stop(void* handle);
PALVO_API palvo_result Palvo_get_Para(void* handle, int id, int* value);
PALVO_API palvo_result Palvo_put_Para(void* handle, int id, int value);
PALVO_API palvo_result Palvo_get_Device(void* handle, PalvoDevice* record);
PALVO_API palvo_result Palvo_get_Size(void* handle, int* width, int* height);
/* list: one word the caller skips, 64 widths, 64 heights. */
PALVO_API int Palvo_get_Resolution(const PalvoDevice* record, int* list);
PALVO_API palvo_result Palvo_PullImage(void* handle, void* buffer, int bitsPerPixel, int* width, int* height);
PALVO_API palvo_result Palvo_PriFlag(int set, int clear);
PALVO_API palvo_result Palvo_Record(void* handle, const char* utf8Path);
PALVO_API void* MJPGDecoderOpen(uint32_t fourcc, int width, int height);
PALVO_API int MJPGDecoderDecode(void* decoder, const void* data, int length, void* image);
PALVO_API void MJPGDecoderClose(void* decoder);

#ifdef __cplusplus
}
#endif

#endif
