#pragma once
// A video-class camera on a Video4Linux2 capture node: its sizes, streaming
// by memory-mapped buffers on a capture thread of its own, and its controls.
// The capture thread turns each frame (YUYV, NV12 or MJPG through the second
// library's decoder) into a 24-bit bottom-up bitmap, leaves it in a hand-over
// slot and raises imageCome, which crosses to the receiver's thread queued;
// the receiver takes the frame with takeFrame. While one frame waits in the
// slot, later ones are dropped. A node that goes away ends the thread with
// removed().

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QVector>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "camera/v4l2/supported_devices.h"
#include "camera/v4l2/uvc_xu.h"
#include "host/video_device.h"

class OxSCMOS : public QObject {
  Q_OBJECT
 signals:
  void imageCome();
  void removed();
};

class OXSCMOSV4L2 : public OxSCMOS {
  Q_OBJECT
 public:
  OXSCMOSV4L2(const QString& path, std::unique_ptr<VideoDevice> device, const VideoNodeInfo& info);
  ~OXSCMOSV4L2() override;

  bool open();
  QList<QSize> getResolutions() const { return m_resolutions; }
  void setResolution(int index);
  QSize getSize() const { return QSize(m_width, m_height); }
  int typeCode() const { return m_type; }
  bool hasModel() const { return m_model != nullptr; }
  // Copies the frame waiting in the slot into out when it has capacity
  // bytes, and empties the slot; false when no frame of that size waited.
  bool takeFrame(uint8_t* out, size_t capacity, int* width, int* height);

  // Controls, in the device's units (exposure in microseconds).
  bool hasAutoExposure();
  void setAutoExposure(bool on);
  bool hasBacklightComp();
  void getExpTargetRange(int* min, int* max, int* def);
  void setExpTarget(int v);
  int getExpTime();
  void setAERect(const QRect& rect);
  QRect getAERect();
  int getGain();
  void getExpTimeRange(int* min, int* max, int* def);
  void setExpTime(int v);
  void getGainRange(int* min, int* max, int* def);
  void setGain(int v);
  bool hasGain();
  bool isColor();
  void awbOnce();
  void getColourGainRange(int item, int* min, int* max, int* def);
  void setColourGain(int item, int v);
  int getColourGain(int item);
  bool isAutoWB();
  void setAutoWB(int on);
  void getWBTempRange(int* min, int* max, int* def);
  void setWBTemp(int v);
  int getWBTemp();
  bool hasWBTemp();
  void setWBMode(int mode);
  void setWBRect(const QRectF& rect);
  enum class Picture { Hue, Saturation, Brightness, Contrast, Gamma };
  void getPictureRange(Picture which, int* min, int* max, int* def);
  void setPicture(Picture which, int v);
  int getPowerFrequency();
  void setPowerFrequency(int v);
  void setMonochrome(bool on);
  // Whether the device takes flip commands on an axis (0 horizontal, 1 vertical).
  bool isFlipped(int axis);
  void setFlip(int axis, bool on);
  void getSharpnessRange(int* min, int* max, int* def);
  void setSharpness(int v);
  void getDenoiseRange(int* min, int* max, int* def);
  void setDenoise(int v);

  // Exposure in the log2-seconds form of a plain device, and back.
  static int log2SecondsToMicroseconds(int v);
  static int microsecondsToLog2Seconds(int microseconds);

 private:
  struct Buffer {
    void* start = nullptr;
    size_t length = 0;
  };
  struct SizeFormat {
    QSize size;
    uint32_t fourcc;
  };

  int xioctl(unsigned long request, void* arg);
  void readFormats();
  bool configure(const SizeFormat& format);
  bool startCapture();
  void stopCapture();
  void captureLoop();
  bool convert(const Buffer& buffer, size_t used);
  // How the controls are reached: the firmware's register windows (type
  // codes 4, 5 and 6), an extension-unit model, or plain V4L2 controls.
  enum class Kind { Window4, Window5, Window6, Model, Plain };
  Kind kind() const;
  void mapWindowControls();
  static void pause(int ms);
  bool paWrite(int reg, int v);
  int paRead(int reg, bool* ok = nullptr);
  bool ccWrite(int reg, int v);
  int ccRead(int reg, bool* ok = nullptr);
  void ccRange(int reg, int* min, int* max, int* def);
  void ccWriteWbMode(int mode);
  bool vpaSet(uint32_t cid, int v);
  int vpaGet(uint32_t cid);
  void vpaRange(uint32_t cid, int* min, int* max, int* def);
  int ctrlValue(uint32_t cid);
  bool queryRange(uint32_t cid, int* min, int* max, int* def);
  bool getCtrl(uint32_t cid, int* v);
  bool setCtrl(uint32_t cid, int v);
  int xuValue(int item);

  QString m_path;
  std::unique_ptr<VideoDevice> m_device;
  VideoNodeInfo m_info;
  int m_type = 3;
  std::unique_ptr<OXSCMOSXUV4L2> m_model;
  // The exposure range as the device gave it; -1 until read.
  int m_expRange[3] = {-1, -1, -1};
  std::vector<SizeFormat> m_formats;
  QList<QSize> m_resolutions;
  int m_formatIndex = 0;
  // Frame geometry; set only while the capture thread is stopped.
  int m_width = 0;
  int m_height = 0;
  uint32_t m_fourcc = 0;
  uint32_t m_stride = 0;
  std::vector<Buffer> m_buffers;
  std::vector<uint8_t> m_frame;
  // The hand-over slot, guarded by m_handoffLock.
  std::mutex m_handoffLock;
  std::vector<uint8_t> m_handoff;
  int m_handoffWidth = 0;
  int m_handoffHeight = 0;
  bool m_pending = false;
  void* m_decoder = nullptr;
  std::thread m_thread;
  std::atomic<bool> m_running{false};
};

// Lists the supported video-class cameras and opens one by its path.
class OXSCMOSCAMERA : public QObject {
  Q_OBJECT
 public:
  virtual QVector<ScmosDeviceEntry> enumDevices() = 0;
  virtual OXSCMOSV4L2* openDevice(const QString& path) = 0;
 signals:
  void scmosHotPlug(QString);
};

class OXSCMOSCAMERAV4L2 : public OXSCMOSCAMERA {
  Q_OBJECT
 public:
  QVector<ScmosDeviceEntry> enumDevices() override;
  OXSCMOSV4L2* openDevice(const QString& path) override;
};
