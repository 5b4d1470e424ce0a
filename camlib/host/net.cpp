/*
 * Wraps IPv4 datagram sockets, interface listing, address-change notices, a wake-up pipe and a
 * counter shared between processes. Sockets are created non-blocking, so a caller waits in
 * WaitReadable and then reads. Failures of the socket calls are left in errno, which LastNetError
 * translates, so it has to be asked before another call overwrites errno. The address watch and
 * the wake pipe are descriptors too and can be waited on with the sockets, then drained so that
 * they stop being readable.
 */
#include "host/net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/ethtool.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

namespace vantrel::host {
namespace {

// Only the port is converted, because addr is already in network order: on a little-endian machine
// port 0x0102 is stored as 0x0201.
sockaddr_in ToSockaddr(const NetAddr& a) {
  sockaddr_in s{};
  s.sin_family = AF_INET;
  s.sin_port = htons(a.port);
  s.sin_addr.s_addr = a.addr;
  return s;
}

// Interface facts through ioctl on a socket: they answer for the network
// namespace of the caller (sysfs shows the namespace it was mounted in).
bool InterfaceIoctl(unsigned long request, ifreq& req) {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const bool ok = ioctl(s, request, &req) == 0;
  close(s);
  return ok;
}

ifreq Request(const std::string& name) {
  ifreq req{};
  // The copy stops one byte short of the zeroed field, so the name stays terminated even when it
  // is too long.
  std::strncpy(req.ifr_name, name.c_str(), IFNAMSIZ - 1);
  return req;
}

uint32_t Mtu(const std::string& name) {
  ifreq req = Request(name);
  return InterfaceIoctl(SIOCGIFMTU, req) && req.ifr_mtu > 0 ? static_cast<uint32_t>(req.ifr_mtu) : 0;
}

// Wireless interfaces answer the wireless-extensions name query.
bool Wireless(const std::string& name) {
  ifreq req = Request(name);
  return InterfaceIoctl(0x8B01 /* SIOCGIWNAME */, req);
}

int32_t Speed(const std::string& name) {
  ethtool_cmd cmd{};
  cmd.cmd = ETHTOOL_GSET;
  ifreq req = Request(name);
  req.ifr_data = reinterpret_cast<char*>(&cmd);
  if (!InterfaceIoctl(SIOCETHTOOL, req)) return 0;
  const uint32_t speed = ethtool_cmd_speed(&cmd);
  // An unknown speed is reported by the driver as all ones, 0xFFFFFFFF, which the upper bound
  // turns into 0.
  return (speed > 0 && speed < 10000000) ? static_cast<int32_t>(speed) : 0;
}

// VANTREL_NET_INTERFACES, when set, names the only interfaces that are
// listed (separated by ',' or ':'; "none" lists none). Test programs set it so
// that the GigE transport never sends on a real network.
bool Admitted(const std::string& name) {
  const char* only = std::getenv("VANTREL_NET_INTERFACES");
  if (!only) return true;
  const std::string list = only;
  size_t at = 0;
  // With "eth0,wlan0" the parts start at 0 and 5; the last one has no separator after it and ends
  // the loop. Names must match whole, so "eth" does not admit eth0, and an empty variable admits
  // no interface.
  while (at <= list.size()) {
    const size_t end = list.find_first_of(",:", at);
    if (list.substr(at, end == std::string::npos ? std::string::npos : end - at) == name) return true;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return false;
}

}  // namespace

uint32_t LastNetError() {
  switch (errno) {
    case ENETUNREACH:
    case EHOSTUNREACH:
      return kNetUnreachable;
    case EAGAIN:
      return 10035;
    default:
      return static_cast<uint32_t>(errno);
  }
}

int UdpSocket(bool broadcast) {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  if (broadcast) {
    const int on = 1;
    if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0) {
      // close may change errno, so the reason for the failure is saved across it for LastNetError.
      const int e = errno;
      close(s);
      errno = e;
      return -1;
    }
  }
  return s;
}

bool Bind(int sock, const NetAddr& at) {
  const sockaddr_in s = ToSockaddr(at);
  return bind(sock, reinterpret_cast<const sockaddr*>(&s), sizeof(s)) == 0;
}

// On a UDP socket this sends nothing: it fixes the peer, which Send needs, and limits what is
// received to datagrams from that peer.
bool Connect(int sock, const NetAddr& to) {
  const sockaddr_in s = ToSockaddr(to);
  return connect(sock, reinterpret_cast<const sockaddr*>(&s), sizeof(s)) == 0;
}

// After a Bind to port 0 this is how the port chosen by the kernel is learned.
bool LocalAddress(int sock, NetAddr* out) {
  sockaddr_in s{};
  socklen_t len = sizeof(s);
  if (getsockname(sock, reinterpret_cast<sockaddr*>(&s), &len) != 0) return false;
  out->addr = s.sin_addr.s_addr;
  out->port = ntohs(s.sin_port);
  return true;
}

void CloseSocket(int sock) {
  if (sock >= 0) close(sock);
}

long SendTo(int sock, const void* data, size_t length, const NetAddr& to) {
  const sockaddr_in s = ToSockaddr(to);
  return sendto(sock, data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&s), sizeof(s));
}

