// A simulated device that is plugged in or unplugged announces itself as the
// udev daemon announces a real USB device once its node is ready: one
// "libudev" datagram to the udev group of the kernel's device-event netlink,
// with the sender's credentials, which every udev monitor of the network
// namespace hears. Only when VANTREL_SIM_UEVENT=1 asks for it: a test sets
// it inside a user, network and mount namespace of its own, so no listener
// outside the test hears a device that does not exist. Elsewhere the send
// is refused (sending to the group needs the network administration right
// of the namespace), and the notice is silently left out.
#include "uevent.h"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vsim {
namespace {

constexpr uint32_t kUdevGroup = 2;
constexpr uint32_t kUdevMagic = 0xfeedcafe;

// The header that tells a udev monitor's socket filter and parser a
// daemon's message from the kernel's; the hashes go in network order.
struct UdevHeader {
  char prefix[8];
  uint32_t magic;
  uint32_t headerSize;
  uint32_t propertiesOffset;
  uint32_t propertiesLength;
  uint32_t subsystemHash;
  uint32_t devtypeHash;
  uint32_t tagBloomHigh;
  uint32_t tagBloomLow;
};

// MurmurHash2 with seed 0: the hash udev filters subsystems and device
// types by.
uint32_t Murmur2(const char* text) {
  constexpr uint32_t m = 0x5bd1e995;
  size_t len = std::strlen(text);
  uint32_t h = static_cast<uint32_t>(len);
  const auto* data = reinterpret_cast<const unsigned char*>(text);
  for (; len >= 4; data += 4, len -= 4) {
    uint32_t k;
    std::memcpy(&k, data, 4);
    k *= m;
    k ^= k >> 24;
    k *= m;
    h = h * m ^ k;
  }
  switch (len) {
    case 3:
      h ^= uint32_t(data[2]) << 16;
      [[fallthrough]];
    case 2:
      h ^= uint32_t(data[1]) << 8;
      [[fallthrough]];
    case 1:
      h ^= data[0];
      h *= m;
  }
  h ^= h >> 13;
  h *= m;
  h ^= h >> 15;
  return h;
}

void AddProperty(std::string& out, const std::string& property) {
  out += property;
  out += '\0';
}

}  // namespace

void AnnounceDevice(const char* action, int id) {
  const char* wanted = std::getenv("VANTREL_SIM_UEVENT");
  if (!wanted || std::strcmp(wanted, "1") != 0 || id <= 0) return;
  static std::atomic<unsigned> sequence{0};
  std::string properties;
  AddProperty(properties, std::string("ACTION=") + action);
  AddProperty(properties, "DEVPATH=/devices/vsim/usb" + std::to_string(id));
  AddProperty(properties, "SUBSYSTEM=usb");
  AddProperty(properties, "DEVTYPE=usb_device");
  AddProperty(properties, "SEQNUM=" + std::to_string(++sequence));

  UdevHeader header{};
  std::memcpy(header.prefix, "libudev", 8);
  header.magic = htonl(kUdevMagic);
  header.headerSize = sizeof(header);
  header.propertiesOffset = sizeof(header);
  header.propertiesLength = static_cast<uint32_t>(properties.size());
  header.subsystemHash = htonl(Murmur2("usb"));
  header.devtypeHash = htonl(Murmur2("usb_device"));

  const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
  if (fd < 0) return;
  sockaddr_nl to{};
  to.nl_family = AF_NETLINK;
  to.nl_groups = kUdevGroup;
  iovec parts[2] = {{&header, sizeof(header)}, {properties.data(), properties.size()}};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
  msghdr message{};
  message.msg_name = &to;
  message.msg_namelen = sizeof(to);
  message.msg_iov = parts;
  message.msg_iovlen = 2;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  cmsghdr* credentials = CMSG_FIRSTHDR(&message);
  credentials->cmsg_level = SOL_SOCKET;
  credentials->cmsg_type = SCM_CREDENTIALS;
  credentials->cmsg_len = CMSG_LEN(sizeof(ucred));
  const ucred self{getpid(), getuid(), getgid()};
  std::memcpy(CMSG_DATA(credentials), &self, sizeof(self));
  (void)sendmsg(fd, &message, 0);
  close(fd);
}

}  // namespace vsim
