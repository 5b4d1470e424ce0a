#include "camera/palvo/ncamera.h"

#include <QThread>
#include <QTime>
#include <cstring>

#include "common/lang.h"
#include "common/sdk_table.h"
#include "imagepro/frame_rgb.h"

namespace {
constexpr uint kEventParameter = 3;
constexpr uint kEventImage = 4;
constexpr uint kEventError = 128;
constexpr size_t kCapabilityOffset = 644;
constexpr size_t kDescriptorOffset = 664;

// Descriptor k of the record feeds entry: {k, entry}.
constexpr int kDescriptorEntries[][2] = {
    {0, kParamExpoTime},   {1, kParamExpoGain}, {2, kParamAutoExpoTarget}, {3, kParamWbTemp},   {4, kParamWbTint},
    {5, kParamSaturation}, {6, kParamGamma},    {7, kParamSharpness},      {8, kParamContrast}, {9, kParamDenoise},
    {10, kParamAutoExpo},  {11, kParamCap10},   {12, kParamVFlip},         {13, kParamHue},     {16, kParamExpoComp},
    {17, kParamWbGreen},   {18, kParamCap11},   {19, kParamAutoWb},        {20, kParamWbRed},   {21, kParamWbBlue}};

// A parameter id with the entry its value reads into and the event a
// reported change of it sends (-1: none).
struct IdRow {
  int id;
  int entry;
  int event;
};
constexpr IdRow kIdRows[] = {{11, kParamAutoExpo, kEvtAutoExpo},    {3, kParamAutoExpoTarget, kEvtExpoTarget},
                             {1, kParamExpoTime, kEvtAutoExpoTime}, {2, kParamExpoGain, kEvtAutoGain},
                             {4, kParamWbTemp, kEvtWbTemp},         {5, kParamWbTint, kEvtWbTint},
                             {19, kParamWbRed, kEvtWbRed},          {20, kParamWbGreen, kEvtWbGreen},
                             {21, kParamWbBlue, kEvtWbBlue},        {7, kParamHue, kEvtHue},
                             {8, kParamSaturation, kEvtSaturation}, {9, kParamBrightness, kEvtBrightness},
                             {6, kParamContrast, kEvtContrast},     {10, kParamGamma, kEvtGamma},
                             {17, kParamExpoComp, kEvtLowLight},    {18, kParamSharpness, kEvtSharpness},
                             {22, kParamDenoise, kEvtDenoise},      {12, kParamAutoWb, kEvtAutoWb},
                             {14, kParamPowerFreq, kEvtPowerFreq},  {128, kParamMonochrome, -1},
                             {13, kParamBinSkip, kEvtBinSkip}};
}  // namespace

OxNCamera::OxNCamera(const PalvoDevice& device) : m_device(device) {}

OxNCamera::~OxNCamera() { close(); }

QString OxNCamera::displayName() const {
  return QString::fromUtf8(m_device.displayName, int(strnlen(m_device.displayName, 128)));
}

QString OxNCamera::getTitle() const { return langText("ids_video") + "[" + displayName() + "]"; }

int32_t OxNCamera::deviceWord(size_t offset) const {
  int32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const char*>(&m_device) + offset, sizeof v);
  return v;
}

bool OxNCamera::hasWBRoi() const { return deviceWord(kCapabilityOffset) & 0x800; }
int OxNCamera::vflipId() const { return deviceWord(1224) ? 129 : 36; }
int OxNCamera::hflipId() const { return deviceWord(1240) ? 130 : 37; }

int OxNCamera::open() {
  close();
  m_handle = sdkCall<kSlotPalvoOpen>(&m_device);
  if (!m_handle) return 1;
  delete loadParamsCfg();
  int width = 0, height = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &width, &height);
  allocFrame(width, height);
  const HRESULT rc = sdkCall<kSlotPalvoStartPullModeWithCallback>(m_handle, nullptr);
  if (rc != 0) {
    emit sendEvent(kEvtError, 0);
    return rc;
  }
  connect(this, &OxCamera::eventOccurred, this, &OxNCamera::handleDeviceEvent, Qt::UniqueConnection);
  loadResolutions();
  loadWbRegion();
  m_frameClock.start();
  return 0;
}

