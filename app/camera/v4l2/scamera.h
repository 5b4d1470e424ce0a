#pragma once
// OxSCamera: a video-class camera through its V4L2 capture node. It opens the
// device through the manager, builds its parameter record from the device's
// ranges, turns intents into device controls with their panel events, polls
// what automatic exposure and white balance change every 500 ms, and shows
// the frames the capture thread hands over, on the GUI thread.

#include <QRect>

#include "camera/camera.h"
#include "camera/v4l2/scmos_device.h"

class QTimer;

class OxSCamera : public OxCamera {
  Q_OBJECT
 public:
  OxSCamera(OXSCMOSCAMERA* manager, const ScmosDeviceEntry& entry);
  ~OxSCamera() override;

  int type() const override { return m_device ? m_device->typeCode() : kCameraDirectShow; }
  QString getTitle() const override;
  int open() override;
  bool isOpen() const override { return m_device != nullptr; }
  bool isColor() const override { return m_device && m_device->isColor(); }
  bool hasWBRoi() const override { return m_device && m_device->typeCode() == 6; }
  bool hasAERoi() const override { return m_device && m_device->hasModel(); }
  bool hasSensorControl() const override { return m_device && m_device->hasModel(); }
  void snap(bool on) override;
  void close() override;
  void applyParams(ParamsCfg* cfg) override;
  pCameraParam loadParamsCfg() override;
  void saveParamsCfg() override;
  void loadResolutions() override;
  void getAuxRects(QRect* blackBalance, QRect* exposure, QRect* whiteBalance) const override;

 public slots:
  void setRegion(QRect rect, eAuxRectType type) override;
  void refreshRegions(int panel) override;
  void setExposureTime(int value) override;
  void setExposureTarget(int value) override;
  void setExposureGain(int value) override;
  void setAutoExposure(bool on) override;
  void setAutoWhiteBalance(int mode) override;
  void whiteBalanceOnce() override;
  void setColourTemperature(int value) override;
  void setWhiteBalanceRed(int value) override;
  void setWhiteBalanceGreen(int value) override;
  void setWhiteBalanceBlue(int value) override;
  void setHue(int value) override;
  void setSaturation(int value) override;
  void setBrightness(int value) override;
  void setContrast(int value) override;
  void setGamma(int value) override;
  void setHFlip(bool on) override;
  void setVFlip(bool on) override;
  void setPowerFrequency(int index) override;
  void setPreviewResolution(int index) override;
  void resetExposure() override;
  void resetWhiteBalance() override;
  void resetColour() override;
  void resetProcessing() override;
  void setWhiteBalanceMode(int mode) override;
  void setSharpness(int value) override;
  void setDenoise(int value) override;
  void setExpTimeRange(int minimum, int maximum, int* sliderMinimum, int* sliderMaximum) override;
  int expTimeToSlider(int microseconds) const override;
  int sliderToExpTime(int position) const override;
  void captureImage() override;
  void toggleRecording() override;

 private slots:
  void onImageCome();
  void onRemoved();
  void onMonitor();

 private:
  void applyToDevice(const ParamsCfg& p);
  void loadAuxRects();
  void syncAERect();
  QRect mirrored(const QRect& r) const;
  void putColourGain(int entry, int item, eEvent event, int value);
  void putSetting(int entry, eEvent event, int value, void (OXSCMOSV4L2::*set)(int));
  void putPicture(int entry, OXSCMOSV4L2::Picture picture, eEvent event, int value);
  bool log2Exposure() const;

  OXSCMOSCAMERA* m_manager;
  ScmosDeviceEntry m_entry;
  OXSCMOSV4L2* m_device = nullptr;
  QRect m_aeRect;
  QRect m_wbRect;
  QTimer* m_monitor = nullptr;
  bool m_softVFlip = false;
  bool m_softHFlip = false;
  // The exposure minimum the slider was last given, in microseconds.
  int m_linearMin = 0;
};
