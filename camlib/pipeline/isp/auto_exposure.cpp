/*
 * Runs exposure control once per frame. PL_AutoExposure leaves early when exposure control is off
 * or a calibration is running; otherwise the frame is metered and the brightness goes through
 * AutoExposureStep, which writes time and gain into the pipeline's settings. These are then
 * compared with the last pair handled, and ExpoGainProc is called only if they differ. Metering
 * happens before aeMutex is taken and the callbacks after it is released, so neither keeps the
 * lock busy.
 */
#include "pipeline/isp/auto_exposure.h"

#include <algorithm>
#include <mutex>

#include "base/event_codes.h"
#include "base/frame_info.h"
#include "base/trace.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/isp/ae_meters.h"
#include "pipeline/isp/ae_step.h"

namespace vantrel::pl {
namespace {

// Models whose ISP appends statistics sums behind each frame: red, green
// and blue, 64 bits each.
constexpr uint64_t kModelIspSums = modelflag::kIsp | modelflag::kRaw12Pack | modelflag::kRaw10Pack;
constexpr uint32_t kIspSumsBytes = 3 * 8;

enum class MeterClass { kRaw, kYuv, kGmcy, kOther };

// The raw class is tested by numeric ranges, so it depends on the order of the format constants; a
// new format placed inside a range would be metered as raw.
MeterClass ClassOf(uint8_t format) {
  if (format <= kRaw16 || (format >= kRaw12Pack && format <= kRaw10Pack)) return MeterClass::kRaw;
  if (format == kYuv411 || format == kVuyy || format == kYuv444 || format == kUyvy) return MeterClass::kYuv;
  if (format == kGmcy8 || format == kGmcy12) return MeterClass::kGmcy;
  return MeterClass::kOther;
}

// The AE rectangle in the frame's coordinates, or false when it leaves the ROI.
bool FrameRect(Rect& rc, int32_t& w, int32_t& h, const int32_t* roi) {
  if (!roi) return true;
  // The rectangle must lie wholly inside the ROI, though edges may coincide. It is refused here,
  // not clipped as the meters do.
  if (rc.left < roi[0] || roi[2] < rc.right || rc.top < roi[1] || roi[3] < rc.bottom) {
    LOG_DEBUG("%s: bad roi, ae = [%d, %d, %d, %d], roi = [%d, %d, %d, %d]", "AutoExposure", rc.left, rc.top, rc.right,
              rc.bottom, roi[0], roi[1], roi[2], roi[3]);
    return false;
  }
  // Example: ROI {100, 50, 740, 530} turns {200, 100, 300, 200} into {100, 50, 200, 150} in a 640
  // x 480 frame.
  rc = {rc.left - roi[0], rc.top - roi[1], rc.right - roi[0], rc.bottom - roi[1]};
  w = roi[2] - roi[0], h = roi[3] - roi[1];
  return true;
}

template <typename T>
int32_t PeakMeter(Pipeline<T>* p, int32_t w, int32_t h, const Rect& rc, const void* data) {
  const uint32_t percent = p->settings.AePercent;
  if constexpr (sizeof(T) == 1) {
    // The counters belong to the pipeline, so their memory is reused on later frames.
    p->aeHistogram.resize(256);
    return PeakAverageIntensityByte(percent, w, h, rc, static_cast<const uint8_t*>(data), p->aeHistogram.data());
  } else {
    // Large enough for 16 bits, whatever bitDepth says, since the meter limits the depth to 16.
    p->aeHistogram.resize(65536);
    return PeakAverageIntensityUshort(percent, w, h, rc, static_cast<const uint16_t*>(data), p->aeHistogram.data(),
                                      p->bitDepth);
  }
}

// The camera's sums are read only where its frame has room for them ahead
// of its trailer's own fields; otherwise the pixels are metered, as for a
// camera without them. Packed samples cannot be metered before they are
// unpacked.
template <typename T>
int32_t MeanMeter(Pipeline<T>* p, int32_t w, int32_t h, const Rect& rc, const void* data, uint32_t sumsBytes) {
  const uint8_t format = p->pixelFormat;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // The camera's sums take precedence over the pixels, whichever class the format has.
  if (p->model && (p->model->flags & kModelIspSums) && sumsBytes >= kIspSumsBytes)
    return GetAverageIntensityIsp(w, h, rc, p->model->ispBits, bytes, format, sizeof(T) == 2);
  switch (ClassOf(format)) {
    case MeterClass::kRaw:
      if (format == kRaw12Pack || format == kRaw10Pack) return -1;
      if constexpr (sizeof(T) == 1)
        return AvgIntensityByte(w, h, rc, bytes);
      else
        return AvgIntensityUshort(w, h, rc, static_cast<const uint16_t*>(data), p->bitDepth);
    case MeterClass::kYuv:
      return AvgIntensityYuv(w, h, rc, bytes, p->lumaExpand, format);
    case MeterClass::kGmcy:
      return AvgIntensityGmcy(w, h, rc, bytes);
    default:
      return -1;
  }
}

}  // namespace

template <typename T>
int32_t MeasureBrightness(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info,
                          uint32_t sumsBytes) {
  const PipelineSettings& s = p->settings;
  // A camera that meters by itself needs neither rectangle nor ROI. The limit to INT32_MAX keeps a
  // large unsigned reading from turning negative, which would be taken for a failed measurement.
  if (p->cameraMeters)
    return int32_t(
        std::min<uint32_t>(s.AePercent != 0 && s.AePercent != 100 ? info.hwBrightness2 : info.hwBrightness, INT32_MAX));
  Rect rc = p->aeRect;
  int32_t w = p->width, h = p->height;
  if (!FrameRect(rc, w, h, roi)) return -1;
  // Percentages of 0 and 100 both mean the plain average. Formats outside the raw class are
  // averaged whatever the percentage.
  if (s.AePercent >= 1 && s.AePercent <= 99 && ClassOf(p->pixelFormat) == MeterClass::kRaw)
    return PeakMeter(p, w, h, rc, data);
  return MeanMeter(p, w, h, rc, data, sumsBytes);
}

template <typename T>
unsigned AutoExposure(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info, uint32_t sumsBytes) {
  const int32_t brightness = MeasureBrightness(p, data, roi, info, sumsBytes);
  // An unmeasurable frame leaves the settings, the state and the stable flag as they were.
  if (brightness < 0) return 0;
  std::lock_guard<std::mutex> lock(p->aeMutex);
  AeContext c = MakeAeContext(p);
  const int rc = AutoExposureStep(c, brightness, info);
  PipelineSettings& s = p->settings;
  if (rc == 1) {
    // Gives the control hysteresis. With AeThreshold 5 and AeThldTrigger 15, the brightness must
    // come within 5 of the target to settle, and afterwards only a distance of 15 or more starts
    // new steps.
    if (s.AutoExposureEnable == 1 && p->aeThreshold != s.AeThldTrigger) {
      LOG_DEBUG("%s: conv, old = %d, new = %d", "AutoExposure", int(p->aeThreshold), int(s.AeThldTrigger));
      p->aeThreshold = s.AeThldTrigger;
    }
    // Result -2 changes nothing here, because a frame that does not show the last setting cannot
    // tell whether it is stable.
    p->aeStable = 1;
  } else if (rc != -2) {
    p->aeStable = 0;
  }
  // Once mode keeps running while the step is moving or waiting. Stable or given up, it switches
  // exposure control off and reports one event.
  if (s.AutoExposureEnable == 2) {
    if (rc == 0 || rc == -2) return 0;
    s.AutoExposureEnable = 0;
    return rc == 1 ? evt::kAeStable : evt::kAeGaveUp;
  }
  return rc == 1 ? evt::kAeStable : 0;
}

template <typename T>
void PL_AutoExposure(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info, uint32_t sumsBytes) {
  if (!p || p->settings.AutoExposureEnable == 0) return;
  if (p->corrections->Calibrating()) return;
  const uint32_t before = p->aeState;
  const unsigned code = AutoExposure(p, data, roi, info, sumsBytes);
  bool changed = false;
  uint16_t gain = 0;
  {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    const uint32_t time = p->settings.ExposureTime;
    gain = p->settings.ExposureAGain;
    changed = time != p->lastTime || gain != p->lastGain;
    if (!changed) {
      LOG_DEBUG("%s: idle, %u, %hu", "PL_AutoExposure", time, gain);
      const uint32_t interval = p->model ? p->model->aeStepInterval : 0;
      // The state fell back to 0 without a new setting, so there is nothing to wait for. With an
      // interval of 4 the counter becomes 3, and the next mismatching frame makes it 4 and is
      // accepted.
      if (p->aeState == 0 && before != 0) p->aeCounter = interval ? interval - 1 : 0;
    } else {
      LOG_DEBUG("%s: call, new = %u, %hu, old = %u, %hu", "PL_AutoExposure", time, gain, p->lastTime, p->lastGain);
      // Counting restarts with each new setting, which gives the camera a full interval to show
      // it.
      p->lastTime = time, p->lastGain = gain, p->aeCounter = 0;
    }
  }
  // The camera is called after the lock is released.
  if (changed && p->callbacks.ExpoGainProc) p->callbacks.ExpoGainProc(gain);
  if (code != 0 && p->callbacks.EventProc) p->callbacks.EventProc(code);
}

template <typename T>
int32_t PL_SetOverPolicy(Pipeline<T>* p, uint32_t policy) {
  if (policy == p->aeOverPolicy) return 1;
  LOG_DEBUG("%s: %u", "PL_SetOverPolicy", policy);
  p->aeOverPolicy = policy;
  return 0;
}

// The templates are defined here and not in the header, so each sample type has to be instantiated
// explicitly. A new public template or sample type needs an entry here, or its callers will not
// link.
#define VANTREL_AUTO_EXPOSURE(T)                                                                                \
  template void PL_AutoExposure<T>(Pipeline<T>*, const void*, const int32_t*, const FrameInfo&, uint32_t);      \
  template unsigned AutoExposure<T>(Pipeline<T>*, const void*, const int32_t*, const FrameInfo&, uint32_t);     \
  template int32_t MeasureBrightness<T>(Pipeline<T>*, const void*, const int32_t*, const FrameInfo&, uint32_t); \
  template int32_t PL_SetOverPolicy<T>(Pipeline<T>*, uint32_t);
VANTREL_AUTO_EXPOSURE(uint8_t)
VANTREL_AUTO_EXPOSURE(uint16_t)
#undef VANTREL_AUTO_EXPOSURE

}  // namespace vantrel::pl