void OxNCamera::close() {
  if (!m_handle) return;
  if (m_recording) stopRecord();
  sdkCall<kSlotPalvoClose>(m_handle);
  freeFrame();
  m_handle = nullptr;
  m_frameCount = 0;
}

void OxNCamera::loadResolutions() {
  if (!m_handle) return;
  m_resolutions.clear();
  int list[1 + 2 * PALVO_MAX_RESOLUTIONS] = {};
  const int n = qBound(0, sdkCall<kSlotPalvoGetResolution>(&m_device, list), int(PALVO_MAX_RESOLUTIONS));
  for (int i = 0; i < n; ++i) m_resolutions.append(QSize(list[1 + i], list[1 + PALVO_MAX_RESOLUTIONS + i]));
}

int OxNCamera::get(int id) {
  int v = 0;
  sdkCall<kSlotPalvoGetPara>(m_handle, id, &v);
  return v;
}

pCameraParam OxNCamera::loadParamsCfg() {
  if (!m_handle) return nullptr;
  ParamsCfg p{};
  for (const auto& row : kDescriptorEntries) {
    int32_t d[4];
    std::memcpy(d, reinterpret_cast<const char*>(&m_device) + kDescriptorOffset + 16 * size_t(row[0]), sizeof d);
    p[row[1]] = ParamEntry{d[3], d[1], d[2], uint8_t(d[0] == 0)};
  }
  if (p[kParamAutoExpo].enabled) p[kParamAutoExpo].value = 1;
  p[kParamExpoTimeTyped] = ParamEntry{0, 0, 0, 1};
  p[kParamBitDepth] = p[kParamFrameSpeed] = ParamEntry{0, 0, 1, 1};
  p[kParamHFlip] = ParamEntry{0, 0, 1, 0};
  p[kParamHeat] = ParamEntry{1, 1, 65534, 0};
  const uint32_t caps = uint32_t(deviceWord(kCapabilityOffset));
  auto supported = [&](int k) { return deviceWord(kDescriptorOffset + 16 * size_t(k)) == 0; };
  const bool colour = (caps & 0x40)   ? (supported(18) || supported(19) || supported(20))
                      : (caps & 0x20) ? supported(11)
                                      : (supported(3) || supported(4));
  p[kParamMonochrome] = ParamEntry{0, 0, 1, uint8_t(colour)};
  m_defaults = p;
  p[kParamPreviewRes].value = p[kParamSnapRes].value = get(39);
  for (const IdRow& row : kIdRows) p[row.entry].value = get(row.id);
  p[kParamVFlip].value = get(vflipId());
  p[kParamHFlip].value = get(hflipId());
  m_current = p;
  return new ParamsCfg(p);
}

void OxNCamera::saveParamsCfg() {
  if (!m_handle) return;
  for (const IdRow& row : kIdRows) m_current[row.entry].value = get(row.id);
  m_current[kParamVFlip].value = get(vflipId());
  m_current[kParamHFlip].value = get(hflipId());
  writeStoredParams(displayName());
}

void OxNCamera::put(int id, int entry, eEvent event, int value) {
  if (!m_handle) return;
  sdkCall<kSlotPalvoPutPara>(m_handle, id, value);
  m_current[entry].value = value;
  if (event >= 0) emit sendEvent(event, value);
}

void OxNCamera::setAutoWhiteBalance(int mode) {
  if (!m_handle || m_current[kParamAutoWb].value == mode) return;
  put(12, kParamAutoWb, kEvtAutoWb, mode);
  emit auxRectChanged();
}

void OxNCamera::whiteBalanceOnce() {
  if (m_handle) sdkCall<kSlotPalvoPutPara>(m_handle, 12, 1);
}

void OxNCamera::setColourTemperature(int v) {
  if (!m_handle) return;
  if (!m_current[kParamAutoWb].value) sdkCall<kSlotPalvoPutPara>(m_handle, 4, v);
  m_current[kParamWbTemp].value = v;
  emit sendEvent(kEvtWbTemp, v);
}

void OxNCamera::setSharpness(int v) {
  if (m_handle && m_current[kParamSharpness].enabled) put(18, kParamSharpness, kEvtSharpness, v);
}

void OxNCamera::setDenoise(int v) {
  if (m_handle && m_current[kParamDenoise].enabled) put(22, kParamDenoise, kEvtDenoise, v);
}

