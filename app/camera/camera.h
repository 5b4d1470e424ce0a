#pragma once
// OxCamera: the base of every camera the application can open. The control-
// panel host creates one, opens it, connects the panels' signals to its
// intents and its signals to the panels, and deletes it only after close()
// has returned. The camera knows no view or panel: it emits each live frame,
// and whoever shows it (its live view, a processor) connects to frameReady.
// Every intent and operation but open() does nothing while the camera is
// closed.

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "camera/camera_params.h"
#include "camera/camera_types.h"
#include "camera/capture_services.h"
#include "camera/interval_clock.h"
#include "camera/process_services.h"
#include "camera/recent_rate.h"
#include "camera/video_clock.h"

class COxEdfProcessor;
class OxDfc;
class QTimer;

using CameraHistogramCallback = void (*)(const float*, const float*, const float*, const float*, void*);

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
  // A video-class camera whose sensor is driven through its extension unit.
  virtual bool hasSensorControl() const { return false; }
  virtual bool hasAERoi() const { return false; }
  virtual void snap(bool) {}
  virtual void close() {}
  // Applies the record and frees it.
  virtual void applyParams(ParamsCfg* cfg) { delete cfg; }
  // The record built from the device and the stored settings (the caller
  // frees it; null while closed), and the storing of the current one.
  virtual pCameraParam loadParamsCfg() { return nullptr; }
  virtual void saveParamsCfg() {}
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
  virtual void setExpTimeRange(int minimum, int maximum, int* sliderMinimum, int* sliderMaximum);
  virtual int expTimeToSlider(int microseconds) const;
  virtual int sliderToExpTime(int position) const;

  // Stored per-camera settings in the group of the display name.
  static void readStoredParams(const QString& group, ParamsCfg& cfg);
  void writeStoredParams(const QString& group) const;

  const ParamsCfg& currentParams() const { return m_current; }
  const ParamsCfg& defaultParams() const { return m_defaults; }
  const FrameHeader& frameHeader() const { return m_header; }
  const uchar* frameBuffer() const { return m_frame; }
  bool previewEqualsStill() const { return m_sameResolutions; }
  bool isRecording() const { return m_recording; }
  // The file frames the current (or last) recording's frames stand for,
  // by their time stamps: as many as the file holds once it is finished.
  qint64 videoFramesWritten() const {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_videoClockStarted ? m_videoClock.written() : 0;
  }
  // Why the last recording was refused for its size (startedRecVideo(2)),
  // with the resolutions that can be recorded.
  const QString& recordRefusal() const { return m_recordRefusal; }
  uint32_t frameCount() const { return m_frameCount; }
  const QList<QSize>& resolutions() const { return m_resolutions; }
  QSize getMaxResolution() const;
  // The resolution choosers' entries, "w x h" each; a size the list holds
  // more than once is numbered in the list's order, "w x h (n)", as the
  // camera tells nothing else that sets those entries apart.
  static QStringList resolutionTexts(const QList<QSize>& sizes);
  QString getRecordText() const;
  QString getTempText(bool label);

  static constexpr float kNoTemperature = -999.0f;

  // The dark-field reference of the application's own correction: true when
  // an accumulation of frames began (a running one ends early instead).
  bool startDarkFieldCapture(int frames);
  bool hasDarkFrame() const;
  void setDarkFieldEnabled(bool on);
  OxDfc* darkField() const { return m_dfc; }

  // The application's answers for automatic paths and the time-lapse
  // parameters; set by the host when it opens the camera.
  void setCaptureServices(OxCaptureServices* services) { m_services = services; }
  // Time-lapse: every interval (or every live frame for interval 0) one
  // image goes out through imageAutoCaptured, a null image ends the run.
  void setAutoCapture(bool on);
  bool isAutoCapturing() const { return m_autoCapture; }
  QString getTimeLapseText() const;
  // The clock that times the time-lapse (a GUI-thread timer by default).
  void setTimeLapseClock(std::unique_ptr<OxIntervalClock> clock);

  // Live stitching (kind 0) or extended depth of field (1) on the live
  // frames, shown in a tab the process services open; a second start, of
  // either kind, stops the run.
  void setProcessServices(OxProcessServices* services) { m_processServices = services; }
  void startProcessing(int kind);
  void stopProcessing();
  bool isProcessing() const { return m_stitcher || m_edf; }
  // One live frame (top-down RGB, rows padded to 4 bytes) for the run.
  void feedProcessor(const uchar* data, int width, int height, int bits);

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
  // Raised on the library's thread; reaches handleDeviceEvent queued.
  void eventOccurred(uint event, uint value);
  // Raised on the processors' threads; each reaches its slot queued.
  void showStitchImage(const uchar* outData, int outW, int outH, int curW, int curH, int posX, int posY, int quality,
                       float sharpness, int bupdate, int bsize);
  void doStitchEvent(int event);
  void showEdfImage(int evt, const uchar* result, int stride, int outW, int outH, int outType);
  void doEdfEvent(int evt);
  // Raised by camera-library cameras only: corrections' progress, the black
  // balance, bit depths, the precise frame rate and the pixel formats.
  void ffcCapture(int done, int wanted);
  void fpncCapture(int done, int wanted);
  void setBbVal(unsigned short* asub);
  void getBitdepth(int maxBitDepth, int current, bool pixelFormats);
  void preciseFramerate(int option50, int option44, int option45);
  void setPixelFormatName(const char* name);
  void setPrePixelFormat(int index);

 public slots:
  // What the user asks of the camera, in the camera's own terms: the panels
  // and views reach these through the host's connection table or directly,
  // and each kind overrides those it can do. The base does nothing.

  // Regions (live-view pixels) and histogram levels.
  virtual void setRegion(QRect, eAuxRectType) {}
  virtual void finishRegion(QRect, eAuxRectType) {}
  // Re-reads the regions after a panel that shows one (codes 1, 2, 12) was
  // collapsed or expanded.
  virtual void refreshRegions(int) {}
  virtual void setLevelRange(ushort*, ushort*) {}
  virtual void setHistogramChannel(int) {}
  virtual void resetLevelRange() {}
  virtual void autoLevelRange() {}

  // Exposure, focus and light.
  virtual void setExposureTime(int) {}
  virtual void setExposureTarget(int) {}
  virtual void setExposureGain(int) {}
  virtual void setAutoExposure(bool) {}
  virtual void setLowLightCompensation(bool) {}
  virtual void resetExposure() {}
  // The user holds the exposure control while dragging it.
  virtual void beginExposureChange() { m_exposureHeld = true; }
  virtual void endExposureChange() { m_exposureHeld = false; }
  virtual void setFocusPosition(int) {}
  virtual void setLightLevel(int) {}

  // White and black balance.
  // 0 manual, 1 automatic, 2 automatic on the balance region.
  virtual void setAutoWhiteBalance(int) {}
  virtual void whiteBalanceOnce() {}
  virtual void resetWhiteBalance() {}
  virtual void setColourTemperature(int) {}
  virtual void setTint(int) {}
  virtual void setWhiteBalanceRed(int) {}
  virtual void setWhiteBalanceGreen(int) {}
  virtual void setWhiteBalanceBlue(int) {}
  virtual void setWhiteBalanceMode(int) {}
  virtual void blackBalanceOnce() {}
  virtual void setBlackBalanceRed(int) {}
  virtual void setBlackBalanceGreen(int) {}
  virtual void setBlackBalanceBlue(int) {}
  virtual void setBlackBalanceGrey(int) {}
  virtual void setBlackLevel(int) {}

  // Colour and image processing.
  virtual void resetColour() {}
  virtual void setHue(int) {}
  virtual void setSaturation(int) {}
  virtual void setBrightness(int) {}
  virtual void setContrast(int) {}
  virtual void setGamma(int) {}
  virtual void setColour(bool) {}
  virtual void setSharpness(int) {}
  virtual void setDenoise(int) {}
  virtual void resetProcessing() {}
  virtual void setLowNoise(int) {}
  virtual void setDemosaic(int) {}
  virtual void setToneMapping(int) {}

  // Sensor and readout.
  virtual void setPreviewResolution(int) {}
  virtual void setStillResolution(int) {}
  virtual void setPowerFrequency(int) {}
  virtual void setFrameSpeed(int) {}
  virtual void setBandwidth(int) {}
  virtual void setPreciseFrameRate(int) {}
  virtual void setBinning(int) {}
  virtual void setBitDepth(int) {}
  virtual void listPixelFormats() {}
  virtual void setPixelFormat(int) {}
  virtual void setConversionGain(int) {}
  virtual void setHFlip(bool) {}
  virtual void setVFlip(bool) {}
  virtual void setAntiShutter(int) {}
  virtual void setShutterMode(int) {}

  // Cooling.
  virtual void setCooling(bool, int) {}
  virtual void setCoolingTarget(int) {}
  virtual void setFanSpeed(int) {}
  virtual void setHeating(int) {}

  // Captures, recording and triggers.
  virtual void captureImage() {}
  virtual void toggleRecording() {}
  virtual void setVideoMode(bool) {}
  virtual void trigger(eTriggerType) {}
  virtual void setTriggerExposure(qulonglong) {}
  virtual void setTriggerSource(int) {}
  virtual void setTriggerCount(int) {}

  // Flat-field and fixed-pattern-noise corrections.
  virtual void captureFlatField(int) {}
  virtual void setFlatField(bool) {}
  virtual void captureFixedPattern(int) {}
  virtual void setFixedPattern(bool) {}

  // An event of the device, after it crossed to the GUI thread.
  virtual void handleDeviceEvent(uint, uint) {}

 protected:
  // Frame handling shared by the kinds; the buffer is top-down RGB.
  void writeVideoFrame(const uchar* frame);
  void deliverCapture(const uchar* buffer, int width, int height);
  // A pending snap of the quick-save key is written to the next automatic path.
  void deliverSnap(const uchar* buffer, int width, int height);
  void saveSnapImage(const QImage& image);
  // One time-lapse step; the kinds call it for every live frame while the
  // time-lapse runs without an interval.
  void timeLapseTick();
  bool timeLapseEveryFrame() const { return m_autoCapture && !m_clock->isActive(); }
  // One top-down RGB live frame of a kind that counts its own frames: the
  // count and rates, the live view, then a pending snap and capture.
  void showLiveFrame(const uchar* frame, int width, int height);
  // A removed camera answers nothing true any more: what is stored at its
  // close is what the application last knew, not what the library says.
  void reportRemoved() {
    m_deviceLost = true;
    emit sendEvent(kEvtError, kCamErrRemoved);
  }
  void reportPreviewFailure() { emit sendEvent(kEvtError, kCamErrPreview); }
  QString getRecordFilePath() const;
  void refuseRecording(const QSize& size, int fps, const QString& suffix);

  // Frame buffer (24 bits, rows padded to 4 bytes) and its header.
  void allocFrame(int width, int height);
  void freeFrame();
  // Runs a pulled frame (bottom-up, blue first) through the dark field.
  void applyDarkField(uchar* frame);
  void dropDarkField();
  // Counts a frame into the rate a recording is written at.
  void noteFrameArrival();

  uchar* m_frame = nullptr;
  FrameHeader m_header;
  ParamsCfg m_defaults{};
  ParamsCfg m_current{};
  QElapsedTimer m_frameClock;
  uint32_t m_frameCount = 0;
  float m_displayFps = 25.0f;
  OxRecentRate m_recentRate;
  OxVideoClock m_videoClock;
  int m_videoFps = 1;
  bool m_videoClockStarted = false;
  bool m_sameResolutions = false;
  bool m_capturePending = false;
  bool m_recording = false;
  bool m_deviceLost = false;
  bool m_snapPending = false;
  bool m_exposureHeld = false;
  int m_expMin = 0;
  int m_expMax = 0;
  int m_sliderMin = 0;
  int m_sliderMax = 0;
  QList<QSize> m_resolutions;
  void* m_video = nullptr;
  int m_recordStartMs = -1;
  QString m_recordFile;
  QString m_recordRefusal;
  std::optional<TriggerOption> m_triggerOption;
  mutable std::mutex m_recordMutex;
  OxDfc* m_dfc = nullptr;
  OxCaptureServices* m_services = nullptr;
  bool m_autoCapture = false;
  int m_autoCount = 0;
  int m_autoSeconds = 0;
  std::unique_ptr<OxIntervalClock> m_clock;
  QTimer* m_lightTimer = nullptr;
  int m_lightLead = 0;

 private:
  void onLightLeadTimer();
  void lightPulse();
  void onShowStitchImage(const uchar* outData, int outW, int outH, int curW, int curH, int posX, int posY, int quality,
                         float sharpness, int bupdate, int bsize);
  void onDoStitchEvent(int event);
  void onShowEdfImage(int evt, const uchar* result, int stride, int outW, int outH, int outType);
  void onDoEdfEvent(int evt);
  void onProcessingFailed();
  // Ends the run's processors without telling anyone (the camera goes).
  void dropProcessors();

  OxProcessServices* m_processServices = nullptr;
  COxProcessor* m_stitcher = nullptr;
  COxEdfProcessor* m_edf = nullptr;
  std::vector<uchar> m_edfResult;
  // Automatic exposure was on when the run switched it off for its frames.
  bool m_autoExpoBeforeProcess = false;
};
