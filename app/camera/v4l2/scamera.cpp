/*
 * Runs a Linux V4L2 camera: it opens the device, finds out which settings it offers, applies the
 * stored ones, and turns its frames into the recording and the live view. The record m_current
 * ties this together: loadParamsCfg fills it, the setters and the half-second monitor change it,
 * frame handling reads the software flips from it, and closing stores it. Its enabled flags decide
 * which settings reach the device. Opening depends on its order, since the parameters choose the
 * resolution, that gives the frame size, and the regions are scaled by it. Device signals arrive
 * queued, so slots check that the device still exists.
 */
#include "camera/v4l2/scamera.h"

#include <linux/videodev2.h>

#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstring>

#include "common/lang.h"
#include "imagepro/frame_rgb.h"

namespace {
using Xu = OXSCMOSXUV4L2;
constexpr int kMonitorMs = 500;

// Replaces the whole entry. One that is never set keeps the zeros of a fresh ParamsCfg and so
// counts as not enabled.
void setEntry(ParamEntry& e, int64_t value, int64_t minimum, int64_t maximum, bool enabled) {
  e = ParamEntry{value, minimum, maximum, uint8_t(enabled)};
}

// Mirrors each row in place by swapping pixels from both ends inwards. Whole three-byte pixels
// move, so the colour order survives, and an odd width leaves its middle pixel alone: of 5, 0
// swaps with 4 and 1 with 3.
void mirrorRows(uchar* data, int width, int height) {
  // Rows are stepped by their stored length, which can exceed three bytes a pixel because of
  // padding.
  const int stride = rgb24RowBytes(width);
  for (int y = 0; y < height; ++y) {
    uchar* row = data + size_t(y) * size_t(stride);
    for (int a = 0, b = width - 1; a < b; ++a, --b)
      for (int k = 0; k < 3; ++k) std::swap(row[3 * a + k], row[3 * b + k]);
  }
}

// Picture controls in the order the camera reads and applies them.
struct PictureRow {
  int entry;
  OXSCMOSV4L2::Picture picture;
};
constexpr PictureRow kPictureRows[] = {{kParamHue, OXSCMOSV4L2::Picture::Hue},
                                       {kParamSaturation, OXSCMOSV4L2::Picture::Saturation},
                                       {kParamBrightness, OXSCMOSV4L2::Picture::Brightness},
                                       {kParamContrast, OXSCMOSV4L2::Picture::Contrast},
                                       {kParamGamma, OXSCMOSV4L2::Picture::Gamma}};

// A region edge's setting name and its default, in thousandths of the frame's width or height.
struct RegionKey {
  const char* key;
  int def;
};
// The order is a contract with saveParamsCfg and loadAuxRects, which address the edges by number:
// 0 to 3 are white balance, 4 to 7 exposure, each as left, top, right, bottom.
constexpr RegionKey kRegionKeys[8] = {{"WBRectLeftP", 400},   {"WBRectTopP", 400},    {"WBRectRightP", 600},
                                      {"WBRectBottomP", 600}, {"ExpRectLeftP", 400},  {"ExpRectTopP", 400},
                                      {"ExpRectRightP", 600}, {"ExpRectBottomP", 600}};
}  // namespace

// Both regions start as null rectangles, from 0 to -1; loadAuxRects gives them their first real
// place. The device itself is not touched until open.
OxSCamera::OxSCamera(OXSCMOSCAMERA* manager, const ScmosDeviceEntry& entry)
    : m_manager(manager),
      m_entry(entry),
      m_aeRect(QPoint(0, 0), QPoint(-1, -1)),
      m_wbRect(QPoint(0, 0), QPoint(-1, -1)) {}

OxSCamera::~OxSCamera() { close(); }

QString OxSCamera::getTitle() const { return langText("ids_video") + "[" + m_entry.name + "]"; }

