// The mono video stage order: corrections, black level, raw table and
// defects on the packed frame, then the grey image in the work image: tone,
// level range, sharpening, the AE marker and the output stages. Mono
// frames have no white balance and never use the workers.
#include <algorithm>
#include <new>

#include "pipeline/calib/correction.h"
#include "pipeline/core/frame_steps.h"
#include "pipeline/core/geometry.h"
#include "pipeline/core/histogram.h"
#include "pipeline/core/mono_output.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/filters/dynamic_defect.h"
#include "pipeline/filters/usm.h"
#include "pipeline/isp/ae_marker.h"
#include "pipeline/isp/balance.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

// Pattern code of a frame without a mosaic.
constexpr uint8_t kNoPattern = 4;

template <typename T>
void CorrectionStages(Pipeline<T>* p, T* in, int w, int h) {
  const Corrections<T>& c = *p->corrections;
  if (c.ffcCalibrating) FfcAccumulateMono(p, in, w, h);
  if (c.ffcOn && c.ffcPresent) ApplyFfc(p, in, w, h);
  if (c.dfcCalibrating) DfcAccumulateRaw(p, in, w, h, kNoPattern);
  if (c.dfcOn && c.dfcPresent) {
    ApplyDfc(p, in, w, h);
    RepairHotPixels(p, in, w, h);
  }
  if (c.fpncCalibrating) FpncAccumulateMono(p, in, w, h);
  if (c.fpncOn && c.fpncPresent) ApplyFpnc(p, in, w, h);
}

// Only the first black-balance offset applies to grey samples.
template <typename T>
void BlackLevel(Pipeline<T>* p, T* in, size_t count) {
  const uint32_t level = uint16_t(p->settings.blackOffsets[0]) & (sizeof(T) == 1 ? 0xFFu : 0xFFFFu);
  if (p->ispSubtractsBlack || level == 0) return;
  SubtractBlackAt(SimdFor(p->simd), count, in, T(level));
}

template <typename T>
void GreyStages(Pipeline<T>* p, T* work, int w, int h, bool roi) {
  ApplyVignetWhole(p, work, w, h, roi);
  const bool isp = p->model && p->model->isp();
  if ((!isp || p->hostLut) && ToneSettingsOn(p->settings))
    ApplyGreyLut(work, w, h, {p->toneTable.data(), p->TableLast()}, p->channels);
  HistogramPoint(p, work, w, h, true);
  ApplyLevelRange(p, work, w, h, true);
  ApplyUsm(p, work, w, h);
  if (p->aeMarker) MarkAeRect(p, work, w, h);
}

// A 16-bit frame with an 8-bit output whose grey stages touch each pixel
// alone may run them a block of rows at a time in a buffer of a few rows,
// converting each block into the output while it is cached, instead of in a
// 16-bit colour image of the whole frame. The unsharp mask, the AE marker
// and the full-depth histogram read the whole image; the host's demosaic
// callback writes it.
template <typename T>
bool GreyStagesByRows(Pipeline<T>* p, void* out, uint16_t* out2, int w) {
  if constexpr (sizeof(T) == 1) {
    (void)p, (void)out, (void)out2, (void)w;
    return false;
  } else {
    const bool sixteenOut = p->rgbMode == 1 || p->rgbMode == 4 || p->rgbMode == 5;
    if (w < 1 || !out || out2 || sixteenOut || p->work16Size == 0 || p->hooks.demosaic) return false;
    if (UsmAmount(p) > 0 || p->aeMarker || p->histogramV2Hook.fn) return false;
    const size_t pitch = PaddedPitch16(size_t(w) * p->channels);
    const size_t rows = std::max<size_t>(1, (size_t(128) << 10) / (pitch * sizeof(T)));
    try {
      if (p->bandRows[0].size() < rows * pitch) p->bandRows[0].resize(rows * pitch);
    } catch (const std::bad_alloc&) {
      return false;  // the frame takes the work image instead
    }
    return true;
  }
}

