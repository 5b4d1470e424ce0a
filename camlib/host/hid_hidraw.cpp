/*
 * Reaches USB HID devices through the kernel's hidraw nodes, offered as a table of plain
 * functions. A caller lists the devices, gives a listed instance name to Open, passes the
 * resulting pointer to the report calls and ends with Close. The descriptor behind that pointer is
 * the only state kept between calls. Trouble with udev shows as an empty list.
 */
#include "host/hid_hidraw.h"

#include <fcntl.h>
#include <libudev.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/overlapped.h"

namespace vantrel::host {
namespace {

struct Hidraw {
  int fd;
};

// The attribute text is read as hex, so "0547" gives 0x0547; a missing attribute gives 0.
uint16_t HexAttribute(udev_device* device, const char* name) {
  const char* text = udev_device_get_sysattr_value(device, name);
  return text ? static_cast<uint16_t>(std::strtoul(text, nullptr, 16)) : 0;
}

uint32_t List(VantrelHidDeviceInfo* out, uint32_t max) {
  udev* u = udev_new();
  if (!u) return 0;
  udev_enumerate* e = udev_enumerate_new(u);
  uint32_t n = 0;
  if (e && udev_enumerate_add_match_subsystem(e, "hidraw") >= 0 && udev_enumerate_scan_devices(e) >= 0) {
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e)) {
      if (n >= max) break;
      udev_device* device = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
      if (!device) continue;
      udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
      const char* name = udev_device_get_sysname(device);
      // A name that does not fit is skipped, because a cut one would lead Open to another node or
      // to none.
      if (usb && name && std::strlen(name) < sizeof out[n].instance) {
        VantrelHidDeviceInfo& info = out[n++];
        std::memset(&info, 0, sizeof info);
        info.vendor = HexAttribute(usb, "idVendor");
        info.product = HexAttribute(usb, "idProduct");
        std::snprintf(info.instance, sizeof info.instance, "%s", name);
      }
      // The USB parent belongs to this device and is released with it, so it gets no unref of its
      // own; name also ends here and must be copied before.
      udev_device_unref(device);
    }
  }
  if (e) udev_enumerate_unref(e);
  udev_unref(u);
  return n;
}

uint32_t Open(const char* instance, void** device) {
  // A slash could lead out of /dev, so only a bare name such as "hidraw0" is accepted.
  if (!instance || std::strchr(instance, '/')) return kErrorFileNotFound;
  const int fd = open((std::string("/dev/") + instance).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EPERM ? kErrorAccessDenied : kErrorFileNotFound;
  *device = new Hidraw{fd};
  return 0;
}

void Close(void* device) {
  auto* h = static_cast<Hidraw*>(device);
  close(h->fd);
  delete h;
}

// The report calls take the buffer with its report identifier first.
uint32_t SetOutput(void* device, const uint8_t* report, uint32_t length) {
  // The ioctl works on a copy, so the caller's const report stays as it was.
  std::string copy(reinterpret_cast<const char*>(report), length);
  return ioctl(static_cast<Hidraw*>(device)->fd, HIDIOCSOUTPUT(length), copy.data()) < 0 ? kErrorGenFailure : 0;
}

uint32_t GetInput(void* device, uint8_t* report, uint32_t length) {
  return ioctl(static_cast<Hidraw*>(device)->fd, HIDIOCGINPUT(length), report) < 0 ? kErrorGenFailure : 0;
}

constexpr VantrelHidOps kOps = {List, Open, Close, SetOutput, GetInput};

}  // namespace

const VantrelHidOps* HidrawOps() { return &kOps; }

}  // namespace vantrel::host