// Returns 0 on success and 1 on failure. Any device already open is closed first, which also
// stores its settings, so calling this again is a clean restart.
int OxSCamera::open() {
  close();
  m_device = m_manager ? m_manager->openDevice(m_entry.path) : nullptr;
  if (!m_device) return 1;
  // Connected before the capture thread starts: a frame left in the device's
  // slot unannounced would hold back every later one.
  connect(m_device, &OxSCMOS::imageCome, this, &OxSCamera::onImageCome, Qt::QueuedConnection);
  connect(m_device, &OxSCMOS::removed, this, &OxSCamera::onRemoved, Qt::QueuedConnection);
  // A device that does not start is let go at once: closing it later would
  // store a parameter record that was never read.
  if (!m_device->open()) {
    delete m_device;
    m_device = nullptr;
    return 1;
  }
  // Called for its effect on m_defaults and m_current; the copy it returns belongs to the caller
  // and is not needed here.
  delete loadParamsCfg();
  m_resolutions = m_device->getResolutions();
  // Applying the record selects the resolution, so the size is asked for only afterwards. The
  // regions come after the frame is allocated because they are scaled by the header's size.
  applyToDevice(m_current);
  const QSize size = m_device->getSize();
  allocFrame(size.width(), size.height());
  loadAuxRects();
  // The timer has no parent, so close has to delete it.
  m_monitor = new QTimer;
  m_monitor->setInterval(kMonitorMs);
  connect(m_monitor, &QTimer::timeout, this, &OxSCamera::onMonitor);
  m_monitor->start();
  m_frameClock.start();
  return 0;
}

// Does nothing without a device, so the destructor and open can both call it freely. The settings
// are saved while the device still exists, because saveParamsCfg returns at once without one.
void OxSCamera::close() {
  if (!m_device) return;
  if (m_recording) stopRecord();
  saveParamsCfg();
  delete m_device;  // stops and joins its capture thread first
  m_device = nullptr;
  // The buffer goes only after the device and its capture thread are gone.
  freeFrame();
  delete m_monitor;
  m_monitor = nullptr;
  m_frameCount = 0;
}

void OxSCamera::onRemoved() {
  if (m_device) reportRemoved();
}

void OxSCamera::loadResolutions() {
  if (m_device) m_resolutions = m_device->getResolutions();
}

