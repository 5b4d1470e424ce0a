/*
 * Holds the camera state that does not depend on the kind of device: one RGB frame buffer with its
 * header, the stored settings, the exposure slider's scale and the dark-field correction, plus
 * status texts. allocFrame has to run before startDarkFieldCapture, which takes its frame size
 * from the header allocFrame fills. setExpTimeRange has to run before the slider conversions,
 * which work from the limits it keeps. Settings are read into the caller's record but written from
 * m_current.
 */
#include "camera/camera.h"

#include <QStringList>
#include <QTime>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/lang.h"
#include "common/sdk_table.h"
#include "imagepro/dark_field.h"
#include "imagepro/frame_rgb.h"

namespace {

// Keys read back at open, in this order; writing adds "ToneMapping", which is
// never read back.
constexpr int kStoredOrder[] = {kParamAutoExpo,   kParamAutoExpoTarget, kParamExpoTime,      kParamExpoGain,
                                kParamExpoComp,   kParamAutoWb,         kParamWbTemp,        kParamWbTint,
                                kParamWbRed,      kParamWbGreen,        kParamWbBlue,        kParamHue,
                                kParamSaturation, kParamBrightness,     kParamContrast,      kParamGamma,
                                kParamMonochrome, kParamHFlip,          kParamVFlip,         kParamPowerFreq,
                                kParamBinSkip,    kParamFrameSpeed,     kParamBitDepth,      kParamPreviewRes,
                                kParamSnapRes,    kParamDenoise,        kParamSharpness,     kParamTecSwitch,
                                kParamTecTarget,  kParamFanSpeed,       kParamHeat,          kParamAntiShutter,
                                kParamDebayer,    kParamTriggerExpo,    kParamTriggerSource, kParamTriggerNumber,
                                kParamConvGain};

// Narrowing to int comes after clamping, so a 64-bit intermediate cannot wrap. The lower limit is
// tested last and wins if the two are crossed.
int clampInt(int64_t v, int64_t lo, int64_t hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return int(v);
}

bool isResolutionIndex(int index) { return index == kParamPreviewRes || index == kParamSnapRes; }

}  // namespace

OxCamera::OxCamera() : m_clock(std::make_unique<OxTimerClock>()) {
  qRegisterMetaType<eEvent>("eEvent");
  qRegisterMetaType<eTriggerType>("eTriggerType");
  qRegisterMetaType<eAuxRectType>("eAuxRectType");
}

OxCamera::~OxCamera() {
  dropProcessors();
  freeFrame();
  dropDarkField();
}

namespace {
// The end of a run (a dark frame handed over) is reported as total 0.
void darkFieldProgress(OxCamera* camera, uint32_t a, uint32_t b, const uint8_t* dark) {
  if (dark)
    emit camera->dfcCaptureCallback(0, 0);
  else
    emit camera->dfcCaptureCallback(int(a), int(b));
}
}  // namespace

bool OxCamera::startDarkFieldCapture(int frames) {
  // freeFrame leaves the old size in the header, so the buffer pointer is tested as well as the
  // dimensions.
  if (!m_frame || m_header.width <= 0 || m_header.height <= 0) return false;
  if (!m_dfc) m_dfc = new OxDfc;
  return m_dfc->start(m_header.width, m_header.height, frames, &darkFieldProgress, this);
}

bool OxCamera::hasDarkFrame() const { return m_dfc && m_dfc->hasDarkFrame(); }

void OxCamera::setDarkFieldEnabled(bool on) {
  // Without a dark-field object the choice is dropped, not remembered for a later one.
  if (m_dfc) m_dfc->enabled = on;
}

void OxCamera::applyDarkField(uchar* frame) {
  if (m_dfc && m_dfc->accumulate(frame)) m_dfc->correct(frame);
}

void OxCamera::dropDarkField() {
  delete m_dfc;
  m_dfc = nullptr;
}

QStringList OxCamera::resolutionTexts(const QList<QSize>& sizes) {
  QStringList texts;
  for (int i = 0; i < sizes.size(); ++i) {
    const QString text = QString("%1 x %2").arg(sizes[i].width()).arg(sizes[i].height());
    if (sizes.count(sizes[i]) < 2) {
      texts << text;
      continue;
    }
    // Counts equal sizes up to and including this entry. For 1920x1080, 640x480, 1920x1080 the
    // third entry counts 2 and reads "1920 x 1080 (2)".
    const int nth = int(std::count(sizes.begin(), sizes.begin() + i + 1, sizes[i]));
    texts << QString("%1 (%2)").arg(text).arg(nth);
  }
  return texts;
}

QString OxCamera::getFpsInfo() const {
  // m_displayFps starts at 25, so 0.0 is shown until a frame has been counted.
  const double rate = m_frameCount ? m_displayFps : 0.0;
  return QString::asprintf("%s: %.1f, %s: %u", qUtf8Printable(langText("ids_framerate")), rate,
                           qUtf8Printable(langText("ids_frame")), m_frameCount);
}

void OxCamera::setExpTimeRange(int minimum, int maximum, int* sliderMinimum, int* sliderMaximum) {
  m_expMin = minimum;
  m_expMax = maximum;
  m_sliderMax = int(maximum / 1000);
  // The inverse of the cube in sliderToExpTime, applied to the minimum; multiplying as double
  // keeps the product from overflowing int. With 100 to 1000000 us, the slider's maximum is 1000
  // and its minimum 46.4 + 1, cut to 47.
  m_sliderMin = int(std::cbrt(double(minimum) * maximum * maximum) / 1000 + 1);
  if (sliderMinimum) *sliderMinimum = m_sliderMin;
  if (sliderMaximum) *sliderMaximum = m_sliderMax;
}

