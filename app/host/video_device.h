#pragma once
// The video-capture device seam: a Video4Linux2 capture node reached through
// open, I/O-control, mmap and poll, and the list of such nodes with the USB
// identity of the device behind each. The system provider goes to /dev/video*
// and udev; a test installs a provider of its own that answers the same
// calls from a simulated device.

#include <sys/types.h>
#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <memory>

struct VideoNodeInfo {
  QString node;         // "/dev/video0"
  QString name;         // the capture card's name
  uint16_t vendor = 0;  // of the USB device behind the node
  uint16_t product = 0;
  // Unit identifiers of the device's extension units, in descriptor order.
  QVector<uint8_t> extensionUnits;
};

class VideoDevice {
 public:
  virtual ~VideoDevice() = default;
  // 0, or -1 with the errno value in *error.
  virtual int ioctl(unsigned long request, void* argument, int* error) = 0;
  virtual void* mmap(size_t length, off_t offset) = 0;  // null on failure
  virtual void munmap(void* address, size_t length) = 0;
  // 1 readable, 0 time-out, -1 failure (the device went away).
  virtual int poll(int timeoutMs) = 0;
};

class VideoDeviceProvider {
 public:
  virtual ~VideoDeviceProvider() = default;
  virtual QVector<VideoNodeInfo> list() = 0;
  virtual std::unique_ptr<VideoDevice> open(const QString& node) = 0;
};

// The provider in use: the system's unless a test installed another (which
// stays the caller's; null puts the system's back).
VideoDeviceProvider& videoDevices();
void setVideoDeviceProvider(VideoDeviceProvider* provider);