// Builds the record in layers: general defaults, then what the kind of device adds or removes,
// then the picture ranges, then the stored values. Returns a copy the caller must delete, or null
// without a device.
pCameraParam OxSCamera::loadParamsCfg() {
  if (!m_device) return nullptr;
  OXSCMOSV4L2& d = *m_device;
  ParamsCfg p{};
  setEntry(p[kParamPreviewRes], 0, 0, d.getResolutions().size(), true);
  setEntry(p[kParamSnapRes], 0, 0, d.getResolutions().size(), false);
  setEntry(p[kParamAutoExpo], 1, 0, 1, d.hasAutoExposure());
  setEntry(p[kParamAutoExpoTarget], 0, 0, INT_MAX, true);
  setEntry(p[kParamExpoComp], 0, 0, INT_MAX, d.hasBacklightComp());
  setEntry(p[kParamExpoTimeTyped], 0, 0, 0, d.typeCode() > 5);
  int lo = 0, hi = 0, def = 0;
  d.getExpTimeRange(&lo, &hi, &def);
  setEntry(p[kParamExpoTime], def, lo, hi, true);
  if (d.hasGain()) {
    d.getGainRange(&lo, &hi, &def);
    setEntry(p[kParamExpoGain], def, lo, hi, true);
  }
  // A first answer only; devices with a model and those of types 4 to 6 replace it below with a
  // range of 0 to 2, the form setAutoWhiteBalance takes.
  setEntry(p[kParamAutoWb], 0, 0, 1, d.isAutoWB());
  if (d.hasWBTemp()) {
    d.getWBTempRange(&lo, &hi, &def);
    setEntry(p[kParamWbTemp], def, lo, hi, true);
  }
  p[kParamPowerFreq].value = d.getPowerFrequency();
  setEntry(p[kParamHFlip], 0, 0, 1, true);
  setEntry(p[kParamVFlip], 0, 0, 1, false);
  setEntry(p[kParamMonochrome], 0, 0, 1, false);
  // Hue, saturation, contrast and gamma are offered unless the device says
  // otherwise below; brightness only by type-6 firmware.
  for (int entry : {kParamHue, kParamSaturation, kParamContrast, kParamGamma}) setEntry(p[entry], 0, 0, INT_MAX, true);
  setEntry(p[kParamBrightness], 0, 0, 1, false);
  // A device that does not answer for an axis gets that flip in software, in onImageCome. Axis 0
  // is horizontal and 1 vertical.
  m_softVFlip = !d.isFlipped(1);
  m_softHFlip = !d.isFlipped(0);
  if (d.hasModel()) {
    setEntry(p[kParamAutoWb], 1, 0, 2, true);
    const int items[3] = {Xu::kItemWbRed, Xu::kItemWbGreen, Xu::kItemWbBlue};
    // Relies on the red, green and blue entries having consecutive indexes, as do the other loops
    // over kParamWbRed + i.
    for (int i = 0; i < 3; ++i) {
      d.getColourGainRange(items[i], &lo, &hi, &def);
      setEntry(p[kParamWbRed + i], def, lo, hi, true);
    }
    d.getExpTargetRange(&lo, &hi, &def);
    setEntry(p[kParamAutoExpoTarget], def, lo, hi, true);
    d.getGainRange(&lo, &hi, &def);
    setEntry(p[kParamExpoGain], def, lo, hi, true);
  } else if (d.typeCode() >= 4 && d.typeCode() <= 6) {
    // The register-window devices: sharpness, denoise and the colour gains
    // live in the firmware's registers.
    const bool type6 = d.typeCode() == 6;
    d.getSharpnessRange(&lo, &hi, &def);
    setEntry(p[kParamSharpness], def, lo, hi, true);
    d.getDenoiseRange(&lo, &hi, &def);
    setEntry(p[kParamDenoise], def, lo, hi, true);
    setEntry(p[kParamAutoWb], 1, 0, 2, true);
    const int items[3] = {Xu::kItemWbRed, Xu::kItemWbGreen, Xu::kItemWbBlue};
    for (int i = 0; i < 3; ++i) {
      // Cleared for each colour, so a query that writes nothing gives an empty range instead of
      // the previous colour's.
      lo = hi = def = 0;
      d.getColourGainRange(items[i], &lo, &hi, &def);
      // Index 1 is green, offered only by type 6; red and blue are offered by all three types.
      setEntry(p[kParamWbRed + i], def, lo, hi, i != 1 || type6);
    }
    d.getExpTargetRange(&lo, &hi, &def);
    setEntry(p[kParamAutoExpoTarget], def, lo, hi, true);
    d.getExpTimeRange(&lo, &hi, &def);
    setEntry(p[kParamExpoTime], def, lo, hi, true);
    d.getGainRange(&lo, &hi, &def);
    setEntry(p[kParamExpoGain], def, lo, hi, true);
    // These flags must be settled before the loop below, which asks the device for a range only
    // where an entry is enabled.
    p[kParamHue].enabled = false;
    p[kParamBrightness].enabled = type6;
  }
  // Picture controls: each enabled one takes the device's range.
  for (const auto& row : kPictureRows) {
    if (!p[row.entry].enabled) continue;
    lo = hi = def = 0;
    d.getPictureRange(row.picture, &lo, &hi, &def);
    setEntry(p[row.entry], def, lo, hi, true);
  }
  // The defaults are copied before the stored values are read in, so the reset buttons return to
  // the device's own defaults and not to the last saved settings.
  m_defaults = p;
  readStoredParams(m_entry.name, p);
  m_current = p;
  return new ParamsCfg(p);
}

// Stores the regions as thousandths of the frame, so they fit any resolution: on a 1920 wide frame
// a left edge of 768 is stored as 400.
void OxSCamera::saveParamsCfg() {
  if (!m_device || m_entry.name.isEmpty()) return;
  // At least 1, so that a header without a size cannot cause a division by zero.
  const int w = qMax(1, m_header.width), h = qMax(1, m_header.height);
  const int values[8] = {m_wbRect.left() * 1000 / w,   m_wbRect.top() * 1000 / h,   m_wbRect.right() * 1000 / w,
                         m_wbRect.bottom() * 1000 / h, m_aeRect.left() * 1000 / w,  m_aeRect.top() * 1000 / h,
                         m_aeRect.right() * 1000 / w,  m_aeRect.bottom() * 1000 / h};
  for (int i = 0; i < 8; ++i) writeCameraSetting(m_entry.name, kRegionKeys[i].key, values[i]);
  writeStoredParams(m_entry.name);
}

// Takes ownership of the record and deletes it even when there is no device to apply it to.
void OxSCamera::applyParams(ParamsCfg* cfg) {
  if (cfg && m_device) applyToDevice(*cfg);
  delete cfg;
}

