#include "gige/adapter.h"

#include <cstring>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "gige/command.h"

namespace vantrel::gige {
namespace {

// clang-format off
constexpr const char* kVirtualMakers[] = {"VirtualBox", "VMware", "Hyper-V", "TAP", "Npcap",
                                          "Wi-Fi Direct Virtual Adapter"};
// clang-format on
constexpr uint32_t kMinMtu = 1460;
// The retry limit set at run time; 0 while the configured one stands.
std::atomic<uint16_t> g_retry{0};

long Traced(long sent, const char* tag, size_t length) {
  if (sent <= 0) LOG_ERROR("%s: errno = %u, len = %u", tag, host::LastNetError(), static_cast<unsigned>(length));
  return sent;
}

// Sends one datagram, padded with zeros to the 30-byte minimum; a failure is
// traced with the unpadded length.
template <typename SendFn>
long Padded(const void* data, size_t length, const char* tag, SendFn send) {
  uint8_t padded[kMinDatagram] = {};
  if (length >= kMinDatagram) return Traced(send(data, length), tag, length);
  std::memcpy(padded, data, length);
  return Traced(send(padded, kMinDatagram), tag, length);
}

}  // namespace

bool same_adapter(const GAdapter& a, const GAdapter& b) {
  return a.ifindex == b.ifindex && a.mtu == b.mtu && std::memcmp(a.mac, b.mac, 6) == 0 && a.name == b.name &&
         a.local == b.local;
}

bool usable_adapter(const host::Interface& i, bool wifi) {
  if (!i.addr || i.mtu < kMinMtu || i.macLength != 6 || !i.up) return false;
  if (!(i.wireless ? wifi : i.ethernet)) return false;
  for (const char* maker : kVirtualMakers)
    if (i.name.find(maker) != std::string::npos) return false;
  return true;
}

std::vector<GAdapter> list_adapter() {
  std::vector<GAdapter> out;
  for (const host::Interface& i : host::ListInterfaces()) {
    if (!usable_adapter(i, Cfg().SupportWifi)) continue;
    GAdapter a;
    a.local = {i.addr, 0};
    std::memcpy(a.mac, i.mac, 6);
    a.ifindex = i.ifindex;
    a.mtu = i.mtu;
    a.speed = i.speed;
    a.name = i.name;
    bool ascii = true;
    for (char c : i.name) ascii = ascii && static_cast<unsigned char>(c) < 128;
    if (ascii) a.description = i.name;  // the system keeps no other description
    a.addrText = host::AddrText(i.addr);
    a.broadcast = {0xFFFFFFFFu, kPort};
    out.push_back(a);
  }
  LOG_DEBUG("%s: %u", "enum_adapter", static_cast<unsigned>(out.size()));
  return out;
}

int sockudp(bool broadcast) {
  const int s = host::UdpSocket(broadcast);
  if (s < 0) LOG_ERROR("%s: errno = %u", "socksetopt", host::LastNetError());
  return s;
}

int socknew(const host::NetAddr& at, bool broadcast) {
  const int s = sockudp(broadcast);
  if (s < 0) return -1;
  if (!host::Bind(s, at)) {
    LOG_ERROR("%s: errno = %u", "socknew", host::LastNetError());
    host::CloseSocket(s);
    return -1;
  }
  return s;
}

bool openadapter(GAdapter& a) {
  a.sendSock = a.recvSock = socknew(a.local, true);
  return a.sendSock >= 0;
}

long socksendto(int sock, const void* data, size_t length, const host::NetAddr& to) {
  return Padded(data, length, "socksendto", [&](const void* d, size_t n) { return host::SendTo(sock, d, n, to); });
}

long socksend(int sock, const void* data, size_t length) {
  return Padded(data, length, "socksend", [&](const void* d, size_t n) { return host::Send(sock, d, n); });
}

uint16_t cfg_raw_timeout() { return Cfg().GvcpTimeout; }
uint16_t cfg_raw_retry() {
  const uint16_t set = g_retry.load();
  return set ? set : Cfg().GvcpRetry;
}
uint16_t cfg_timeout() { return Cfg().GvcpTimeout ? Cfg().GvcpTimeout : 15; }
uint16_t cfg_retry() {
  const uint16_t r = cfg_raw_retry();
  return r < 2 ? 4 : r;
}
uint16_t cfg_resend_trigger() { return Cfg().GvcpResendTrigger; }
void set_cfg_retry(uint16_t retry) { g_retry.store(retry); }
bool debug_doubling() { return LogOn(kFlagBareOpen); }

}  // namespace vantrel::gige