// Vignetting of image rows [first, first + rows), held at `band`.
template <typename T>
void VignetRows(const Pipeline<T>* p, T* band, int w, int h, int first, int rows, bool roi) {
  const VignetTables* t = p->vignet.get();
  if (roi || !p->settings.vignetEnable || !t || t->distance.empty() || t->gain.empty()) return;
  if (size_t(w) * size_t(h) > t->distance.size()) return;
  const size_t at = size_t(first) * size_t(w);
  ApplyVignetAt(SimdFor(p->simd), band, w, rows, t->distance.data() + at, t->gain.data(), p->bitDepth, p->channels,
                p->colorBgr, t->distance16.size() == t->distance.size() ? t->distance16.data() + at : nullptr);
}

// The grey stages and the 16-to-8 conversion a block of rows at a time
// (see GreyStagesByRows); the histogram counts the blocks as one image.
template <typename T>
void GreyRowsToOutput(Pipeline<T>* p, const T* grey, uint8_t* out, int w, int h, bool roi, bool still) {
  CallStageHook(p, 'D', still, w, h, grey);
  T* band = p->bandRows[0].data();
  const size_t pitch = PaddedPitch16(size_t(w) * p->channels), outPitch = PaddedPitch8(size_t(w) * p->channels);
  const int step = int(p->bandRows[0].size() / pitch);
  const bool isp = p->model && p->model->isp();
  const bool tone = (!isp || p->hostLut) && ToneSettingsOn(p->settings);
  const bool histogram = TakeHistogramRequest(p);
  HistogramCounts& counts = p->callerCounts;
  if (histogram)
    for (uint32_t& bin : counts.bins[0]) bin = 0;
  for (int first = 0; first < h; first += step) {
    const int rows = std::min(step, h - first);
    CopyMonoRows(p, w, h, grey, first, rows, band);
    VignetRows(p, band, w, h, first, rows, roi);
    if (tone) ApplyGreyLut(band, w, rows, {p->toneTable.data(), p->TableLast()}, p->channels);
    if (histogram) {
      HistogramCounts block{};
      CalcHistogram(p, true, band, w, rows, false, block, p->colorBgr);
      counts.Add(block);
    }
    ApplyLevelRange(p, band, w, rows, true);
    Convert16To8(band, out + size_t(first) * outPitch, w, rows, p->channels, p->bitDepth, p->simd);
  }
  if (histogram) {
    PublishHistogram(p, counts, HistogramCounts{}, true);
    CallHistogramHook(p);
  }
}

}  // namespace

template <typename T>
HRESULT PL_ProcessMono(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still) {
  int w, h;
  VideoFrameSize(p->width, p->height, roi, bin, w, h);
  const bool byRows = GreyStagesByRows(p, out, out2, w);
  T* work = byRows ? static_cast<T*>(out) : FrameWorkImage(p, out, out2);
  if (!work) return E_OUTOFMEMORY;  // the frame is dropped
  if (!in || w < 1 || h < 1) return S_OK;
  const size_t count = size_t(w) * size_t(h);
  CallStageHook(p, 'F', still, w, h, in);
  CorrectionStages(p, in, w, h);
  MonoBalanceSteps(p, in, roi, bin);
  CallStageHook(p, 'B', still, w, h, in);
  BlackLevel(p, in, count);
  if (const T* raw = RawTable(p)) ApplyTablePacked(p, in, count, raw);
  DynamicDefectMono(in, w, h, p->settings.DefectT1, p->settings.DefectT2);
  if constexpr (sizeof(T) == 2) {
    if (byRows) {
      GreyRowsToOutput(p, in, static_cast<uint8_t*>(out), w, h, roi != nullptr, still);
      FinishFrame(p, static_cast<const T*>(nullptr), out, out2, w, h, true, false);
      return S_OK;
    }
  }
  CopyMonoToOutput(p, still, w, h, in, work);
  GreyStages(p, work, w, h, roi != nullptr);
  const bool sixteenOut = p->rgbMode == 1 || p->rgbMode == 4 || p->rgbMode == 5;
  FinishFrame(p, work, out, out2, w, h, true, sizeof(T) == 2 && !sixteenOut);
  return S_OK;
}

template HRESULT PL_ProcessMono<uint8_t>(Pipeline<uint8_t>*, uint8_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);
template HRESULT PL_ProcessMono<uint16_t>(Pipeline<uint16_t>*, uint16_t*, void*, uint16_t*, const int32_t*, uint8_t,
                                          bool);

}  // namespace vantrel::pl