// Sends the enabled settings to the device, resolution first. The caller must have checked
// m_device, which is dereferenced at once.
void OxSCamera::applyToDevice(const ParamsCfg& p) {
  OXSCMOSV4L2& d = *m_device;
  d.setResolution(int(p[kParamPreviewRes].value));
  if (p[kParamAutoExpo].enabled) d.setAutoExposure(p[kParamAutoExpo].value != 0);
  if (p[kParamAutoExpoTarget].enabled) d.setExpTarget(int(p[kParamAutoExpoTarget].value));
  if (p[kParamExpoTime].enabled) d.setExpTime(int(p[kParamExpoTime].value));
  if (p[kParamExpoGain].enabled) d.setGain(int(p[kParamExpoGain].value));
  if (p[kParamAutoWb].enabled) d.setAutoWB(int(p[kParamAutoWb].value));
  // Gains and temperature are sent only under manual white balance; in the automatic modes the
  // device finds them itself and onMonitor reads them back.
  if (p[kParamAutoWb].value == 0) {
    for (int i = 0; i < 3; ++i)
      if (p[kParamWbRed + i].enabled) d.setColourGain(Xu::kItemWbRed + i, int(p[kParamWbRed + i].value));
    if (p[kParamWbTemp].enabled) d.setWBTemp(int(p[kParamWbTemp].value));
  }
  for (const auto& row : kPictureRows)
    if (p[row.entry].enabled) d.setPicture(row.picture, int(p[row.entry].value));
  if (p[kParamMonochrome].enabled) d.setMonochrome(p[kParamMonochrome].value != 0);
  // Only flips the device can do are sent. The others need no call, as onImageCome looks at the
  // record for each frame.
  if (d.isFlipped(0)) d.setFlip(0, p[kParamHFlip].value != 0);
  if (d.isFlipped(1)) d.setFlip(1, p[kParamVFlip].value != 0);
  if (p[kParamSharpness].enabled) d.setSharpness(int(p[kParamSharpness].value));
  if (p[kParamDenoise].enabled) d.setDenoise(int(p[kParamDenoise].value));
}

// Frames arrive bottom-up, blue first; recording takes them so, the live view
// top-down RGB.
void OxSCamera::onImageCome() {
  int width = 0, height = 0;
  // A call queued before close can still arrive after it, hence the test for the device. The
  // buffer's size goes along as the limit for the copy.
  if (!m_device || !m_device->takeFrame(m_frame, m_header.imageSize, &width, &height)) return;
  // After a change of resolution a frame of the old size may still come in; it does not fit the
  // header and is dropped.
  if (width != m_header.width || height != m_header.height) return;
  // Flipped before recording, so the video and the live view show the same picture.
  if (m_softVFlip && m_current[kParamVFlip].value) flipVerticalRgb24(m_frame, width, height);
  if (m_softHFlip && m_current[kParamHFlip].value) mirrorRows(m_frame, width, height);
  // Has to come before the next line, which converts the same buffer in place to the order the
  // live view needs.
  if (m_recording) writeVideoFrame(m_frame);
  pulledToTopDownRgb(m_frame, width, height);
  showLiveFrame(m_frame, width, height);
}

// While exposure or white balance is automatic, copies the values the device has chosen into the
// record and announces those that changed. In manual mode the record is already the source, so
// nothing is read.
void OxSCamera::onMonitor() {
  if (!m_device) return;
  if (m_current[kParamAutoExpo].value) {
    const struct {
      int entry;
      eEvent event;
      int (OXSCMOSV4L2::*read)();
    } rows[] = {{kParamExpoTime, kEvtAutoExpoTime, &OXSCMOSV4L2::getExpTime},
                {kParamExpoGain, kEvtAutoGain, &OXSCMOSV4L2::getGain}};
    for (const auto& row : rows) {
      if (!m_current[row.entry].enabled) continue;
      const int v = (m_device->*row.read)();
      // A steady camera thus sends no events, however often the timer fires.
      if (v == m_current[row.entry].value) continue;
      m_current[row.entry].value = v;
      emit sendEvent(row.event, v);
    }
  }
  if (!m_current[kParamAutoWb].value) return;
  if (m_current[kParamWbTemp].enabled) {
    const int v = m_device->getWBTemp();
    // The assignment inside the call updates the record before the event goes out, so a listener
    // already finds the new value there.
    if (v != m_current[kParamWbTemp].value) emit sendEvent(kEvtWbTemp, int(m_current[kParamWbTemp].value = v));
  }
  for (int i = 0; i < 3; ++i) {
    if (!m_current[kParamWbRed + i].enabled) continue;
    const int v = m_device->getColourGain(Xu::kItemWbRed + i);
    if (v != m_current[kParamWbRed + i].value)
      emit sendEvent(eEvent(kEvtWbRed + i), int(m_current[kParamWbRed + i].value = v));
  }
}

