// Host callbacks that the frame processing calls on the pipeline thread:
// the stage hook (before a stage, with the frame it is about to process)
// and the demosaic callback, which replaces the library's own demosaic.
#pragma once

#include <cstdint>

namespace vantrel::pl {

using StageHook = void (*)(uint8_t stage, uint8_t still, uint32_t fourcc, int32_t width, int32_t height,
                           const void* data, uint8_t format, void* ctx);
using DemosaicCallback = void (*)(uint32_t fourcc, int32_t width, int32_t height, const void* raw, void* out,
                                  uint8_t bits, void* ctx);

struct FrameHooks {
  StageHook stage = nullptr;
  void* stageCtx = nullptr;
  DemosaicCallback demosaic = nullptr;
  void* demosaicCtx = nullptr;
};

// "YYYY": the FourCC the stage hook gets for a frame of one sample per pixel.
constexpr uint32_t kFourccYyyy = 0x59595959;

}  // namespace vantrel::pl
