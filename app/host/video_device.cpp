#include "host/video_device.h"

#include <errno.h>
#include <fcntl.h>
#include <libudev.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

namespace {

int retryIoctl(int fd, unsigned long request, void* argument) {
  int rc;
  do rc = ::ioctl(fd, request, argument);
  while (rc < 0 && errno == EINTR);
  return rc;
}

class SystemVideoDevice : public VideoDevice {
 public:
  explicit SystemVideoDevice(int fd) : m_fd(fd) {}
  ~SystemVideoDevice() override { ::close(m_fd); }
  int ioctl(unsigned long request, void* argument, int* error) override {
    const int rc = retryIoctl(m_fd, request, argument);
    if (rc < 0 && error) *error = errno;
    return rc < 0 ? -1 : 0;
  }
  void* mmap(size_t length, off_t offset) override {
    void* p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, offset);
    return p == MAP_FAILED ? nullptr : p;
  }
  void munmap(void* address, size_t length) override { ::munmap(address, length); }
  int poll(int timeoutMs) override {
    pollfd p{m_fd, POLLIN, 0};
    int rc;
    do rc = ::poll(&p, 1, timeoutMs);
    while (rc < 0 && errno == EINTR);
    if (rc < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return -1;
    return rc > 0 ? 1 : 0;
  }

 private:
  int m_fd;
};

uint16_t hexAttribute(udev_device* device, const char* name) {
  const char* text = device ? udev_device_get_sysattr_value(device, name) : nullptr;
  return text ? uint16_t(std::strtoul(text, nullptr, 16)) : 0;
}

// The unit identifiers of the video-control extension units (class-specific
// interface descriptors of subtype 6) in the USB device's descriptors.
QVector<uint8_t> extensionUnits(udev_device* usb) {
  QVector<uint8_t> units;
  const char* path = usb ? udev_device_get_syspath(usb) : nullptr;
  if (!path) return units;
  QFile file(QString::fromLocal8Bit(path) + "/descriptors");
  if (!file.open(QIODevice::ReadOnly)) return units;
  const QByteArray d = file.readAll();
  for (int i = 0; i + 4 <= d.size();) {
    const int length = uchar(d[i]);
    if (length < 2 || i + length > d.size()) break;
    if (uchar(d[i + 1]) == 0x24 && uchar(d[i + 2]) == 0x06) units.append(uchar(d[i + 3]));
    i += length;
  }
  return units;
}

bool isCaptureNode(const char* node, QString* name) {
  const int fd = ::open(node, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  v4l2_capability cap{};
  const bool ok = retryIoctl(fd, VIDIOC_QUERYCAP, &cap) == 0;
  ::close(fd);
  const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
  if (!ok || !(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) return false;
  *name = QString::fromUtf8(reinterpret_cast<const char*>(cap.card),
                            int(strnlen(reinterpret_cast<const char*>(cap.card), sizeof cap.card)));
  return true;
}

class SystemVideoDevices : public VideoDeviceProvider {
 public:
  QVector<VideoNodeInfo> list() override {
    QVector<VideoNodeInfo> nodes;
    udev* u = udev_new();
    if (!u) return nodes;
    udev_enumerate* e = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(e, "video4linux");
    udev_enumerate_scan_devices(e);
    for (udev_list_entry* it = udev_enumerate_get_list_entry(e); it; it = udev_list_entry_get_next(it)) {
      udev_device* dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(it));
      const char* node = dev ? udev_device_get_devnode(dev) : nullptr;
      VideoNodeInfo info;
      if (node && isCaptureNode(node, &info.name)) {
        info.node = QString::fromLocal8Bit(node);
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device");
        info.vendor = hexAttribute(usb, "idVendor");
        info.product = hexAttribute(usb, "idProduct");
        info.extensionUnits = extensionUnits(usb);
        nodes.append(info);
      }
      if (dev) udev_device_unref(dev);
    }
    udev_enumerate_unref(e);
    udev_unref(u);
    return nodes;
  }
  std::unique_ptr<VideoDevice> open(const QString& node) override {
    const int fd = ::open(node.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<SystemVideoDevice>(fd);
  }
};

VideoDeviceProvider* g_installed = nullptr;

}  // namespace

VideoDeviceProvider& videoDevices() {
  static SystemVideoDevices system;
  return g_installed ? *g_installed : system;
}

void setVideoDeviceProvider(VideoDeviceProvider* provider) { g_installed = provider; }
