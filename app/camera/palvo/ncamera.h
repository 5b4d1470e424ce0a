#pragma once
// OxNCamera: a camera of the second camera library. It opens the device from
// its enumeration record, streams with the library's pull mode, reads and
// writes settings as numbered parameters and records with the library's own
// recorder. The library's events reach it through the host, queued to the
// GUI thread, as eventOccurred.

#include "camera/camera.h"
#include "palvo.h"

class OxNCamera : public OxCamera {
  Q_OBJECT
 public:
  explicit OxNCamera(const PalvoDevice& device);
  ~OxNCamera() override;

  int type() const override { return kCameraSecondLib; }
  QString getTitle() const override;
  int open() override;
  bool isOpen() const override { return m_handle != nullptr; }
  void close() override;
  bool isColor() const override { return m_handle && m_current[kParamMonochrome].enabled; }
  bool hasWBRoi() const override;
  void snap(bool on) override;
  pCameraParam loadParamsCfg() override;
  void saveParamsCfg() override;
  void loadResolutions() override;
  void getAuxRects(QRect* blackBalance, QRect* exposure, QRect* whiteBalance) const override;
  void startRecord(int width, int height) override;
  void stopRecord() override;

  QString displayName() const;
  void* handle() const { return m_handle; }

 public slots:
  void setExposureTime(int v) override { put(1, kParamExpoTime, kEvtExpoTime, v); }
  void setExposureTarget(int v) override { put(3, kParamAutoExpoTarget, kEvtExpoTarget, v); }
  void setExposureGain(int v) override { put(2, kParamExpoGain, kEvtExpoGain, v); }
  void setAutoExposure(bool on) override { put(11, kParamAutoExpo, eEvent(-1), on); }
  void setLowLightCompensation(bool on) override { put(17, kParamExpoComp, eEvent(-1), on); }
  void setAutoWhiteBalance(int mode) override;
  void whiteBalanceOnce() override;
  void setColourTemperature(int v) override;
  void setTint(int v) override { put(5, kParamWbTint, kEvtWbTint, v); }
  void setWhiteBalanceRed(int v) override { put(19, kParamWbRed, kEvtWbRed, v); }
  void setWhiteBalanceGreen(int v) override { put(20, kParamWbGreen, kEvtWbGreen, v); }
  void setWhiteBalanceBlue(int v) override { put(21, kParamWbBlue, kEvtWbBlue, v); }
  void setHue(int v) override { put(7, kParamHue, kEvtHue, v); }
  void setSaturation(int v) override { put(8, kParamSaturation, kEvtSaturation, v); }
  void setBrightness(int v) override { put(9, kParamBrightness, kEvtBrightness, v); }
  void setContrast(int v) override { put(6, kParamContrast, kEvtContrast, v); }
  void setGamma(int v) override { put(10, kParamGamma, kEvtGamma, v); }
  void setSharpness(int v) override;
  void setDenoise(int v) override;
  void setColour(bool colour) override;
  void setHFlip(bool on) override;
  void setVFlip(bool on) override;
  void resetExposure() override;
  void resetWhiteBalance() override;
  void resetColour() override;
  void resetProcessing() override;
  void setPowerFrequency(int index) override;
  void setPreviewResolution(int index) override;
  void setRegion(QRect rect, eAuxRectType type) override;
  void refreshRegions(int panel) override;
  void captureImage() override;
  void toggleRecording() override;
  void handleDeviceEvent(uint flag, uint param) override;

 private:
  void put(int id, int entry, eEvent event, int value);
  int get(int id);
  int vflipId() const;
  int hflipId() const;
  int32_t deviceWord(size_t offset) const;
  void onImage();
  void putDefault(int id, int entry, eEvent event);
  void loadWbRegion();
  void refreshWbRegion();
  QRect mirrored(const QRect& r, int width, int height) const;

  void* m_handle = nullptr;
  PalvoDevice m_device;
  // Live-view pixels, right and bottom inclusive.
  QRect m_wbRect{QPoint(0, 0), QPoint(-1, -1)};
};
