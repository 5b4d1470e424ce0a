// The raw-frame stage order: corrections on the mosaic, demosaic, then the
// colour stages in bands over the worker threads, the AE-rectangle marker,
// then the output stages.
// Stages whose switch, table or buffer is absent are skipped.
#include "pipeline/core/process_raw.h"

#include "api/dllcfg.h"
#include "pipeline/core/stages.h"
#include "pipeline/isp/ae_marker.h"
#include "pipeline/kernels/color_output.h"
#include "pipeline/kernels/demosaic_frame.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

constexpr uint64_t kModelLevelInCamera = 1ull << 41;

template <typename T>
struct RawFrame {
  T* in;
  T* work;  // the colour image the demosaic writes
  int w, h;
  uint8_t pattern;
  bool roi, still;
};

template <typename T>
void Hook(Pipeline<T>* p, const RawFrame<T>& f, uint8_t stage) {
  if (p->hooks.stage)
    p->hooks.stage(stage, f.still, kFourccYyyy, f.w, f.h, f.in, p->pixelFormat, p->hooks.stageCtx);
}

template <typename T>
void MosaicStages(Pipeline<T>* p, const RawFrame<T>& f) {
  const PipelineSettings& s = p->settings;
  const bool anyBlack = s.blackOffsets[0] || s.blackOffsets[1] || s.blackOffsets[2];
  if (!p->ispSubtractsBlack && anyBlack) {
    const uint16_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
    const uint16_t offsets[3] = {uint16_t(s.blackOffsets[0] & mask), uint16_t(s.blackOffsets[1] & mask),
                                 uint16_t(s.blackOffsets[2] & mask)};
    SubtractBlackBayer(f.in, f.w, f.h, f.pattern, offsets);
  }
  const bool isp = p->model && p->model->isp();
  if (Cfg().PipelineWB && !isp && p->wbActive) {
    const LutRef<T> rgb[3] = {{p->wbTable[0].data(), p->TableLast()},
                              {p->wbTable[1].data(), p->TableLast()},
                              {p->wbTable[2].data(), p->TableLast()}};
    ApplyChannelLutBayer(f.in, f.w, f.h, f.pattern, rgb);
  }
  const T* raw = nullptr;
  if constexpr (sizeof(T) == 1) raw = p->rawTable8; else raw = p->rawTable16;
  if (raw && (s.stageMask & 4)) {
    const LutRef<T> table{raw, p->TableLast()};
    for (size_t i = 0, n = size_t(f.w) * size_t(f.h); i < n; ++i) f.in[i] = table(f.in[i]);
  }
}

template <typename T>
void LevelRange(Pipeline<T>* p, T* band, int w, int rows, bool mono) {
  const PipelineSettings& s = p->settings;
  if (p->model && (p->model->flags & kModelLevelInCamera)) return;
  const uint32_t last = p->TableLast();
  if (mono) {
    if (s.levelLow[3] != 0 || s.levelHigh[3] != 255) ApplyGreyLut(band, w, rows, {p->greyLevel.data(), last}, p->channels);
    return;
  }
  bool any = false;
  for (int k = 0; k < 4; ++k) any = any || s.levelLow[k] != 0 || s.levelHigh[k] != 255;
  if (!any) return;
  const LutRef<T> rgb[3] = {{p->levelTable[0].data(), last}, {p->levelTable[1].data(), last},
                            {p->levelTable[2].data(), last}};
  ApplyChannelLut3(band, w, rows, rgb, p->channels, p->colorBgr);
}

