// The network adapters the GigE transport uses, the small socket layer every
// GigE component sends through, and the transport's settings.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/net.h"

namespace vantrel::gige {

struct GAdapter {
  host::NetAddr local;  // the adapter's first IPv4 address, port 0
  uint8_t mac[6] = {};
  uint32_t ifindex = 0;
  uint32_t mtu = 0;
  int32_t speed = 0;  // Mbit/s
  std::string description;
  std::string name;
  std::string addrText;
  host::NetAddr broadcast;  // 255.255.255.255, the discovery port
  int sendSock = -1;
  int recvSock = -1;
  uint32_t sendCount = 0;
  uint32_t recvCount = 0;
};

// Index, MTU, MAC, name and local address all equal.
bool same_adapter(const GAdapter& a, const GAdapter& b);
// The adapter rules: an IPv4 address, MTU 1460 or more, a 6-byte MAC,
// Ethernet (or wireless with `wifi`), up, and no virtual-adapter maker in
// its description.
bool usable_adapter(const host::Interface& i, bool wifi);
// The usable adapters of the machine, as records with closed sockets.
std::vector<GAdapter> list_adapter();
// One broadcast socket bound to the adapter's address, as both its send and
// receive socket; false (both -1) when it could not be opened.
bool openadapter(GAdapter& adapter);

int sockudp(bool broadcast);
int socknew(const host::NetAddr& at, bool broadcast);
// A datagram shorter than 30 bytes goes out padded with zeros to 30.
long socksendto(int sock, const void* data, size_t length, const host::NetAddr& to);
long socksend(int sock, const void* data, size_t length);

// Settings: command time-out in ms (0 means 15), retry limit (below 2
// means 4), software-trigger resend count. The retry limit may change at
// run time (a camera's retry setting).
uint16_t cfg_timeout();
uint16_t cfg_retry();
uint16_t cfg_resend_trigger();
void set_cfg_retry(uint16_t retry);
// The library-wide settings as configured (0 when unset).
uint16_t cfg_raw_timeout();
uint16_t cfg_raw_retry();
// Flag-word bit 0x80000 doubles time-outs and retries.
bool debug_doubling();

}  // namespace vantrel::gige