// The default buttons send the defaults as events; the panels the host sets
// from them bring the values to the device. White balance and colour set
// the device themselves.
void OxSCamera::resetExposure() {
  if (!m_device) return;
  const ParamsCfg& d = m_defaults;
  if (d[kParamAutoExpo].enabled) emit sendEvent(kEvtAutoExpo, int(d[kParamAutoExpo].value));
  // With automatic exposure off by default, time and gain are what to restore; with it on, the
  // device picks those and only the target matters.
  if (d[kParamAutoExpo].value == 0) {
    if (d[kParamExpoTime].enabled) emit sendEvent(kEvtAutoExpoTime, int(d[kParamExpoTime].value));
    if (d[kParamExpoGain].enabled) emit sendEvent(kEvtAutoGain, int(d[kParamExpoGain].value));
  } else if (d[kParamAutoExpoTarget].enabled) {
    emit sendEvent(kEvtExpoTarget, int(d[kParamAutoExpoTarget].value));
  }
  emit sendEvent(kEvtRepaintPanel, 1);
}

void OxSCamera::resetWhiteBalance() {
  if (!m_device) return;
  const ParamsCfg& d = m_defaults;
  for (int i = 2; i >= 0; --i) {
    if (!d[kParamWbRed + i].enabled) continue;
    // Set on the device here as well as announced, unlike in resetExposure, which relies on its
    // events alone.
    m_device->setColourGain(Xu::kItemWbRed + i, int(d[kParamWbRed + i].value));
    emit sendEvent(eEvent(kEvtWbRed + i), int(d[kParamWbRed + i].value));
  }
  if (d[kParamWbTemp].enabled) {
    emit sendEvent(kEvtWbTemp, int(d[kParamWbTemp].value));
    emit sendEvent(kEvtAutoWb, m_device->isAutoWB());
  }
  emit sendEvent(kEvtRepaintPanel, 2);
}

void OxSCamera::resetColour() {
  if (!m_device) return;
  const struct {
    int entry;
    OXSCMOSV4L2::Picture picture;
    eEvent event;
  } rows[] = {{kParamHue, OXSCMOSV4L2::Picture::Hue, kEvtHue},
              {kParamBrightness, OXSCMOSV4L2::Picture::Brightness, kEvtBrightness},
              {kParamSaturation, OXSCMOSV4L2::Picture::Saturation, kEvtSaturation},
              {kParamContrast, OXSCMOSV4L2::Picture::Contrast, kEvtContrast},
              {kParamGamma, OXSCMOSV4L2::Picture::Gamma, kEvtGamma}};
  for (const auto& row : rows) {
    if (!m_defaults[row.entry].enabled) continue;
    m_device->setPicture(row.picture, int(m_defaults[row.entry].value));
    emit sendEvent(row.event, int(m_defaults[row.entry].value));
  }
  emit sendEvent(kEvtRepaintPanel, 3);
}

// Sends events only; the device gets the values when the panels answer by calling setDenoise and
// setSharpness.
void OxSCamera::resetProcessing() {
  if (!m_device) return;
  if (m_current[kParamDenoise].enabled) emit sendEvent(kEvtDenoise, int(m_defaults[kParamDenoise].value));
  if (m_current[kParamSharpness].enabled) emit sendEvent(kEvtSharpness, int(m_defaults[kParamSharpness].value));
  emit sendEvent(kEvtRepaintPanel, 4);
}

// Manual white balance (mode 0) puts the kept gains back on the device.
void OxSCamera::setWhiteBalanceMode(int mode) {
  if (!m_device) return;
  // The mode changes first, so the device is already in manual mode when the kept gains arrive.
  m_device->setWBMode(mode);
  if (mode == 0)
    for (int i = 2; i >= 0; --i) m_device->setColourGain(Xu::kItemWbRed + i, int(m_current[kParamWbRed + i].value));
  emit sendEvent(kEvtWbMode, mode);
}