void OxNCamera::setColour(bool colour) { put(128, kParamMonochrome, eEvent(-1), !colour); }
void OxNCamera::setHFlip(bool on) {
  put(hflipId(), kParamHFlip, eEvent(-1), on);
  refreshWbRegion();
}

void OxNCamera::setVFlip(bool on) {
  put(vflipId(), kParamVFlip, eEvent(-1), on);
  refreshWbRegion();
}

void OxNCamera::putDefault(int id, int entry, eEvent event) {
  const int v = int(m_defaults[entry].value);
  sdkCall<kSlotPalvoPutPara>(m_handle, id, v);
  emit sendEvent(event, v);
}

void OxNCamera::resetExposure() {
  if (!m_handle) return;
  if (m_current[kParamAutoExpo].value) {
    putDefault(3, kParamAutoExpoTarget, kEvtExpoTarget);
  } else {
    putDefault(1, kParamExpoTime, kEvtAutoExpoTime);
    putDefault(2, kParamExpoGain, kEvtAutoGain);
    m_current[kParamExpoTime].value = m_defaults[kParamExpoTime].value;
  }
  emit sendEvent(kEvtRepaintPanel, 1);
}

void OxNCamera::resetWhiteBalance() {
  if (!m_handle) return;
  const struct {
    int id, entry;
    eEvent event;
  } rows[] = {{4, kParamWbTemp, kEvtWbTemp},
              {5, kParamWbTint, kEvtWbTint},
              {19, kParamWbRed, kEvtWbRed},
              {20, kParamWbGreen, kEvtWbGreen},
              {21, kParamWbBlue, kEvtWbBlue}};
  for (const auto& row : rows)
    if (m_defaults[row.entry].enabled) putDefault(row.id, row.entry, row.event);
  emit sendEvent(kEvtRepaintPanel, 2);
}

void OxNCamera::resetColour() {
  if (!m_handle) return;
  putDefault(7, kParamHue, kEvtHue);
  putDefault(8, kParamSaturation, kEvtSaturation);
  putDefault(9, kParamBrightness, kEvtBrightness);
  putDefault(6, kParamContrast, kEvtContrast);
  putDefault(10, kParamGamma, kEvtGamma);
  emit sendEvent(kEvtRepaintPanel, 3);
}

void OxNCamera::resetProcessing() {
  if (!m_handle) return;
  if (m_current[kParamDenoise].enabled) putDefault(22, kParamDenoise, kEvtDenoise);
  if (m_current[kParamSharpness].enabled) putDefault(18, kParamSharpness, kEvtSharpness);
  emit sendEvent(kEvtRepaintPanel, 4);
}

// Outside the "no correction" choice the exposure follows the mains: with
// the device's own rule automatic exposure takes over, else the exposure
// the device now uses is shown.
void OxNCamera::setPowerFrequency(int index) {
  if (!m_handle || index == -1) return;
  sdkCall<kSlotPalvoPutPara>(m_handle, 14, index);
  if (index != 2) {
    if (deviceWord(kCapabilityOffset) & 0x4000) {
      sdkCall<kSlotPalvoPutPara>(m_handle, 11, 1);
    } else {
      m_current[kParamExpoTime].value = get(1);
      emit sendEvent(kEvtAutoExpoTime, int(m_current[kParamExpoTime].value));
    }
  }
  m_current[kParamPowerFreq].value = index;
}

// The library takes a resolution only when the device is opened again, and
// asks for a pause of 5 s between closing and opening.
void OxNCamera::setPreviewResolution(int index) {
  if (!m_handle || index < 0 || index == m_current[kParamPreviewRes].value) return;
  m_current[kParamPreviewRes].value = m_current[kParamSnapRes].value = index;
  sdkCall<kSlotPalvoPutPara>(m_handle, 39, index);
  close();
  QThread::msleep(5000);
  m_handle = sdkCall<kSlotPalvoOpen>(&m_device);
  if (!m_handle) return;
  int width = 0, height = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &width, &height);
  allocFrame(width, height);
  sdkCall<kSlotPalvoStartPullModeWithCallback>(m_handle, nullptr);
  m_frameCount = 0;
  refreshWbRegion();
  sdkCall<kSlotPalvoPutPara>(m_handle, 128, int(m_current[kParamMonochrome].value));
  emit sendEvent(kEvtParamsReloaded, 0);
  m_frameClock.start();
}

