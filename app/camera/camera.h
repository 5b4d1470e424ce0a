#pragma once
// OxCamera: the base of every camera the application can open. The control-
// panel host creates one, opens it, connects the panels to its slots and its
// signals to the panels, and deletes it only after close() has returned. The
// camera knows no view: it emits each live frame, and whoever shows it (its
// live view, a processor) connects to frameReady.
// Every slot and operation but open() does nothing while the camera is closed.

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <mutex>
#include <optional>

#include "camera/camera_params.h"
#include "camera/camera_types.h"

using CameraHistogramCallback = void (*)(const float*, const float*, const float*, const float*,
                                         void*);

// The 40-byte bitmap header of a 24-bit frame, in the Windows layout.
struct FrameHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};
static_assert(sizeof(FrameHeader) == 40, "bitmap info header layout");

class OxCamera : public QObject {
  Q_OBJECT
 public:
  OxCamera();
  ~OxCamera() override;

  virtual int type() const { return kCameraBase; }
  virtual QString getTitle() const { return QString(); }
  virtual QString getFpsInfo() const;
  // 0 on success, 1 when the device could not be opened, any other value
  // when streaming could not be started.
  virtual int open() { return 1; }
  virtual bool isOpen() const { return false; }
  virtual bool isColor() const { return false; }
  virtual bool hasWBRoi() const { return false; }
  virtual bool hasAERoi() const { return false; }
  virtual void snap(bool) {}
  virtual void close() {}
  // Applies the record and frees it.
  virtual void applyParams(ParamsCfg* cfg) { delete cfg; }
  virtual void setHistogramCallback(CameraHistogramCallback, void*) {}
  virtual void getAuxRects(QRect*, QRect*, QRect*) const {}
  virtual double getResolutionRatio(int) { return 1.0; }
  // Writes the trigger settings to the device at once.
  virtual void setTriggerOption(const TriggerOption&) {}
  // Keeps the trigger settings that entering trigger mode writes.
  void keepTriggerOption(const TriggerOption& option) { m_triggerOption = option; }
  virtual void resetCounter() {}
  virtual void switchLight(bool) {}
  virtual void loadResolutions() {}
  virtual float getTemperature() { return kNoTemperature; }
  virtual void startRecord(int width, int height);
  virtual void stopRecord();

  // The exposure slider runs on a cube-root scale in units of about 1 ms.
  void setExpTimeRange(int minimum, int maximum, int* sliderMinimum, int* sliderMaximum);
  int expTimeToSlider(int microseconds) const;
  int sliderToExpTime(int position) const;

  // Stored per-camera settings in the group of the display name.
  static void readStoredParams(const QString& group, ParamsCfg& cfg);
  void writeStoredParams(const QString& group) const;

  const ParamsCfg& currentParams() const { return m_current; }
  const ParamsCfg& defaultParams() const { return m_defaults; }
  const FrameHeader& frameHeader() const { return m_header; }
  const uchar* frameBuffer() const { return m_frame; }
  bool previewEqualsStill() const { return m_sameResolutions; }
  bool isRecording() const { return m_recording; }
  uint32_t frameCount() const { return m_frameCount; }
  const QList<QSize>& resolutions() const { return m_resolutions; }
  QSize getMaxResolution() const;
  QString getRecordText() const;
  QString getTempText(bool label);

  static constexpr float kNoTemperature = -999.0f;

 signals:
  // A live frame, top-down RGB with rows padded to 4 bytes. The buffer is the
  // camera's and valid only during the emission: receivers are connected
  // directly on the GUI thread and copy what they keep.
  void frameReady(const uchar* rgb, int width, int height);
  void sendEvent(eEvent event, int value);
  void startedRecVideo(int flag);
  void stopedRecVideo(int flag, QString info);
  void histLevelChanged(ushort* low, ushort* high);
  void imageCaptured(QImage img);
  void imageAutoCaptured(QImage img);
  void multiTriggerd(QImage img);
  void dfcCaptureCallback(int step, int total);
  void auxRectChanged();
  // Raised on the library's thread; reaches onEventCome queued.
  void eventOccurred(uint event, uint value);

