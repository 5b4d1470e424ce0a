/* The public header is C: a C host includes it and uses its names as
 * constant expressions, case labels and 64-bit flag masks. */
#include <stdint.h>

#include "nerilux.h"

_Static_assert(NX_MODEL_FLAG_USB32_OVER_USB30 > 0xFFFFFFFFu, "model flags are 64-bit masks");

static int FrameEvent(uint32_t event) {
  switch (event) {
    case NX_EVENT_IMAGE:
    case NX_EVENT_STILLIMAGE:
      return 1;
    default:
      return 0;
  }
}

// clang-format off
static const uint32_t kOptions[] = {NX_OPTION_FRAMERATE, NX_OPTION_PIXEL_FORMAT,
                                    NX_OPTION_SEQUENCER_EXPOTIME + 3, NX_OPTION_BLACKLEVEL_NATIVE};
// clang-format on

int main(void) {
  const uint64_t flags = NX_MODEL_FLAG_MONO | NX_MODEL_FLAG_RAW8;
  const int32_t format = NX_PIXELFORMAT_RAW10PACK;
  if (!FrameEvent(NX_EVENT_IMAGE) || FrameEvent(NX_EVENT_DISCONNECTED)) return 1;
  if (!(flags & NX_MODEL_FLAG_MONO) || (flags & NX_MODEL_FLAG_RAW16)) return 1;
  if (kOptions[2] <= NX_OPTION_SEQUENCER_EXPOTIME || format <= NX_PIXELFORMAT_RAW8) return 1;
  return 0;
}