// Only notes the request and returns; the picture is not taken within this call. captureImage
// works the same way.
void OxSCamera::snap(bool on) {
  if (m_device) m_snapPending = on;
}

void OxSCamera::captureImage() {
  if (m_device) m_capturePending = true;
}

void OxSCamera::toggleRecording() {
  if (!m_device) return;
  // The header's size is also the one onImageCome demands of each frame, so the frames written
  // match the size given here.
  startRecord(m_header.width, m_header.height);
  emit sendEvent(kEvtRepaintPanel, 0);
}

void OxSCamera::setExposureTime(int v) {
  if (!m_device || !m_current[kParamExpoTime].enabled) return;
  m_current[kParamExpoTime].value = v;
  // Under automatic exposure the value is recorded and announced but not sent, so it does not
  // interfere with the device's control. The gain setter below follows the same rule.
  if (!m_current[kParamAutoExpo].value) m_device->setExpTime(v);
  emit sendEvent(kEvtExpoTime, v);
}

void OxSCamera::setExposureGain(int v) {
  if (!m_device || !m_current[kParamExpoGain].enabled) return;
  m_current[kParamExpoGain].value = v;
  if (!m_current[kParamAutoExpo].value) m_device->setGain(v);
  emit sendEvent(kEvtExpoGain, v);
}

// An enabled setting is kept, reaches the device and is echoed as its event.
void OxSCamera::putSetting(int entry, eEvent event, int v, void (OXSCMOSV4L2::*set)(int)) {
  if (!m_device || !m_current[entry].enabled) return;
  m_current[entry].value = v;
  (m_device->*set)(v);
  emit sendEvent(event, v);
}

void OxSCamera::setExposureTarget(int v) {
  putSetting(kParamAutoExpoTarget, kEvtExpoTarget, v, &OXSCMOSV4L2::setExpTarget);
}

void OxSCamera::setAutoExposure(bool on) {
  if (!m_device) return;
  m_device->setAutoExposure(on);
  m_current[kParamAutoExpo].value = on;
}

void OxSCamera::setAutoWhiteBalance(int mode) {
  // The device knows only on and off here, so modes 1 and 2 both switch it on, while the record
  // and the event carry the exact mode.
  const bool on = mode != 0;
  if (!m_device) return;
  m_device->setAutoWB(on);
  // The panel keeps the mode chosen, the region one included.
  m_current[kParamAutoWb].value = mode;
  emit auxRectChanged();
  emit sendEvent(kEvtAutoWb, mode);
}

void OxSCamera::whiteBalanceOnce() {
  if (!m_device) return;
  m_device->awbOnce();
  for (int i = 0; i < 3; ++i) emit sendEvent(eEvent(kEvtWbRed + i), int(m_defaults[kParamWbRed + i].value));
  emit sendEvent(kEvtRepaintPanel, 2);
}

void OxSCamera::setColourTemperature(int v) {
  if (!m_device || !m_defaults[kParamWbTemp].enabled) return;
  m_current[kParamWbTemp].value = v;
  m_device->setWBTemp(v);
  emit sendEvent(kEvtWbTemp, v);
}

// The record's entry and the device's item are numbered separately, so both are passed; the caller
// has to name the same colour in each.
void OxSCamera::putColourGain(int entry, int item, eEvent event, int v) {
  if (!m_device || !m_current[entry].enabled) return;
  m_current[entry].value = v;
  m_device->setColourGain(item, v);
  emit sendEvent(event, v);
}

void OxSCamera::setWhiteBalanceRed(int v) { putColourGain(kParamWbRed, Xu::kItemWbRed, kEvtWbRed, v); }
void OxSCamera::setWhiteBalanceGreen(int v) { putColourGain(kParamWbGreen, Xu::kItemWbGreen, kEvtWbGreen, v); }
void OxSCamera::setWhiteBalanceBlue(int v) { putColourGain(kParamWbBlue, Xu::kItemWbBlue, kEvtWbBlue, v); }

