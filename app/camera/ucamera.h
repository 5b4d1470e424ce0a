#pragma once
// OxUCamera: a camera of the application's own camera library, driven through
// the bound entry points. Every library call runs on the GUI thread; the
// library's thread only reaches the event callback, which emits a signal.

#include <QVector>

#include "camera/camera.h"
#include "camera/model_record.h"
#include "shell/sdk_table.h"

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

 signals:
  void ffcCapture(int done, int wanted);
  void fpncCapture(int done, int wanted);
  void setBbVal(unsigned short* asub);
  void getBitdepth(int maxBitDepth, int current, bool pixelFormats);
  void preciseFramerate(int option50, int option44, int option45);
  void setPixelFormatName(const char* name);
  void setPrePixelFormat(int index);

 public slots:
  void onAuxRectChanged(QRect rect, eAuxRectType type) override;
  void onLevelChanged(ushort* low, ushort* high) override;
  void onCurHistChanneltIndexChanged(int index) override;
  void onHistDftClicked(bool = false) override;
  void onHistAutoClicked(bool = false) override;
  void onExpTimeValueChanged(int value) override;
  void onFocusValueChanged(int value) override;
  void onLightValueChanged(int value) override;
  pCameraParam loadParamsCfg() override;
  void saveParamsCfg() override;
  void onCurPreviewResIndexChanged(int index) override;
  void onCurSnapResIndexChanged(int index) override;
  void onRecordVideoClicked(bool = false) override;
  void onCaptureImageClicked(bool = false) override;
  void onAutoExpStateChanged(int state) override;
  void onExpTgtValueChanged(int value) override;
  void onExpGainValueChanged(int value) override;
  void onPanelHideStatusChanged(int type) override;
  void onWBClicked(bool = false) override;
  void onWBDftClicked(bool = false) override;
  void onWBTempValueChanged(int value) override;
  void onWBTintValueChanged(int value) override;
  void onBBClicked(bool = false) override;
  void onBBRedValueChanged(int value) override;
  void onBBGreenValueChanged(int value) override;
  void onBBBlueValueChanged(int value) override;
  void onBBGrayValueChanged(int value) override;
  void onBlackBlanceValueChanged(int value) override;
  void onColorDftClicked(bool = false) override;
  void onHueValueChanged(int value) override;
  void onSatValueChanged(int value) override;
  void onBriValueChanged(int value) override;
  void onContrastValueChanged(int value) override;
  void onGammaValueChanged(int value) override;
  void onLightFrequencyClicked(int index, bool checked) override;
  void onFrameSpeedLevelChanged(int value) override;
  void onBandWidthValueChanged(int value) override;
  void onPFRValueChange(int value) override;
  void onColorModeClicked(int mode, bool checked) override;
  void onSubsampleClicked(int mode, bool checked) override;
  void onBitdepthClicked(int mode, bool checked) override;
  void onShowPixelFormatName() override;
  void onSetPixelFormat(int index) override;
  void onGainClicked(int mode, bool checked) override;
  void onVFlipClicked(bool checked) override;
  void onHFlipClicked(bool checked) override;
  void onSharpnessValueChanged(int value) override;
  void onDenoiseValueChanged(int value) override;
  void onMiscDftClicked() override;
  void onEnableLowNoise(int value) override;
  void onSetAntiShutter(int value) override;
  void onDebayerCbbIndexChanged(int value) override;
  void onToneMappingCbbIndexChanged(int value) override;
  void onShutterCbbIndexChanged(int value) override;
  void onTecStatusChanged(bool checked, int value) override;
  void onTecTempChanged(int value) override;
  void onFanSpeedLevelChanged(int value) override;
  void onHeatLevelChanged(int value) override;
  void onCaptureFfc(int frames) override;
  void onFfcEnabled(bool enable) override;
  void onCaptureFpnc(int frames) override;
  void onFpncEnabled(bool enable) override;
  void onEventCome(uint flag, uint param) override;
  void onCaptureModeChanged(bool videoMode) override;
  void onEventTrigger(eTriggerType type) override;
  void onTriggerSourceChanged(int source) override;
  void onTriggerNumberChanged(int n) override;
  void onTriggerTimeChanged(qulonglong t) override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void onImageReady();
  void onStillReady();
  void onAutoExposureStep();
  void onWhiteBalanceChanged();
  void onCorrectionStep(unsigned option, bool fixedPattern);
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
  int m_triggerTimer = 0;
  unsigned short m_blackBalance[3] = {};
  QVector<int> m_pixelFormats;
};