int OxCamera::expTimeToSlider(int microseconds) const {
  // A maximum below 1000 us gives m_sliderMax 0, which the next line would divide by.
  if (m_sliderMax <= 0) return m_sliderMin;
  // With m_sliderMax 1000, 125000 us is 0.125 of the range, whose cube root 0.5 puts the slider at
  // 500; short times thus get a larger share of the travel.
  const int s = int(std::cbrt(microseconds / (m_sliderMax * 1000.0)) * m_sliderMax);
  // The 1 added to the slider's minimum can lift it above the maximum: 5400 to 5500 us gives 6 and
  // 5. The larger of the two then serves as upper limit.
  return clampInt(s, m_sliderMin, std::max(m_sliderMin, m_sliderMax));
}

int OxCamera::sliderToExpTime(int position) const {
  // Both ends return the exact limits, because the cube would miss them: with 100 to 1000000 us,
  // position 47 works out to 103 us.
  if (position == m_sliderMin) return m_expMin;
  if (position == m_sliderMax || m_sliderMax <= 0) return m_expMax;
  const double x = double(position) / m_sliderMax;
  const int64_t t = int64_t(x * x * x * m_sliderMax * 1000.0);
  return clampInt(t, m_expMin, std::max(m_expMin, m_expMax));
}

void OxCamera::readStoredParams(const QString& group, ParamsCfg& cfg) {
  for (int index : kStoredOrder) {
    ParamEntry& e = cfg[index];
    // An entry whose range is 0..0 has no range the camera could report
    // (demosaic method, conversion gain, an exposure without limits):
    // clamping would turn every stored choice into 0, so it is taken as
    // stored and the library, which checks its own limits, judges it.
    const int stored = e.minimum == 0 && e.maximum == 0
                           ? readCameraSettingClamped(group, paramSettingsKey(index), int(e.value), INT_MIN, INT_MAX)
                           : readCameraSettingInRange(group, paramSettingsKey(index), e);
    // A resolution index's maximum is the count of resolutions, which is no
    // valid index itself: such a stored value keeps the library's current one.
    if (isResolutionIndex(index) && e.maximum > 0 && stored >= e.maximum) continue;
    // With three resolutions the maximum is 3: a stored 2 reaches this line, a stored 3 does not.
    e.value = stored;
  }
  // The tone mapping is stored at every close, so it comes back at the next
  // open; otherwise the library's default would overwrite the user's choice.
  ParamEntry& tone = cfg[kParamToneMapping];
  if (tone.enabled)
    tone.value = readCameraSettingClamped(group, paramSettingsKey(kParamToneMapping), tone.value, INT_MIN, INT_MAX);
}

void OxCamera::writeStoredParams(const QString& group) const {
  for (int index : kStoredOrder) writeCameraSetting(group, paramSettingsKey(index), int(m_current[index].value));
  writeCameraSetting(group, paramSettingsKey(kParamToneMapping), int(m_current[kParamToneMapping].value));
}

void OxCamera::deliverCapture(const uchar* buffer, int width, int height) {
  if (!m_capturePending) return;
  // Cleared before the signal, so a capture requested by a receiver during the emission stays
  // pending for a later frame.
  m_capturePending = false;
  emit imageCaptured(rgbFrameToImage(buffer, width, height));
}

void OxCamera::allocFrame(int width, int height) {
  freeFrame();
  m_header.width = width;
  m_header.height = height;
  // Rows are padded to 4 bytes: a width of 101 takes 303 bytes, padded to 304, so 10 rows need
  // 3040.
  m_header.imageSize = uint32_t(rgb24RowBytes(width)) * uint32_t(height);
  // calloc may return null for size 0, and startDarkFieldCapture takes a null m_frame to mean no
  // frame, hence at least one byte.
  m_frame = static_cast<uchar*>(std::calloc(m_header.imageSize ? m_header.imageSize : 1, 1));
}

void OxCamera::freeFrame() {
  std::free(m_frame);
  m_frame = nullptr;
}

QSize OxCamera::getMaxResolution() const {
  QSize best;
  // Only widths are compared, so among equal widths the first in the list wins whatever its
  // height; an empty list returns an invalid size.
  for (const QSize& s : m_resolutions)
    if (best.isEmpty() || s.width() > best.width()) best = s;
  return best;
}

QString OxCamera::getRecordText() const {
  if (!m_recording || m_recordStartMs < 0) return QString();
  int ms = QTime::currentTime().msecsSinceStartOfDay() - m_recordStartMs;
  // A start at 86390000 ms and a present time of 5000 ms give -86385000, which the added day turns
  // into 15000, shown as 00:00:15.
  if (ms < 0) ms += 24 * 3600 * 1000;  // the recording ran over midnight
  const int s = ms / 1000;
  return QString::asprintf("%s: %.2d:%.2d:%.2d", qUtf8Printable(langText("ids_record")), s / 3600, (s / 60) % 60,
                           s % 60);
}

QString OxCamera::getTempText(bool label) {
  const float t = getTemperature();
  if (t == kNoTemperature) return QString();
  const QString prefix = label ? langText("ids_stemp") + ": " : QString();
  return QString("%1%2%3").arg(prefix).arg(double(t), 0, 'f', 1).arg(langText("ids_ucelsius"));
}
