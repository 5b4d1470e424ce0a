/*
 * Answers device-node calls from sysfs, without keeping any state between calls. IdOf turns a
 * sysfs folder into an identifier and DirOf turns it back, checking that the node still exists;
 * Property, Parent and SetEnabled each start with DirOf, so a device that has left yields an error
 * code. List names USB devices only, while Parent can climb from them to other nodes, which get
 * the second identifier form.
 */
#include "host/node_sysfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "host/cfgmgr.h"

namespace vantrel::host {
namespace {

constexpr char kUsbDevices[] = "/sys/bus/usb/devices/";
constexpr char kDevices[] = "/sys/devices/";
constexpr char kUsbPrefix[] = "USB\\";
constexpr char kOtherPrefix[] = "SYSFS\\";

std::string ReadAttribute(const std::string& dir, const char* name) {
  std::ifstream in(dir + "/" + name);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line;
}

// Interface folders, which lie beside the devices on the USB bus, have no idVendor and so are left
// out.
bool IsUsbDevice(const std::string& dir) { return !ReadAttribute(dir, "idVendor").empty(); }

// Accepts text with or without "0x": "0x8086" gives "8086" and "54c" gives "054C". Text that is
// not hex gives "0000".
std::string UpperHex4(const std::string& hex) {
  const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
  char out[8];
  std::snprintf(out, sizeof out, "%04lX", v & 0xFFFF);
  return out;
}

std::string Basename(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// "USB\VID_0547&PID_1234\1-2" for a USB device, "SYSFS\<path under
// /sys/devices>" for any other node.
std::string IdOf(const std::string& dir) {
  if (IsUsbDevice(dir))
    return std::string(kUsbPrefix) + "VID_" + UpperHex4(ReadAttribute(dir, "idVendor")) + "&PID_" +
           UpperHex4(ReadAttribute(dir, "idProduct")) + "\\" + Basename(dir);
  // The folder must lie under /sys/devices/, whose length is cut off: "/sys/devices/pci0000:00"
  // becomes "SYSFS\pci0000:00".
  return std::string(kOtherPrefix) + dir.substr(sizeof kDevices - 1);
}

// The sysfs folder of a node, or empty for a text no node has.
std::string DirOf(const char* node) {
  const std::string id = node ? node : "";
  if (id.rfind(kUsbPrefix, 0) == 0) {
    const size_t slash = id.find_last_of('\\');
    const std::string name = id.substr(slash + 1);
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') return {};
    char real[PATH_MAX];
    // The identifier is rebuilt and compared, so if another product now sits at port 1-2, the old
    // identifier finds nothing rather than the wrong device.
    if (!realpath((kUsbDevices + name).c_str(), real) || !IsUsbDevice(real) || IdOf(real) != id) return {};
    return real;
  }
  if (id.rfind(kOtherPrefix, 0) == 0) {
    char real[PATH_MAX];
    const std::string path = kDevices + id.substr(sizeof kOtherPrefix - 1);
    // The check comes after links and ".." are resolved, so an identifier cannot name a folder
    // elsewhere. The bare prefix fails as well, because the resolved path has no final slash.
    if (!realpath(path.c_str(), real) || std::strncmp(real, kDevices, sizeof kDevices - 1) != 0) return {};
    return real;
  }
  return {};
}

uint32_t PutText(const std::string& text, char* out, uint32_t size) {
  if (text.empty()) return CR_NO_SUCH_VALUE;
  // The terminator counts: "abc" needs a size of 4. Nothing is written when the text does not fit,
  // and the needed size is not reported.
  if (!out || text.size() + 1 > size) return CR_BUFFER_SMALL;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return CR_SUCCESS;
}

std::string HardwareId(const std::string& dir) {
  if (IsUsbDevice(dir))
    return "USB\\VID_" + UpperHex4(ReadAttribute(dir, "idVendor")) + "&PID_" +
           UpperHex4(ReadAttribute(dir, "idProduct")) + "&REV_" + UpperHex4(ReadAttribute(dir, "bcdDevice"));
  const std::string vendor = ReadAttribute(dir, "vendor");
  const std::string device = ReadAttribute(dir, "device");
  // Having all three attributes marks a PCI function; vendor "0x8086" with device "0x1e31" gives
  // "PCI\VEN_8086&DEV_1E31".
  if (!vendor.empty() && !device.empty() && !ReadAttribute(dir, "class").empty())
    return "PCI\\VEN_" + UpperHex4(vendor) + "&DEV_" + UpperHex4(device);
  const std::string hid = ReadAttribute(dir, "firmware_node/hid");
  return hid.empty() ? std::string() : "ACPI\\" + hid;
}

std::string Description(const std::string& dir) {
  std::string text = ReadAttribute(dir, "product");
  if (text.empty()) {
    char target[PATH_MAX];
    const ssize_t n = readlink((dir + "/driver").c_str(), target, sizeof target - 1);
    // readlink does not terminate its result, so the length is passed on; the last part of the
    // link is the driver's name.
    if (n > 0) text = Basename(std::string(target, static_cast<size_t>(n)));
  }
  return text.empty() ? Basename(dir) : text;
}

uint32_t List(char* out, uint32_t size) {
  std::string all;
  if (DIR* d = opendir(kUsbDevices)) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      char real[PATH_MAX];
      if (!realpath((std::string(kUsbDevices) + e->d_name).c_str(), real) || !IsUsbDevice(real)) continue;
      all += IdOf(real);
      all.push_back('\0');
    }
    closedir(d);
  }
  // A list of terminated identifiers; the caller reads the size it needs
  // from the return value when it was cut.
  if (out)
    std::memcpy(out, all.data(), all.size() < size ? all.size() : size);  // NOLINT(bugprone-not-null-terminated-result)
  return static_cast<uint32_t>(all.size());
}

uint32_t Property(const char* node, uint32_t property, char* out, uint32_t size) {
  const std::string dir = DirOf(node);
  if (dir.empty()) return CR_NO_SUCH_DEVNODE;
  switch (property) {
    case VANTREL_NODE_HARDWARE_ID:
      return PutText(HardwareId(dir), out, size);
    case VANTREL_NODE_DESCRIPTION:
      return PutText(Description(dir), out, size);
    case VANTREL_NODE_MANUFACTURER:
      return PutText(ReadAttribute(dir, "manufacturer"), out, size);
    default:
      return CR_NO_SUCH_VALUE;  // no friendly names or driver packages here
  }
}

uint32_t Parent(const char* node, char* out, uint32_t size) {
  const std::string dir = DirOf(node);
  if (dir.empty()) return CR_NO_SUCH_DEVNODE;
  const std::string parent = dir.substr(0, dir.find_last_of('/'));
  // For "/sys/devices/pci0000:00" the parent is "/sys/devices", 12 characters, and 12 + 1 <= 13
  // ends the climb.
  if (parent.size() + 1 <= sizeof kDevices - 1) return CR_NO_SUCH_DEVNODE;  // /sys/devices has none
  return PutText(IdOf(parent), out, size);
}

uint32_t SetEnabled(const char* node, int enable) {
  const std::string dir = DirOf(node);
  if (dir.empty() || !IsUsbDevice(dir)) return CR_NO_SUCH_DEVNODE;
  const int fd = open((dir + "/authorized").c_str(), O_WRONLY | O_CLOEXEC);
  const char value = enable ? '1' : '0';
  const bool ok = fd >= 0 && write(fd, &value, 1) == 1;
  // Saved before close can change it; when open failed, write was not tried and this is still the
  // error of open.
  const int error = errno;
  if (fd >= 0) close(fd);
  if (ok) return CR_SUCCESS;
  // A read-only sysfs counts as denied access, like a missing right to write.
  return error == EACCES || error == EPERM || error == EROFS ? CR_ACCESS_DENIED : CR_FAILURE;
}

constexpr VantrelNodeOps kOps = {List, Property, Parent, SetEnabled};

}  // namespace

const VantrelNodeOps* SysfsNodeOps() { return &kOps; }

}  // namespace vantrel::host