template <typename T>
void ColourBand(Pipeline<T>* p, const RawFrame<T>& f, bool mono, uint32_t first, uint32_t rows) {
  const PipelineSettings& s = p->settings;
  T* band = f.work + size_t(first) * PaddedPitch<T>(size_t(f.w) * p->channels);
  if (!f.roi && s.vignetEnable && !p->vignetDistance.empty() && !p->vignetGain.empty())
    ApplyVignet(band, f.w, int(rows), p->vignetDistance.data() + size_t(first) * f.w, p->vignetGain.data(),
                p->bitDepth, p->channels);
  const ColorOutput<T> c{mono, p->model && p->model->isp(), p->hostLut, p->colorMatrixActive, p->hsb.hsb,
                         p->toneTable.data(), p->products.data(), uint32_t(Pipeline<T>::kTableSize), f.w,
                         int(rows), band, s.Contrast, s.Gamma, s.Hue, s.Saturation, s.Brightness, p->bitDepth,
                         p->channels, p->colorBgr, Cfg().PipelineMatrix};
  ApplyColorOutput(c);
  LevelRange(p, band, f.w, int(rows), mono);
  const PlModel* m = p->model;
  if (m && m->toneCurve && (!m->isp() || p->hostLut))
    if (const T* curve = SelectCurveLut(p, p->bitDepth)) ApplyCommonLut(band, f.w, int(rows), {curve, p->TableLast()}, p->channels);
}

template <typename T>
void OutputStages(Pipeline<T>* p, void* image, int w, int h, bool sixteen) {
  if (!image || !(p->settings.flags & kFlagNegative)) return;
  if (sixteen)
    ApplyNegative16(static_cast<uint16_t*>(image), w, h, p->channels, p->bitDepth, p->simd);
  else
    ApplyNegative8(static_cast<uint8_t*>(image), w, h, p->channels, p->simd);
}

template <typename T>
T* WorkImage(Pipeline<T>* p, void* out, uint16_t* out2) {
  if constexpr (sizeof(T) == 1) {
    return static_cast<T*>(out);
  } else {
    if (out2) return out2;
    if (!p->work16.empty()) return p->work16.data();
    return static_cast<T*>(out);
  }
}

}  // namespace

template <typename T>
void PL_ProcessRaw(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still) {
  RawFrame<T> f{in, WorkImage(p, out, out2), p->width, p->height, p->bayerPattern, roi != nullptr, still};
  if (roi) {
    f.w = roi[2] - roi[0], f.h = roi[3] - roi[1];
    f.pattern = BayerPatternAt(p->bayerPattern, roi[0], roi[1]);
  }
  if (bin > 1) f.w = (f.w / bin) & ~1, f.h = (f.h / bin) & ~1;
  if (!f.work || f.w < 1 || f.h < 1) return;
  Hook(p, f, 'F');
  Hook(p, f, 'B');
  MosaicStages(p, f);
  const PipelineSettings& s = p->settings;
  DemosaicFrame(p, still, f.pattern, p->bayerSites, still ? s.StillDemosaic : s.VideoDemosaic, f.w, f.h, f.in, f.work);
  const bool mono = s.MonochromeEnable != 0;  // one value for every band of the frame
  p->workers.Run(uint32_t(f.h), [&](unsigned, uint32_t first, uint32_t rows) { ColourBand(p, f, mono, first, rows); });
  if (p->aeMarker) MarkAeRect(p, f.work, f.w, f.h);
  if constexpr (sizeof(T) == 2) {
    const bool eight = p->rgbMode == 0 || p->rgbMode == 2;
    if (eight && out) Convert16To8(f.work, static_cast<uint8_t*>(out), f.w, f.h, p->channels, p->bitDepth, p->simd);
    OutputStages(p, out, f.w, f.h, !eight);
    if (eight) OutputStages(p, out2, f.w, f.h, true);
  } else {
    OutputStages(p, out, f.w, f.h, false);
  }
}

template void PL_ProcessRaw<uint8_t>(Pipeline<uint8_t>*, uint8_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);
template void PL_ProcessRaw<uint16_t>(Pipeline<uint16_t>*, uint16_t*, void*, uint16_t*, const int32_t*, uint8_t,
                                      bool);

}  // namespace vantrel::pl