 public slots:
  virtual void onAuxRectChanged(QRect, eAuxRectType) {}
  virtual void onAuxRectChangedFini(QRect, eAuxRectType) {}
  virtual void onLevelChanged(ushort*, ushort*) {}
  virtual void onCurHistChanneltIndexChanged(int) {}
  virtual void onHistDftClicked(bool = false) {}
  virtual void onHistAutoClicked(bool = false) {}
  virtual void onExpTimeValueChanged(int) {}
  virtual void onFocusValueChanged(int) {}
  virtual void onLightValueChanged(int) {}
  virtual pCameraParam loadParamsCfg() { return nullptr; }
  virtual void saveParamsCfg() {}
  virtual void onSliderPressed() { m_sliderHeld = true; }
  virtual void onSliderReleased() { m_sliderHeld = false; }
  virtual void onCurPreviewResIndexChanged(int) {}
  virtual void onCurSnapResIndexChanged(int) {}
  virtual void onRecordVideoClicked(bool = false) {}
  virtual void onCaptureImageClicked(bool = false) {}
  virtual void onAutoExpStateChanged(int) {}
  virtual void onLowLightCompStateChanged(int) {}
  virtual void onExpDftClicked(bool = false) {}
  virtual void onExpTgtValueChanged(int) {}
  virtual void onExpGainValueChanged(int) {}
  virtual void onPanelHideStatusChanged(int) {}
  virtual void onAWBStateChanged(int) {}
  virtual void onWBClicked(bool = false) {}
  virtual void onWBDftClicked(bool = false) {}
  virtual void onWBTempValueChanged(int) {}
  virtual void onWBTintValueChanged(int) {}
  virtual void onWBRValueChanged(int) {}
  virtual void onWBGValueChanged(int) {}
  virtual void onWBBValueChanged(int) {}
  virtual void onBBClicked(bool = false) {}
  virtual void onBBRedValueChanged(int) {}
  virtual void onBBGreenValueChanged(int) {}
  virtual void onBBBlueValueChanged(int) {}
  virtual void onBBGrayValueChanged(int) {}
  virtual void onBlackBlanceValueChanged(int) {}
  virtual void onWBMode(int) {}
  virtual void onColorDftClicked(bool = false) {}
  virtual void onHueValueChanged(int) {}
  virtual void onSatValueChanged(int) {}
  virtual void onBriValueChanged(int) {}
  virtual void onContrastValueChanged(int) {}
  virtual void onGammaValueChanged(int) {}
  virtual void onLightFrequencyClicked(int, bool) {}
  virtual void onFrameSpeedLevelChanged(int) {}
  virtual void onBandWidthValueChanged(int) {}
  virtual void onPFRValueChange(int) {}
  virtual void onColorModeClicked(int, bool) {}
  virtual void onSubsampleClicked(int, bool) {}
  virtual void onBitdepthClicked(int, bool) {}
  virtual void onShowPixelFormatName() {}
  virtual void onSetPixelFormat(int) {}
  virtual void onGainClicked(int, bool) {}
  virtual void onVFlipClicked(bool) {}
  virtual void onHFlipClicked(bool) {}
  virtual void onSharpnessValueChanged(int) {}
  virtual void onDenoiseValueChanged(int) {}
  virtual void onMiscDftClicked() {}
  virtual void onEnableLowNoise(int) {}
  virtual void onSetAntiShutter(int) {}
  virtual void onDebayerCbbIndexChanged(int) {}
  virtual void onToneMappingCbbIndexChanged(int) {}
  virtual void onShutterCbbIndexChanged(int) {}
  virtual void onCurTabWidgetIndexChanged(int) {}
  virtual void onImageCaptured(QImage) {}
  virtual void onReceiveFrame(unsigned char*) {}
  virtual void onCaptureModeChanged(bool) {}
  virtual void onTecStatusChanged(bool, int) {}
  virtual void onTecTempChanged(int) {}
  virtual void onFanSpeedLevelChanged(int) {}
  virtual void onHeatLevelChanged(int) {}
  virtual void onEventTrigger(eTriggerType) {}
  virtual void onTriggerTimeChanged(qulonglong) {}
  virtual void onTriggerSourceChanged(int) {}
  virtual void onTriggerNumberChanged(int) {}
  virtual void onEventCome(uint, uint) {}
  virtual void onCaptureFfc(int) {}
  virtual void onFfcEnabled(bool) {}
  virtual void onCaptureFpnc(int) {}
  virtual void onFpncEnabled(bool) {}

 protected:
  // Frame handling shared by the kinds; the buffer is top-down RGB.
  void writeVideoFrame(const uchar* frame);
  void deliverCapture(const uchar* buffer, int width, int height);
  void reportRemoved() { emit sendEvent(kEvtError, kCamErrRemoved); }
  void reportPreviewFailure() { emit sendEvent(kEvtError, kCamErrPreview); }
  QString getRecordFilePath() const;

  // Frame buffer (24 bits, rows padded to 4 bytes) and its header.
  void allocFrame(int width, int height);
  void freeFrame();

  uchar* m_frame = nullptr;
  FrameHeader m_header;
  ParamsCfg m_defaults{};
  ParamsCfg m_current{};
  QElapsedTimer m_frameClock;
  uint32_t m_frameCount = 0;
  float m_displayFps = 25.0f;
  float m_recordFps = 0.0f;
  bool m_sameResolutions = false;
  bool m_capturePending = false;
  bool m_recording = false;
  bool m_snapPending = false;
  bool m_sliderHeld = false;
  int m_expMin = 0;
  int m_expMax = 0;
  int m_sliderMin = 0;
  int m_sliderMax = 0;
  QList<QSize> m_resolutions;
  void* m_video = nullptr;
  int m_recordStartMs = -1;
  QString m_recordFile;
  std::optional<TriggerOption> m_triggerOption;
  std::mutex m_recordMutex;
};
