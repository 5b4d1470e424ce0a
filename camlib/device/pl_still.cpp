// PlBase: the synchronous still grab. The pipeline thread reads one frame
// at the still resolution into a buffer kept for the camera's lifetime,
// corrects its static defects and hands out the raw samples, the processed
// image or both.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "device/pl_pipeline.h"
#include "device/yuv422.h"
#include "host/event.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/filters/defect_correct.h"

namespace vantrel {
namespace {

constexpr size_t kStillAlignment = 256;

bool Yuv(uint8_t format) {
  return format == pl::kYuv411 || format == pl::kVuyy || format == pl::kYuv444 || format == pl::kUyvy;
}

// One grab loop: a frame, an error, or 0 once the abort event is signalled.
int GrabUntilFrame(PlBase& pl, FrontBuffer& frame, Event* abort) {
  for (;;) {
    const int d = pl.GrabFrame(&frame, frame.info.width, frame.info.height, abort);
    if (d != 0) return d;
    if (abort && abort->Wait(0)) return 0;
  }
}

}  // namespace

StillGrabResult PlBase::PlbGrabStill(void* processed, void* raw, int32_t bits, Event* abort, uint32_t res) {
  StillGrabResult result{-1, kPixelFormatNone, {}};
  const ModelSlot* row = RowOf(model);
  if (!row || !model || res >= model->preview || res >= kMaxResolutions) return result;
  const size_t capacity = (size_t{row->frameBytes} + kStillAlignment - 1) / kStillAlignment * kStillAlignment;
  if (!stillBuffer && capacity) stillBuffer = static_cast<uint8_t*>(std::aligned_alloc(kStillAlignment, capacity));
  if (!stillBuffer) return result;

  FrontBuffer frame{};
  frame.pixelFormat = pixelFormat;
  frame.binFactor = 1;
  frame.data = frame.buffer = stillBuffer;
  frame.size = row->frameBytes;
  const uint32_t w = model->res[res].width, h = model->res[res].height;
  frame.info.width = w;
  frame.info.height = h;
  frame.info.flag |= kInfoStreamStill;
  result.pixelFormat = pixelFormat;

  const int d = GrabUntilFrame(*this, frame, abort);
  result.result = d;
  if (d <= 0) return result;
  // The grab above waits without the settings lock; the defect maps are
  // kept in the pipeline, and the processing runs on the frame copy.
  const bool wide = SampleBits(pixelFormat) > 8;
  {
    const SettingsLock settings(*this);
    const pl::DefectList list = DefectListFor(res, raw != nullptr).List(raw != nullptr);
    if (wide && pipeline16)
      pl::PL_DefectCorrect(pipeline16, list, int32_t(w), int32_t(h), frame.data, nullptr);
    else if (!wide && pipeline8)
      pl::PL_DefectCorrect(pipeline8, list, int32_t(w), int32_t(h), frame.data, nullptr);
  }

  // The raw copy never reads past what the still buffer holds.
  const size_t rawBytes = std::min<size_t>(size_t{h} * SampleBytes(pixelFormat) * w, frame.size);
  if (raw) std::memcpy(raw, frame.data, rawBytes);
  if (processed && bits == 0) std::memcpy(processed, frame.data, rawBytes);
  if (processed && bits != 0) {
    auto* out = static_cast<uint8_t*>(processed);
    const uint8_t outBits = static_cast<uint8_t>(bits);
    if (pixelFormat == pl::kRgb888 || pixelFormat == pl::kVuyy || pixelFormat == pl::kUyvy)
      ColourFrameToRgb24(pixelFormat, frame.data, out, w, h);
    // Colour formats are processed in the output image, raw ones from the
    // still buffer.
    const bool colour = pixelFormat == pl::kRgb888 || Yuv(pixelFormat);
    uint8_t* in = colour ? out : frame.data;
    if (pipeline8 && frame8 && (colour || !wide)) {
      RunOnFrameCopy(*this, *pipeline8, *frame8,
                     [&](pl::Pipeline<uint8_t>* p) { pl::PL_ProcessStill(p, in, out, outBits, int(w), int(h)); });
    } else if (pipeline16 && frame16 && (colour || wide)) {
      RunOnFrameCopy(*this, *pipeline16, *frame16, [&](pl::Pipeline<uint16_t>* p) {
        pl::PL_ProcessStill(p, reinterpret_cast<uint16_t*>(in), out, outBits, int(w), int(h));
      });
    }
  }
  result.result = 1;
  result.info = frame.info;
  return result;
}

}  // namespace vantrel
