#pragma once
// OxUCamera: a camera of the application's own camera library, driven through
// the bound entry points. Every library call runs on the GUI thread; the
// library's thread only reaches the event callback, which emits a signal.

#include <QVector>

#include "camera/camera.h"
#include "camera/ucamera/model_record.h"
#include "common/sdk_table.h"

// Regions in live-view pixels (right and bottom inclusive) and the library's
// rectangles (one past the last pixel), mirrored for the flips.
CamRect regionToLibrary(const QRect& r, int width, int height, bool hflip, bool vflip);
QRect regionFromLibrary(const CamRect& c, int width, int height, bool hflip, bool vflip);

class OxUCamera : public OxCamera {
  Q_OBJECT
 public:
  explicit OxUCamera(const CamDevice& device);
  ~OxUCamera() override;

  int type() const override { return kCameraLibrary; }
  QString getTitle() const override;
  QString getFpsInfo() const override;
  int open() override;
  bool isOpen() const override { return m_handle != nullptr; }
  void close() override;
  void applyParams(ParamsCfg* cfg) override;
  pCameraParam loadParamsCfg() override;
  void saveParamsCfg() override;
  void loadResolutions() override;
  bool isColor() const override;
  bool hasWBRoi() const override { return true; }
  bool hasAERoi() const override { return true; }
  void setHistogramCallback(CameraHistogramCallback callback, void* context) override;
  void getAuxRects(QRect* blackBalance, QRect* exposure, QRect* whiteBalance) const override;
  double getResolutionRatio(int index) override;
  void setTriggerOption(const TriggerOption& option) override;
  void resetCounter() override;
  void switchLight(bool on) override;
  float getTemperature() override;

  QString displayName() const;
  const QVector<int>& pixelFormats() const { return m_pixelFormats; }
  CamHandle handle() const { return m_handle; }
  const ModelInfo& model() const { return m_model; }
  void refreshAuxRects();
  void loadAuxRects();
  // Frame-rate limit written as option 17 outside trigger mode.
  static int frameRateLimit(int64_t pixels);

 public slots:
  void setRegion(QRect rect, eAuxRectType type) override;
  void refreshRegions(int panel) override;
  void setLevelRange(ushort* low, ushort* high) override;
  void setHistogramChannel(int index) override;
  void resetLevelRange() override;
  void autoLevelRange() override;
  void setExposureTime(int value) override;
  void setExposureTarget(int value) override;
  void setExposureGain(int value) override;
  void setAutoExposure(bool on) override;
  void setFocusPosition(int value) override;
  void setLightLevel(int value) override;
  void whiteBalanceOnce() override;
  void resetWhiteBalance() override;
  void setColourTemperature(int value) override;
  void setTint(int value) override;
  void blackBalanceOnce() override;
  void setBlackBalanceRed(int value) override;
  void setBlackBalanceGreen(int value) override;
  void setBlackBalanceBlue(int value) override;
  void setBlackBalanceGrey(int value) override;
  void setBlackLevel(int value) override;
  void resetColour() override;
  void setHue(int value) override;
  void setSaturation(int value) override;
  void setBrightness(int value) override;
  void setContrast(int value) override;
  void setGamma(int value) override;
  void setColour(bool colour) override;
  void setSharpness(int value) override;
  void setDenoise(int value) override;
  void resetProcessing() override;
  void setLowNoise(int value) override;
  void setDemosaic(int value) override;
  void setToneMapping(int value) override;
  void setPreviewResolution(int index) override;
  void setStillResolution(int index) override;
  void setPowerFrequency(int index) override;
  void setFrameSpeed(int value) override;
  void setBandwidth(int value) override;
  void setPreciseFrameRate(int value) override;
  void setBinning(int mode) override;
  void setBitDepth(int mode) override;
  void listPixelFormats() override;
  void setPixelFormat(int index) override;
  void setConversionGain(int mode) override;
  void setHFlip(bool on) override;
  void setVFlip(bool on) override;
  void setAntiShutter(int value) override;
  void setShutterMode(int value) override;
  void setCooling(bool on, int target) override;
  void setCoolingTarget(int value) override;
  void setFanSpeed(int value) override;
  void setHeating(int value) override;
  void captureImage() override;
  void toggleRecording() override;
  void snap(bool toFile) override;
  void setVideoMode(bool videoMode) override;
  void trigger(eTriggerType type) override;
  void setTriggerExposure(qulonglong microseconds) override;
  void setTriggerSource(int source) override;
  void setTriggerCount(int n) override;
  void captureFlatField(int frames) override;
  void setFlatField(bool enable) override;
  void captureFixedPattern(int frames) override;
  void setFixedPattern(bool enable) override;
  void handleDeviceEvent(uint flag, uint param) override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void onImageReady();
  void onStillReady();
  void onAutoExposureStep();
  void onWhiteBalanceChanged();
  void onCorrectionStep(unsigned option, bool fixedPattern);
  void reportLibraryReferencesGone();
  bool isSoftwareSource() const;
  bool answers(unsigned code, int* value) const;
  void loadLibraryRanges(ParamsCfg& p);
  void loadCapabilities(ParamsCfg& p);
  void loadTriggerEntries(ParamsCfg& p);
  void applyEntries(const ParamsCfg& p);
  void applyIntSetters(const ParamsCfg& p);
  void putSharpening(int strength);
  void putColour(int param, int value);
  void putBlackBalance(int mask, int value);
  void refreshCurrentFromLibrary();
  QRect* region(eAuxRectType type);
  bool frameSize(int* width, int* height) const;
  bool restartAtResolution(unsigned index);
  void resumeStoredResolution();
  bool triggerReady() const;
  void stopTriggerTimer();
  void armExternalTrigger();
  int option(unsigned code, int fallback) const;
  void putOption(unsigned code, int value);
  void readFrameRateOptions();
  static void eventCallback(unsigned event, void* context);
  static void tempTintCallback(int temperature, int tint, void* context);

  CamHandle m_handle = nullptr;
  CamDevice m_device;
  ModelInfo m_model;
  // Regions in live-view coordinates; QRect() is the null rectangle.
  QRect m_bbRect;
  QRect m_wbRect;
  QRect m_aeRect;
  uint32_t m_pulled = 0;
  bool m_triggerMode = false;
  int m_triggerKind = kTriggerStop;
  uint32_t m_triggerFrames = 0;
  // A sequence the user started (trigger kind 2 also stands for the
  // external trigger armed with trigger mode, when none runs).
  bool m_sequenceStarted = false;
  // The pace of the frames of the current trigger run: the library's rate
  // counts the gap before a lone triggered frame as its period.
  OxRecentRate m_triggerRate;
  int m_triggerTimer = 0;
  // A timed sequence's triggers sent so far, and the periods its last
  // trigger's frame has been awaited.
  uint32_t m_timedTriggers = 0;
  uint32_t m_timedWaits = 0;
  unsigned short m_blackBalance[3] = {};
  QVector<int> m_pixelFormats;
};
