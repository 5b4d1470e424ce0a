// Types shared by the camera interfaces: rectangles, host callbacks and the
// records that interface slots pass by pointer.
#pragma once

#include <cstdint>

#include "base/frame_info.h"
#include "host/types.h"

namespace vantrel {

struct CamModel;      // public catalogue record of a model
struct PresetRecord;  // 520-byte unit of the preset table
struct LensInfo;      // 48-byte lens description of a lens model
struct SelfTriggerRecord;
struct FocusMotorRecord;

// {left, top, right, bottom}, 16 bytes.
struct RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};
static_assert(sizeof(RECT) == 16, "RECT is four 32-bit edges");

// Host callbacks, each with the context the host gave beside it.
using ExpoCallback = void (*)(void* ctx);
using ChromeCallback = void (*)(void* ctx);
using HistogramCallback = void (*)(const float* histY, const float* histR, const float* histG, const float* histB,
                                   void* ctx);
using TempTintCallback = void (*)(int32_t temp, int32_t tint, void* ctx);
using WhiteBalanceCallback = void (*)(const int32_t gain[3], void* ctx);
using BlackBalanceCallback = void (*)(const uint16_t level[3], void* ctx);
using RawCallback = void (*)(const void* data, const RECT* rect, int32_t format, void* ctx);
using ProgressCallback = void (*)(int32_t percent, void* ctx);
// Host image hooks handed to the pipeline, which calls them on its thread:
// the full-depth histogram (counts, depth word), the demosaic that replaces
// the library's (FourCC, size, raw input, output, depth) and the stage hook
// (stage, still flag, FourCC, size, frame, pixel format).
using HistogramCallbackV2 = void (*)(const uint32_t* counts, uint32_t depth, void* ctx);
using DemosaicCallback = void (*)(uint32_t fourcc, int32_t width, int32_t height, const void* raw, void* out,
                                  uint8_t depth, void* ctx);
using ProcessCallback = void (*)(uint8_t stage, uint8_t still, uint32_t fourcc, int32_t width, int32_t height,
                                 const void* data, uint8_t format, void* ctx);

// Start arguments: data callbacks in their four forms, the buffer request,
// and the event callbacks of pull mode.
using DataCallbackV1 = void (*)(const void* data, const void* bitmapHeader, int32_t still, void* ctx);
using DataCallbackV2 = void (*)(const void* data, const FrameInfo* info, int32_t still, void* ctx);
using DataCallbackV4 = void (*)(const void* data, const FrameInfo* info, int32_t still, void* ctx);
using DataCallbackExt = void (*)(const void* data, const FrameInfo* info, int32_t still, const void* raw,
                                 const RECT* rect, int32_t format, const void* wide, uint32_t bits, uint32_t rowPitch,
                                 void* ctx);
using BufferCallback = void (*)(int32_t still, void** first, void** second, void** third, int32_t format, void* ctx);
using EventCallback = void (*)(uint32_t event, void* ctx);
using EventCallbackExt = void (*)(uint32_t event, const void* data, uint32_t length, void* ctx);

}  // namespace vantrel