void OxSCamera::putPicture(int entry, OXSCMOSV4L2::Picture picture, eEvent event, int v) {
  if (!m_device || !m_current[entry].enabled) return;
  m_current[entry].value = v;
  m_device->setPicture(picture, v);
  emit sendEvent(event, v);
}

void OxSCamera::setHue(int v) { putPicture(kParamHue, OXSCMOSV4L2::Picture::Hue, kEvtHue, v); }
void OxSCamera::setSaturation(int v) {
  putPicture(kParamSaturation, OXSCMOSV4L2::Picture::Saturation, kEvtSaturation, v);
}
void OxSCamera::setGamma(int v) { putPicture(kParamGamma, OXSCMOSV4L2::Picture::Gamma, kEvtGamma, v); }
void OxSCamera::setContrast(int v) { putPicture(kParamContrast, OXSCMOSV4L2::Picture::Contrast, kEvtContrast, v); }
void OxSCamera::setBrightness(int v) {
  putPicture(kParamBrightness, OXSCMOSV4L2::Picture::Brightness, kEvtBrightness, v);
}

void OxSCamera::setSharpness(int v) { putSetting(kParamSharpness, kEvtSharpness, v, &OXSCMOSV4L2::setSharpness); }
void OxSCamera::setDenoise(int v) { putSetting(kParamDenoise, kEvtDenoise, v, &OXSCMOSV4L2::setDenoise); }

// A plain device's exposure moves in whole log2 steps of seconds; the others
// linearly over the device's own units; a model keeps the cube-root scale.
bool OxSCamera::log2Exposure() const { return m_device && !m_device->hasModel() && m_device->typeCode() == 3; }

// Gives the slider positions from 1 upwards. For 100 to 10000 microseconds on the linear scale
// that is 1 to 9901; on the log2 scale, steps from -10 to 0 would give 1 to 11.
void OxSCamera::setExpTimeRange(int minimum, int maximum, int* sliderMinimum, int* sliderMaximum) {
  if (!m_device || m_device->hasModel()) {
    OxCamera::setExpTimeRange(minimum, maximum, sliderMinimum, sliderMaximum);
    return;
  }
  // The two conversions below count from this minimum, so the range must be set before either is
  // used.
  m_linearMin = minimum;
  const bool log2 = log2Exposure();
  const int lo = log2 ? OXSCMOSV4L2::microsecondsToLog2Seconds(minimum) : minimum;
  const int hi = log2 ? OXSCMOSV4L2::microsecondsToLog2Seconds(maximum) : maximum;
  if (sliderMinimum) *sliderMinimum = 1;
  // Never below 1, so an empty or reversed range still leaves the slider one valid position.
  if (sliderMaximum) *sliderMaximum = std::max(1, hi - lo + 1);
}

int OxSCamera::expTimeToSlider(int microseconds) const {
  if (!m_device || m_device->hasModel()) return OxCamera::expTimeToSlider(microseconds);
  // With a minimum of 100, 350 microseconds is position 251, and sliderToExpTime turns 251 back
  // into 100 + 251 - 1 = 350.
  if (!log2Exposure()) return 1 + microseconds - m_linearMin;
  // The same count from 1, but in log2 steps above the minimum's own step; times that fall in one
  // step share a position.
  return 1 + OXSCMOSV4L2::microsecondsToLog2Seconds(microseconds) - OXSCMOSV4L2::microsecondsToLog2Seconds(m_linearMin);
}

int OxSCamera::sliderToExpTime(int position) const {
  if (!m_device || m_device->hasModel()) return OxCamera::sliderToExpTime(position);
  if (!log2Exposure()) return m_linearMin + position - 1;
  return OXSCMOSV4L2::log2SecondsToMicroseconds(OXSCMOSV4L2::microsecondsToLog2Seconds(m_linearMin) + position - 1);
}

void OxSCamera::setHFlip(bool on) {
  if (!m_device || !m_current[kParamHFlip].enabled) return;
  m_current[kParamHFlip].value = on;
  // A software flip needs no call, since the next frame is mirrored from the record. syncAERect
  // follows the record's change because it mirrors with the new flip.
  if (!m_softHFlip) m_device->setFlip(0, on);
  syncAERect();
}

void OxSCamera::setVFlip(bool on) {
  // Tests the device alone, because loadParamsCfg marks the vertical entry as not enabled; a check
  // of that flag like the one in setHFlip would block the flip.
  if (!m_device) return;
  m_current[kParamVFlip].value = on;
  if (!m_softVFlip) m_device->setFlip(1, on);
  syncAERect();
}

