// The mono video stage order: corrections, black level, raw table and
// defects on the packed frame, then the grey image in the work image: tone,
// level range, sharpening, the AE marker and the output stages. Mono
// frames have no white balance and never use the workers.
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

}  // namespace

template <typename T>
void PL_ProcessMono(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still) {
  int w, h;
  VideoFrameSize(p->width, p->height, roi, bin, w, h);
  T* work = FrameWorkImage(p, out, out2);
  if (!in || !work || w < 1 || h < 1) return;
  const size_t count = size_t(w) * size_t(h);
  CallStageHook(p, 'F', still, w, h, in);
  CorrectionStages(p, in, w, h);
  MonoBalanceSteps(p, in, roi, bin);
  CallStageHook(p, 'B', still, w, h, in);
  BlackLevel(p, in, count);
  if (const T* raw = RawTable(p)) ApplyTablePacked(p, in, count, raw);
  DynamicDefectMono(in, w, h, p->settings.DefectT1, p->settings.DefectT2);
  CopyMonoToOutput(p, still, w, h, in, work);
  GreyStages(p, work, w, h, roi != nullptr);
  const bool sixteenOut = p->rgbMode == 1 || p->rgbMode == 4 || p->rgbMode == 5;
  FinishFrame(p, work, out, out2, w, h, true, sizeof(T) == 2 && !sixteenOut);
}

template void PL_ProcessMono<uint8_t>(Pipeline<uint8_t>*, uint8_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);
template void PL_ProcessMono<uint16_t>(Pipeline<uint16_t>*, uint16_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);

}  // namespace vantrel::pl