QRect OxNCamera::mirrored(const QRect& r, int width, int height) const {
  int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  if (m_current[kParamHFlip].value) l = width - r.right(), rt = width - r.left();
  if (m_current[kParamVFlip].value) t = height - r.bottom(), b = height - r.top();
  return QRect(QPoint(l, t), QPoint(rt, b));
}

void OxNCamera::setRegion(QRect rect, eAuxRectType type) {
  if (!m_handle || type != kAuxRectWhiteBalance) return;
  int w = 0, h = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &w, &h);
  m_wbRect = rect;
  const QRect m = mirrored(rect, w, h);
  sdkCall<kSlotPalvoPutPara>(m_handle, 32, m.left());
  sdkCall<kSlotPalvoPutPara>(m_handle, 33, m.top());
  sdkCall<kSlotPalvoPutPara>(m_handle, 34, m.right() - m.left());
  sdkCall<kSlotPalvoPutPara>(m_handle, 35, m.bottom() - m.top());
}

void OxNCamera::refreshRegions(int panel) {
  if (panel == 2 || panel == 12) refreshWbRegion();
}

void OxNCamera::refreshWbRegion() {
  if (!m_handle) return;
  int w = 0, h = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &w, &h);
  const int x = get(32), y = get(33);
  m_wbRect = mirrored(QRect(QPoint(x, y), QPoint(x + get(34) - 1, y + get(35) - 1)), w, h);
  emit auxRectChanged();
}

void OxNCamera::loadWbRegion() {
  const QString group = displayName();
  if (group.isEmpty()) return;
  int w = 0, h = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &w, &h);
  const int left = (w - 320) / 2, top = (h - 240) / 2;
  m_wbRect = QRect(QPoint(readCameraSettingClamped(group, "WBRectLeftP", left, 0, w),
                          readCameraSettingClamped(group, "WBRectTopP", top, 0, h)),
                   QPoint(readCameraSettingClamped(group, "WBRectRightP", left + 320, 0, w) - 1,
                          readCameraSettingClamped(group, "WBRectBottomP", top + 240, 0, h) - 1));
}

void OxNCamera::getAuxRects(QRect*, QRect*, QRect* whiteBalance) const {
  if (whiteBalance) *whiteBalance = m_wbRect;
}

void OxNCamera::snap(bool on) {
  if (m_handle) m_snapPending = on;
}

void OxNCamera::captureImage() {
  if (m_handle) m_capturePending = true;
}

void OxNCamera::toggleRecording() {
  if (!m_handle) return;
  int width = 0, height = 0;
  sdkCall<kSlotPalvoGetSize>(m_handle, &width, &height);
  startRecord(width, height);
  emit sendEvent(kEvtRepaintPanel, 0);
}

// The library records the camera itself.
void OxNCamera::startRecord(int, int) {
  if (m_recording) {
    stopRecord();
    return;
  }
  const QString path = getRecordFilePath();
  if (path.isEmpty() || !m_handle) return;
  sdkCall<kSlotPalvoRecord>(m_handle, path.toUtf8().constData());
  m_recordStartMs = QTime::currentTime().msecsSinceStartOfDay();
  m_recording = true;
  m_recordFile = path;
  emit startedRecVideo(0);
}

void OxNCamera::stopRecord() {
  if (!m_recording) return;
  m_recording = false;
  if (m_handle) sdkCall<kSlotPalvoRecord>(m_handle, nullptr);
  emit stopedRecVideo(0, m_recordFile);
}

void OxNCamera::handleDeviceEvent(uint flag, uint param) {
  if (!m_handle) return;
  if (flag == kEventImage) {
    onImage();
  } else if (flag == kEventError) {
    reportPreviewFailure();
  } else if (flag == kEventParameter && !m_exposureHeld) {
    for (const IdRow& row : kIdRows) {
      if (row.id != int(param) || row.event < 0) continue;
      const int v = get(row.id);
      m_current[row.entry].value = v;
      emit sendEvent(eEvent(row.event), v);
    }
  }
}

void OxNCamera::onImage() {
  int width = 0, height = 0;
  if (sdkCall<kSlotPalvoPullImage>(m_handle, m_frame, 24, &width, &height) != 0) return;
  if (width != m_header.width || height != m_header.height) return;
  pulledToTopDownRgb(m_frame, width, height);
  showLiveFrame(m_frame, width, height);
}
