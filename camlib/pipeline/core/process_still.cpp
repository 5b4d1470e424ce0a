// The still stage order: one snapshot on the thread that serves the still
// request, single-band, without calibration, balance measurement or
// histograms. Stills change no state of the pipeline.
#include <new>
#include <vector>

#include "pipeline/core/frame_steps.h"
#include "pipeline/core/geometry.h"
#include "pipeline/core/mono_output.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/core/tone_tables.h"
#include "pipeline/filters/dynamic_defect.h"
#include "pipeline/filters/usm.h"
#include "pipeline/kernels/demosaic_frame.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

constexpr uint8_t kNoPattern = 4;

template <typename T>
struct Still {
  T* in;
  T* work;  // the image the stages after demosaic work on
  int w, h;
  bool raw, grey, mono;
  uint8_t pattern;
};

// Black level and white balance on the mosaic, or on the colour image.
template <typename T>
void Balance(Pipeline<T>* p, const Still<T>& f) {
  const bool colour3 = p->channels >= 3;
  uint16_t offsets[3];
  if (BlackOffsets(p, offsets)) {
    if (f.raw) SubtractBlackBayer(f.in, f.w, f.h, f.pattern, offsets);
    if (!f.raw && colour3) SubtractBlackColor(f.work, f.w, f.h, offsets, p->channels, p->colorBgr);
  }
  if (f.mono || !WhiteBalanceOn(p)) return;
  const LutRef<T> rgb[3] = {WbTable(p, 0), WbTable(p, 1), WbTable(p, 2)};
  if (f.raw) ApplyChannelLutBayer(f.in, f.w, f.h, f.pattern, rgb);
  if (!f.raw && colour3) ApplyChannelLut3(f.work, f.w, f.h, rgb, p->channels, p->colorBgr);
}

// The raw table, defects and the grey copy or demosaic into the work image.
template <typename T>
void Develop(Pipeline<T>* p, const Still<T>& f) {
  if (const T* raw = RawTable(p)) ApplyTablePacked(p, f.in, size_t(f.w) * size_t(f.h), raw);
  const PipelineSettings& s = p->settings;
  if (f.mono) {
    DynamicDefectMono(f.in, f.w, f.h, s.DefectT1, s.DefectT2);
    CopyMonoToOutput(p, true, f.w, f.h, f.in, f.work);
  } else {
    DemosaicFrame(p, true, f.pattern, p->bayerSites, s.StillDemosaic, f.w, f.h, f.in, f.work);
  }
}

// Vignetting with tables for the still's own size, made for this call.
template <typename T>
void Vignet(Pipeline<T>* p, const Still<T>& f) {
  const PipelineSettings& s = p->settings;
  if (!s.vignetEnable || p->channels < 3) return;
  try {
    std::vector<int32_t> distance(size_t(f.w) * size_t(f.h));
    std::vector<double> gain(size_t(VignetGainCount(f.w, f.h)) + 1);
    CalcVignetTable(s.vignetAmount, s.vignetMidpoint, f.w, f.h, distance.data(), gain.data());
    ApplyVignet(f.work, f.w, f.h, distance.data(), gain.data(), p->bitDepth, p->channels, p->colorBgr);
  } catch (const std::bad_alloc&) {
    // No memory for the tables: the still goes out without vignetting.
  }
}

template <typename T>
void Render(Pipeline<T>* p, const Still<T>& f) {
  const PipelineSettings& s = p->settings;
  if (f.mono) {
    if (ToneSettingsOn(s)) ApplyGreyLut(f.work, f.w, f.h, {p->toneTable.data(), p->TableLast()}, p->channels);
  } else if (p->channels >= 3) {
    ApplyColorOutput(ColourOutputOf(p, f.grey, f.w, f.h, f.work));
  }
  ApplyLevelRange(p, f.work, f.w, f.h, f.grey || p->channels < 3);
  if (const T* curve = ActiveCurve(p)) ApplyTableAll(p, f.work, f.w, f.h, curve);
  ApplyUsm(p, f.work, f.w, f.h);
  if (!f.mono) DynamicDefectColor(p, f.work, f.w, f.h);
}

// The output transform reaches 24-bit and 48-bit stills only; 48 bits
// exist in the 16-bit pipeline alone.
template <typename T>
void Finish(Pipeline<T>* p, void* out, uint8_t outBits, const Still<T>& f) {
  if (outBits == 24) TransformImage(p, static_cast<uint8_t*>(out), f.w, f.h, f.grey);
  if (sizeof(T) == 2 && outBits == 48) TransformImage(p, static_cast<uint16_t*>(out), f.w, f.h, f.grey);
}

template <typename T>
void Process(Pipeline<T>* p, Still<T>& f) {
  CallStageHook(p, 'F', true, f.w, f.h, f.in);
  Balance(p, f);
  if (f.raw) Develop(p, f);
  Vignet(p, f);
  Render(p, f);
}

}  // namespace

template <typename T>
bool PL_ProcessStill(Pipeline<T>* p, T* in, void* out, uint8_t outBits, int width, int height) {
  if (!p || !in || !out || width < 1 || height < 1) return true;
  const PixelFormatInfo* info = FormatInfo(p->pixelFormat);
  const bool raw = info && info->kind == FormatKind::kRaw;
  const bool mono = p->model && p->model->mono();
  // clang-format off
  Still<T> f{in, static_cast<T*>(out), width, height, raw, p->settings.MonochromeEnable != 0, mono,
             raw ? p->bayerPattern : kNoPattern};
  // clang-format on
  // A 16-bit pipeline with an 8-bit output works in a 16-bit image of its
  // own; a colour still of it has no 16-bit image to read and is left as
  // delivered.
  const bool eightOut =
      sizeof(T) == 2 && !(p->rgbMode == 1 || p->rgbMode == 4 || p->rgbMode == 5 || outBits == 48 || outBits == 64);
  if (eightOut && !raw) return true;
  std::vector<T> temp;
  if (eightOut) {
    try {
      temp.resize(PaddedPitch16(size_t(width) * p->channels) * size_t(height));
    } catch (const std::bad_alloc&) {
      return true;
    }
    f.work = temp.data();
  }
  Process(p, f);
  if constexpr (sizeof(T) == 2) {
    if (eightOut) Convert16To8(f.work, static_cast<uint8_t*>(out), width, height, p->channels, p->bitDepth, p->simd);
  }
  Finish(p, out, outBits, f);
  return true;
}

template bool PL_ProcessStill<uint8_t>(Pipeline<uint8_t>*, uint8_t*, void*, uint8_t, int, int);
template bool PL_ProcessStill<uint16_t>(Pipeline<uint16_t>*, uint16_t*, void*, uint8_t, int, int);

}  // namespace vantrel::pl