long Send(int sock, const void* data, size_t length) { return send(sock, data, length, MSG_NOSIGNAL); }

long RecvFrom(int sock, void* buffer, size_t length, NetAddr* from) {
  sockaddr_in s{};
  socklen_t len = sizeof(s);
  const long n = recvfrom(sock, buffer, length, 0, reinterpret_cast<sockaddr*>(&s), &len);
  // A datagram of length 0 is valid and also fills in the sender; on failure the caller's record
  // stays untouched.
  if (n >= 0 && from) {
    from->addr = s.sin_addr.s_addr;
    from->port = ntohs(s.sin_port);
  }
  return n;
}

long Recv(int sock, void* buffer, size_t length) { return recv(sock, buffer, length, 0); }

bool WaitReadable(const std::vector<int>& socks, uint32_t ms, std::vector<bool>& readable) {
  std::vector<pollfd> fds(socks.size());
  for (size_t i = 0; i < socks.size(); ++i) fds[i] = {socks[i], POLLIN, 0};
  readable.assign(socks.size(), false);
  const int n = poll(fds.data(), fds.size(), static_cast<int>(ms));
  // An interrupted wait counts as success with no socket readable, so the caller simply goes round
  // its loop again.
  if (n < 0) return errno == EINTR;
  // A pending socket error also counts as readable, so that the next receive collects it instead
  // of the wait returning at once again and again.
  for (size_t i = 0; i < socks.size(); ++i) readable[i] = (fds[i].revents & (POLLIN | POLLERR)) != 0;
  return true;
}

std::string AddrText(uint32_t addr) {
  char text[INET_ADDRSTRLEN] = {};
  in_addr a{};
  a.s_addr = addr;
  return inet_ntop(AF_INET, &a, text, sizeof(text)) ? text : "";
}

bool ParseAddr(const std::string& text, uint32_t* addr) {
  in_addr a{};
  if (inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
  *addr = a.s_addr;
  return true;
}

std::vector<Interface> ListInterfaces() {
  std::vector<Interface> out;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return out;
  // getifaddrs gives a separate entry for each address family, so the link facts are gathered
  // first and joined to the IPv4 entries by name in the second pass.
  std::map<std::string, Interface> links;  // link facts by name
  for (ifaddrs* a = all; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
    Interface& i = links[a->ifa_name];
    i.ifindex = static_cast<uint32_t>(ll->sll_ifindex);
    i.ethernet = ll->sll_hatype == ARPHRD_ETHER;
    i.macLength = ll->sll_halen;
    // Link addresses can be longer than mac: with a length of 20, six bytes are copied while
    // macLength still says 20.
    std::memcpy(i.mac, ll->sll_addr, ll->sll_halen < 6 ? ll->sll_halen : 6);
  }
  for (ifaddrs* a = all; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !Admitted(a->ifa_name)) continue;
    bool seen = false;
    for (const Interface& i : out) seen = seen || i.name == a->ifa_name;
    if (seen) continue;  // the first IPv4 address only
    Interface i = links.count(a->ifa_name) ? links[a->ifa_name] : Interface{};
    i.name = a->ifa_name;
    if (!i.ifindex) i.ifindex = if_nametoindex(a->ifa_name);
    i.addr = reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr;
    // IFF_UP alone means enabled by the administrator; IFF_RUNNING adds that the link is working,
    // so an unplugged cable counts as down.
    i.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    i.mtu = Mtu(i.name);
    i.wireless = Wireless(i.name);
    i.speed = Speed(i.name);
    out.push_back(i);
  }
  freeifaddrs(all);
  return out;
}