// The mains frequency is not a setting of these cameras: a click only
// re-reads the exposure the device now uses.
void OxSCamera::setPowerFrequency(int) {
  if (!m_device || !m_current[kParamExpoTime].enabled) return;
  m_current[kParamExpoTime].value = m_device->getExpTime();
  emit sendEvent(kEvtExpoTime, int(m_current[kParamExpoTime].value));
}

void OxSCamera::setPreviewResolution(int index) {
  // Choosing the resolution already in use is ignored, which spares a new buffer and a reload of
  // the regions.
  if (!m_device || index < 0 || index == m_current[kParamPreviewRes].value) return;
  m_current[kParamPreviewRes].value = index;
  m_current[kParamSnapRes].value = index;
  m_device->setResolution(index);
  const QSize size = m_device->getSize();
  // The buffer follows the size the device reports after the change, and the regions are then
  // rescaled to that frame.
  allocFrame(size.width(), size.height());
  m_frameCount = 0;
  loadAuxRects();
  emit sendEvent(kEvtParamsReloaded, 0);
  m_frameClock.start();
}

// Converts between view and device coordinates in either direction, since mirroring twice gives
// the start again. On a 1920 wide frame the edges 100 and 300 become 1620 and 1820, and these turn
// back into 100 and 300.
QRect OxSCamera::mirrored(const QRect& r) const {
  const int w = m_header.width, h = m_header.height;
  int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  if (m_current[kParamHFlip].value) l = w - r.right(), rt = w - r.left();
  if (m_current[kParamVFlip].value) t = h - r.bottom(), b = h - r.top();
  return QRect(QPoint(l, t), QPoint(rt, b));
}

// Keeps the region in view coordinates and sends the mirrored one to the device. Types other than
// white balance and exposure are ignored.
void OxSCamera::setRegion(QRect rect, eAuxRectType type) {
  if (!m_device) return;
  const QRect m = mirrored(rect);
  if (type == kAuxRectWhiteBalance) {
    m_wbRect = rect;
    // QRect's edges are inclusive, so the size needs the added one: 768 to 1152 is 385 pixels
    // wide.
    m_device->setWBRect(QRectF(m.left(), m.top(), m.right() - m.left() + 1, m.bottom() - m.top() + 1));
  } else if (type == kAuxRectExposure) {
    m_aeRect = rect;
    m_device->setAERect(m);
  }
}

void OxSCamera::refreshRegions(int panel) {
  if (panel == 1 || panel == 2) syncAERect();
}

void OxSCamera::syncAERect() {
  if (!m_device) return;
  // Only devices with a model are asked for their exposure region; for others the kept one stands.
  // The signal goes out for both, so the view redraws after a flip.
  if (m_device->hasModel()) m_aeRect = mirrored(m_device->getAERect());
  emit auxRectChanged();
}

// Scales the stored thousandths to the current frame. With the defaults of 400 and 600, a 1280 by
// 720 frame gets a region from 512, 288 to 768, 432.
void OxSCamera::loadAuxRects() {
  const int w = m_header.width, h = m_header.height;
  int v[8];
  for (int i = 0; i < 8; ++i)
    v[i] = readCameraSettingClamped(m_entry.name, kRegionKeys[i].key, kRegionKeys[i].def, 0, 1000);
  m_wbRect = QRect(QPoint(w * v[0] / 1000, h * v[1] / 1000), QPoint(w * v[2] / 1000, h * v[3] / 1000));
  const QRect ae(QPoint(w * v[4] / 1000, h * v[5] / 1000), QPoint(w * v[6] / 1000, h * v[7] / 1000));
  // Sent through setRegion so the device gets them mirrored; the flips in m_current must therefore
  // be loaded by now.
  setRegion(m_wbRect, kAuxRectWhiteBalance);
  setRegion(ae, kAuxRectExposure);
}

// The black balance argument is left unwritten, as this camera keeps no such region; null is
// accepted for the other two.
void OxSCamera::getAuxRects(QRect*, QRect* exposure, QRect* whiteBalance) const {
  if (exposure) *exposure = m_aeRect;
  if (whiteBalance) *whiteBalance = m_wbRect;
}
