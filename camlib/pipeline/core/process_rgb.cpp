// The stage order of 8-bit colour video frames (RGB888, or YUV turned into
// colour before the call): corrections, black level, white balance and
// the raw table per channel, then vignetting, colour output, the histogram,
// level range, curve, sharpening, defect removal, the AE marker and the
// output stages, all in place in the caller's image on one thread.
#include "pipeline/calib/correction_rgb.h"
#include "pipeline/core/frame_steps.h"
#include "pipeline/core/geometry.h"
#include "pipeline/core/histogram.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/filters/dynamic_defect.h"
#include "pipeline/filters/usm.h"
#include "pipeline/isp/ae_marker.h"
#include "pipeline/isp/balance.h"

namespace vantrel::pl {
namespace {

using P = Pipeline<uint8_t>;

void CorrectionStages(P* p, uint8_t* image, int w, int h) {
  const Corrections<uint8_t>& c = *p->corrections;
  if (c.ffcCalibrating) FfcAccumulateRgb(p, image, w, h);
  if (c.ffcOn && c.ffcPresent) ApplyFfcRgb(p, image, w, h);
  if (c.dfcCalibrating) DfcAccumulateRgb(p, image, w, h);
  if (c.dfcOn && c.dfcPresent) {
    ApplyDfcRgb(p, image, w, h);
    RepairHotPixelsRgb(p, image, w, h);
  }
  if (c.fpncCalibrating) FpncAccumulateRgb(p, image, w, h);
  if (c.fpncOn && c.fpncPresent) ApplyFpncRgb(p, image, w, h);
}

void ChannelStages(P* p, uint8_t* image, int w, int h) {
  uint16_t offsets[3];
  if (BlackOffsets(p, offsets)) SubtractBlackColor(image, w, h, offsets, p->channels, p->colorBgr);
  if (WhiteBalanceOn(p)) {
    const LutRef<uint8_t> rgb[3] = {WbTable(p, 0), WbTable(p, 1), WbTable(p, 2)};
    ApplyChannelLut3(image, w, h, rgb, p->channels, p->colorBgr);
  }
  if (const uint8_t* raw = RawTable(p)) ApplyTableAll(p, image, w, h, raw);
}

void ColourStages(P* p, uint8_t* image, int w, int h, bool roi, bool grey) {
  ApplyVignetWhole(p, image, w, h, roi);
  ApplyColorOutput(ColourOutputOf(p, grey, w, h, image));
  HistogramPoint(p, image, w, h, grey);
  ApplyLevelRange(p, image, w, h, false);
  if (const uint8_t* curve = ActiveCurve(p)) ApplyTableAll(p, image, w, h, curve);
  ApplyUsm(p, image, w, h);
  DynamicDefectColor(p, image, w, h);
  if (p->aeMarker) MarkAeRect(p, image, w, h);
}

}  // namespace

void PL_ProcessRgb(P* p, uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* cameraFrame) {
  int w, h;
  VideoFrameSize(p->width, p->height, roi, bin, w, h);
  // Every stage here reads three colour samples per pixel.
  if (!image || w < 1 || h < 1 || p->channels < 3) return;
  const bool grey = p->settings.MonochromeEnable != 0;
  CorrectionStages(p, image, w, h);
  RgbBalanceSteps(p, image, roi, bin, cameraFrame);
  ChannelStages(p, image, w, h);
  ColourStages(p, image, w, h, roi != nullptr, grey);
  OutputTransform(p, image, nullptr, w, h, grey);
}

}  // namespace vantrel::pl