int OpenAddressWatch() {
  const int s = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (s < 0) return -1;
  sockaddr_nl nl{};
  nl.nl_family = AF_NETLINK;
  // Binding to these groups is what subscribes the socket; without them no change would be
  // announced.
  nl.nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_LINK;
  if (bind(s, reinterpret_cast<sockaddr*>(&nl), sizeof(nl)) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// The messages are not parsed, so the caller learns only that something changed and has to list
// the interfaces again. The loop ends because the socket is non-blocking.
bool DrainAddressWatch(int sock) {
  bool any = false;
  char buffer[8192];
  while (recv(sock, buffer, sizeof(buffer), 0) > 0) any = true;
  return any;
}

bool WakePipe::Open() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  read = fds[0];
  write = fds[1];
  return true;
}

void WakePipe::Wake() {
  if (write < 0) return;
  const char t = 't';
  // The member named write hides the system call, hence the leading colons. A failed write on a
  // full pipe does no harm, since the read end is readable already.
  [[maybe_unused]] const ssize_t n = ::write(write, &t, 1);
}

void WakePipe::Drain() {
  char buffer[64];
  while (read >= 0 && ::read(read, buffer, sizeof(buffer)) > 0) {
  }
}

void WakePipe::Close() {
  if (read >= 0) close(read);
  if (write >= 0) close(write);
  read = write = -1;
}

// Only this process's mapping and handle go; neither object is unlinked, so the count outlives its
// users.
SharedCounter::~SharedCounter() {
  if (map_) munmap(map_, sizeof(uint32_t));
  if (sem_) sem_close(static_cast<sem_t*>(sem_));
}

bool SharedCounter::Open(const std::string& name, std::string* error) {
  // The user number keeps users apart: "x" for user 1000 gives "/x-1000", and the semaphore
  // becomes "/x-1000-release".
  const std::string object = "/" + name + "-" + std::to_string(getuid());
  const int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // A shorter object grows with zero bytes; a longer one keeps its size.
  if (fstat(fd, &st) != 0 ||
      (st.st_size < static_cast<off_t>(sizeof(uint32_t)) && ftruncate(fd, sizeof(uint32_t)) != 0)) {
    *error = std::strerror(errno);
    close(fd);
    return false;
  }
  void* map = mmap(nullptr, sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping stays valid without the descriptor.
  close(fd);
  if (map == MAP_FAILED) {
    *error = std::strerror(errno);
    return false;
  }
  map_ = map;
  value_ = static_cast<uint32_t*>(map);
  // The starting count 0 applies only when the semaphore is created; an existing one keeps its
  // pending signals. Failure here does not fail Open: Post then does nothing and TryWait returns
  // false.
  sem_t* sem = sem_open((object + "-release").c_str(), O_CREAT, 0600, 0);
  sem_ = sem == SEM_FAILED ? nullptr : sem;
  return true;
}

uint32_t SharedCounter::Load() const { return __atomic_load_n(value_, __ATOMIC_SEQ_CST); }
// The atomic add gives each caller its own value even across processes; after 0xFFFFFFFF the count
// wraps to 0.
uint32_t SharedCounter::Next() { return __atomic_add_fetch(value_, 1u, __ATOMIC_SEQ_CST); }
void SharedCounter::Post() {
  if (sem_) sem_post(static_cast<sem_t*>(sem_));
}
bool SharedCounter::TryWait() { return sem_ && sem_trywait(static_cast<sem_t*>(sem_)) == 0; }

}  // namespace vantrel::host
