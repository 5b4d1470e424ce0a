// PlBase: the size of the image that leaves the pipeline, the bit-depth
// test, and the entry of an 8-bit frame into the pipeline (packed colour
// formats become RGB first).
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "device/pl_pipeline.h"
#include "device/yuv422.h"
#include "pipeline/binning/binning.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareBinMask = 0x7F;

// Divided by a bin factor and rounded down to even; 0 and 1 keep the size.
int32_t Binned(uint32_t size, uint32_t factor) {
  return static_cast<int32_t>(factor > 1 ? (size / factor) & ~1u : size);
}

bool RgbInput(uint8_t format) {
  switch (format) {
    case pl::kYuv411:
    case pl::kVuyy:
    case pl::kYuv444:
    case pl::kRgb888:
    case pl::kUyvy:
      return true;
    default:
      return false;
  }
}

}  // namespace

void PlBase::GetOutputSize(int32_t* width, int32_t* height) {
  int32_t w = 0, h = 0;
  if (device && model && resolution < kMaxResolutions) {
    const uint32_t* r = device->roi;
    if (r[0] || r[1] || r[2] || r[3]) {
      w = static_cast<int32_t>(r[2] - r[0]);
      h = static_cast<int32_t>(r[3] - r[1]);
    } else {
      w = Binned(model->res[resolution].width, device->binX);
      h = Binned(model->res[resolution].height, device->binY);
    }
    // The binning step leaves YUV and GMCY frames at their size.
    const uint8_t soft = pl::BinsFormat(pixelFormat) ? device->binning & kSoftwareBinMask : 1;
    w = Binned(static_cast<uint32_t>(w), soft);
    h = Binned(static_cast<uint32_t>(h), soft);
  }
  if (width) *width = w;
  if (height) *height = h;
}

bool PlBase::IsHighBitDepth() {
  const ModelSlot* row = RowOf(model);
  if (!row || row->bitdepth <= 8) return false;
  return SampleBits(pixelFormat) > 8;
}

HRESULT PlBase::PreConvertFrame(uint8_t* frame, uint8_t* destination, const int32_t* region, uint8_t binFactor,
                                bool still, FrameInfo*, uint32_t sumsBytes) {
  if (!pipeline8 || !frame8 || !frame || !destination) return S_OK;
  HRESULT hr = S_OK;
  if (Flags() & modelflag::kMono) {
    RunOnFrameCopy(*this, *pipeline8, *frame8, [&](pl::Pipeline<uint8_t>* p) {
      p->frameSumsBytes = sumsBytes;
      hr = pl::PL_ProcessMono(p, frame, destination, nullptr, region, binFactor, still);
    });
    return hr;
  }
  if (!RgbInput(pixelFormat)) {
    RunOnFrameCopy(*this, *pipeline8, *frame8, [&](pl::Pipeline<uint8_t>* p) {
      p->frameSumsBytes = sumsBytes;
      hr = pl::PL_ProcessRaw(p, frame, destination, nullptr, region, binFactor, still);
    });
    return hr;
  }
  uint32_t w = 0, h = 0;
  if (region) {
    w = static_cast<uint32_t>(region[2] - region[0]);
    h = static_cast<uint32_t>(region[3] - region[1]);
  } else if (device && model && resolution < kMaxResolutions) {
    w = static_cast<uint32_t>(Binned(model->res[resolution].width, device->binX));
    h = static_cast<uint32_t>(Binned(model->res[resolution].height, device->binY));
  }
  w = static_cast<uint32_t>(Binned(w, binFactor));
  h = static_cast<uint32_t>(Binned(h, binFactor));
  ColourFrameToRgb24(pixelFormat, frame, destination, w, h);
  RunOnFrameCopy(*this, *pipeline8, *frame8, [&](pl::Pipeline<uint8_t>* p) {
    p->frameSumsBytes = sumsBytes;
    pl::PL_ProcessRgb(p, destination, region, binFactor, frame);
  });
  return S_OK;
}

HRESULT PlBase::ProcessWideFrame(uint16_t* frame, uint8_t* destination, uint16_t* wide, const int32_t* region,
                                 uint8_t binFactor, bool still, uint32_t sumsBytes) {
  if (!pipeline16 || !frame16 || !frame) return S_OK;
  const bool mono = (Flags() & modelflag::kMono) != 0;
  HRESULT hr = S_OK;
  RunOnFrameCopy(*this, *pipeline16, *frame16, [&](pl::Pipeline<uint16_t>* p) {
    p->frameSumsBytes = sumsBytes;
    if (mono)
      hr = pl::PL_ProcessMono(p, frame, destination, wide, region, binFactor, still);
    else
      hr = pl::PL_ProcessRaw(p, frame, destination, wide, region, binFactor, still);
  });
  return hr;
}

}  // namespace vantrel
