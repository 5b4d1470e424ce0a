// Sockets, network adapters and address changes for the GigE transport:
// POSIX sockets in place of Winsock, getifaddrs and sysfs in place of the IP
// helper, a netlink socket in place of the address-change notification.
// Addresses are IPv4 in network byte order (as in sockaddr_in); socket
// handles are file descriptors, -1 when closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::host {

struct NetAddr {
  uint32_t addr = 0;  // network order
  uint16_t port = 0;  // host order
  bool operator==(const NetAddr& o) const { return addr == o.addr && port == o.port; }
};

// The last socket error as the Winsock number a Part branches on where one
// exists (10051 unreachable, 10035 would block), else errno.
uint32_t LastNetError();
constexpr uint32_t kNetUnreachable = 10051;

// An IPv4 UDP socket, non-blocking; with `broadcast` SO_BROADCAST is set.
// -1 on failure (the error stays readable through LastNetError).
int UdpSocket(bool broadcast);
bool Bind(int sock, const NetAddr& at);
bool Connect(int sock, const NetAddr& to);
bool LocalAddress(int sock, NetAddr* out);
void CloseSocket(int sock);
// One datagram; what the system call returned (-1 on failure).
long SendTo(int sock, const void* data, size_t length, const NetAddr& to);
long Send(int sock, const void* data, size_t length);
// One datagram, non-blocking; <= 0 when none (or on failure).
long RecvFrom(int sock, void* buffer, size_t length, NetAddr* from);
long Recv(int sock, void* buffer, size_t length);
// Waits at most `ms` for any of the sockets to become readable; fills
// `readable` (same order, true/false). False when the wait failed.
bool WaitReadable(const std::vector<int>& socks, uint32_t ms, std::vector<bool>& readable);

// Dotted text of an address; parse of one (false when not an IPv4 text).
std::string AddrText(uint32_t addr);
bool ParseAddr(const std::string& text, uint32_t* addr);

// One network interface with an IPv4 address, as the system lists it.
struct Interface {
  std::string name;  // system name ("eth0"); also the adapter's name
  uint32_t ifindex = 0;
  uint32_t mtu = 0;
  uint8_t mac[6] = {};
  uint32_t macLength = 0;  // 6 for Ethernet
  bool ethernet = false;   // link type Ethernet
  bool wireless = false;   // an IEEE 802.11 interface
  bool up = false;         // operationally up
  int32_t speed = 0;       // Mbit/s, 0 when unknown
  uint32_t addr = 0;       // first IPv4 address, network order
};
// Every interface with at least one IPv4 address, in the system's order;
// only those VANTREL_NET_INTERFACES names when it is set (the test seam that
// keeps test programs off real networks).
std::vector<Interface> ListInterfaces();

// Address changes of the machine: a netlink socket subscribed to IPv4
// address and link changes. -1 when it cannot be opened. Drain() reads
// every pending message and tells whether any arrived.
int OpenAddressWatch();
bool DrainAddressWatch(int sock);

// A wake-up pipe: Wake() makes the read end readable until Drain().
struct WakePipe {
  int read = -1;
  int write = -1;
  bool Open();
  void Wake();
  void Drain();
  void Close();
};

// A counter in shared memory that every process of this user shares, with a
// named semaphore beside it (created with mode 0600: no other user opens
// them). Falls back to a local counter when shared memory is unavailable.
class SharedCounter {
 public:
  SharedCounter() = default;
  ~SharedCounter();
  SharedCounter(const SharedCounter&) = delete;
  SharedCounter& operator=(const SharedCounter&) = delete;
  // Opens or creates the object `name` (no leading slash); false with `error`
  // set when the shared object could not be used (the local counter serves).
  bool Open(const std::string& name, std::string* error);
  uint32_t Load() const;
  // Atomically adds one and returns the new value.
  uint32_t Next();
  // The semaphore beside the counter: Post() signals one waiter of any
  // process; TryWait() takes a signal when there is one.
  void Post();
  bool TryWait();

 private:
  uint32_t local_ = 0;
  uint32_t* value_ = &local_;
  void* map_ = nullptr;
  void* sem_ = nullptr;
};

}  // namespace vantrel::host
