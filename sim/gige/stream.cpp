/*
 * Sends the cameras' frames as UDP datagrams and answers what the host sends back. Loop runs in
 * one thread: holding the mutex, Serve sends each camera's next batch; poll then waits with the
 * mutex free; Incoming, holding it again, handles start, stop and resend packets. Start sets the
 * sizes and the packet count that Serve, Build and Request work from, so a camera sends nothing
 * before it. The cameras share the pattern and scratch buffers, which works because sending stays
 * in that one thread. The public setters and Stat take the same mutex and so act between the
 * loop's steps.
 */
#include "gige/stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace vantrel::gigesim {
namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kHeader = 16;
constexpr size_t kBatch = 64;
constexpr size_t kKept = 64;  // frames a camera can still resend
constexpr auto kAckEvery = std::chrono::milliseconds(10);

// The largest size here, 8800, also fixes the slot size of the scratch buffer in Start and
// SendPackets; a larger one needs both changed.
uint32_t PayloadFor(uint8_t code) {
  switch (code) {
    case 3:
      return 8800;
    case 0:
      return 8000;
    case 4:
      return 6400;
    case 2:
      return 4000;
    default:
      return 1408;
  }
}

uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
uint16_t Get16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

struct Cam {
  StreamCamera cfg;
  int sock = -1;
  bool streaming = false;
  sockaddr_in host{};
  uint8_t session = 0, res = 0, fmt = 0;
  uint16_t roi[4] = {};
  std::string regions;  // the start packet's further rectangles, "l,t,r,b;" each
  // image leaves out the trailer, bytes includes it, and packets is bytes over payload rounded up.
  uint32_t payload = 1408, image = 0, bytes = 0, packets = 0;
  uint32_t frame = 0, cursor = 0;
  bool sending = false;
  Clock::time_point nextFrame, frameStart, lastAck;
  uint32_t fps = 30, mbps = 0;
  StreamFaults faults;
  std::mt19937 rng{1};
  int64_t held = -1;  // a packet kept back to go after the next one
  // Start does not clear this, so a frame number put here counts again in each later stream.
  std::set<uint32_t> lose;
  std::deque<std::pair<uint32_t, uint64_t>> recent;  // frame, time stamp
  uint64_t framesSent = 0, packetsSent = 0, dropped = 0, resent = 0, requests = 0, gaveUp = 0;
};

}  // namespace

struct Streamer::Impl {
  std::mutex mutex;
  std::vector<Cam> cams;
  int wildcard = -1;
  // Atomic because the destructor clears it without taking the mutex.
  std::atomic<bool> run{false};
  std::thread thread;
  std::vector<uint8_t> pattern;  // frame f's image is pattern + f % 251
  std::vector<uint8_t> scratch;
  Clock::time_point epoch = Clock::now();

  void Loop();
  void Serve(Cam& c, Clock::time_point now);
  void Incoming(int sock, Cam* owner);
  void Start(Cam& c, const uint8_t* d, size_t n, const sockaddr_in& from);
  void Request(Cam& c, uint32_t frame, uint32_t first, uint32_t last);
  void Control(Cam& c, char type, uint32_t frame);
  size_t Build(Cam& c, uint32_t frame, uint64_t stamp, uint32_t packet, uint8_t* out);
  void SendPackets(Cam& c, const std::vector<std::pair<uint32_t, uint32_t>>& list);
  // Gives 0 for a frame no longer in recent. Serve records a frame before sending it and Request
  // checks for it first, so both find its stamp.
  uint64_t StampOf(const Cam& c, uint32_t frame) const {
    for (const auto& [f, s] : c.recent)
      if (f == frame) return s;
    return 0;
  }
};

Streamer::Streamer(std::vector<StreamCamera> cameras) : impl_(std::make_unique<Impl>()) {
  for (StreamCamera& s : cameras) {
    Cam c;
    c.cfg = std::move(s);
    impl_->cams.push_back(std::move(c));
  }
}

Streamer::~Streamer() {
  impl_->run = false;
  // Loop polls and reads the sockets, so the thread must end before they are closed.
  if (impl_->thread.joinable()) impl_->thread.join();
  for (Cam& c : impl_->cams)
    if (c.sock >= 0) close(c.sock);
  if (impl_->wildcard >= 0) close(impl_->wildcard);
}

namespace {
int BoundSocket(const std::string& ip, uint16_t port, bool broadcast) {
  // Non-blocking, since Incoming reads until nothing is left and SendPackets waits out a full
  // buffer itself; a blocking read would stop every camera with the mutex held.
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const int on = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  if (broadcast) setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
  const int big = 32 << 20;
  setsockopt(s, SOL_SOCKET, SO_SNDBUF, &big, sizeof(big));
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) std::perror("bind stream");
  return s;
}
}  // namespace

void Streamer::Up() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  uint16_t port = 59020;
  for (Cam& c : impl_->cams) {
    if (c.sock >= 0) close(c.sock);
    c.sock = BoundSocket(c.cfg.ip, c.cfg.port, false);
    port = c.cfg.port;
  }
  if (impl_->wildcard < 0) impl_->wildcard = BoundSocket("0.0.0.0", port, true);
  // exchange returns the earlier value, so a second Up binds the cameras' sockets anew but starts
  // no second thread.
  if (!impl_->run.exchange(true)) impl_->thread = std::thread([this] { impl_->Loop(); });
}

void Streamer::SetRate(size_t cam, uint32_t fps, uint32_t mbps) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (cam >= impl_->cams.size()) return;
  // Serve divides by fps, so 0 becomes 1.
  impl_->cams[cam].fps = fps ? fps : 1;
  impl_->cams[cam].mbps = mbps;
}

void Streamer::SetFaults(size_t cam, const StreamFaults& f) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (cam >= impl_->cams.size()) return;
  impl_->cams[cam].faults = f;
  impl_->cams[cam].rng.seed(f.seed);
}

void Streamer::Lose(size_t cam, uint32_t frame) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (cam < impl_->cams.size()) impl_->cams[cam].lose.insert(frame);
}

std::string Streamer::Stat(size_t cam) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (cam >= impl_->cams.size()) return "error";
  const Cam& c = impl_->cams[cam];
  std::ostringstream out;
  out << "frames=" << c.framesSent << " packets=" << c.packetsSent << " dropped=" << c.dropped << " resent=" << c.resent
      << " requests=" << c.requests << " gaveup=" << c.gaveUp << " streaming=" << (c.streaming ? 1 : 0)
      << " res=" << int{c.res} << " fmt=" << int{c.fmt} << " roi=" << c.roi[0] << "," << c.roi[1] << "," << c.roi[2]
      << "," << c.roi[3] << " size=" << c.bytes << " regions=" << (c.regions.empty() ? "-" : c.regions);
  return out.str();
}

void Streamer::Impl::Start(Cam& c, const uint8_t* d, size_t n, const sockaddr_in& from) {
  // Byte 17, the count of further rectangles, is read below, so a shorter packet is ignored.
  if (n < 18) return;
  c.host = from;
  c.session = d[2];
  c.res = d[4] < c.cfg.res.size() ? d[4] : 0;
  c.fmt = d[7];
  c.payload = PayloadFor(d[6]);
  for (int i = 0; i < 4; ++i) c.roi[i] = Get16(d + 8 + 2 * i);
  c.regions.clear();
  // Both the count and the packet's length bound this: a count of 5 in a packet of 34 bytes yields
  // two rectangles, at 18 and 26.
  for (size_t i = 0, at = 18; i < d[17] && at + 8 <= n; ++i, at += 8)
    c.regions += std::to_string(Get16(d + at)) + "," + std::to_string(Get16(d + at + 2)) + "," +
                 std::to_string(Get16(d + at + 4)) + "," + std::to_string(Get16(d + at + 6)) + ";";
  // A width or height of 0 stands for that of the chosen resolution.
  const uint32_t w = c.roi[2] ? c.roi[2] : c.cfg.res[c.res].first;
  const uint32_t h = c.roi[3] ? c.roi[3] : c.cfg.res[c.res].second;
  const uint32_t bytesPerSample = d[5] ? 2 : 1;
  c.image = w * h * bytesPerSample;
  c.bytes = c.image + c.cfg.extrabytes;
  // Rounds up: 1280 x 960 at one byte a sample without a trailer is 1228800 bytes, which at 1408 a
  // packet makes 873, the last holding 1024.
  c.packets = (c.bytes + c.payload - 1) / c.payload;
  // Frames differ just in where they start in this buffer, at most 250 bytes in, so 256 spare
  // bytes cover the furthest start. It grows when needed and is never shrunk.
  if (pattern.size() < c.image + 256) {
    pattern.resize(c.image + 256);
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = PatternByte(0, i);
  }
  scratch.resize(kBatch * (kHeader + 8800));
  c.frame = 0;
  // With older frames forgotten, each frame that can be resent has the sizes set here.
  c.recent.clear();
  c.sending = false;
  c.held = -1;
  c.nextFrame = c.lastAck = Clock::now();
  c.streaming = true;
}

size_t Streamer::Impl::Build(Cam& c, uint32_t frame, uint64_t stamp, uint32_t packet, uint8_t* out) {
  out[0] = 'X';
  out[1] = 'W';
  out[2] = c.session;
  out[3] = 0;
  std::memcpy(out + 4, &frame, 4);
  std::memcpy(out + 8, &packet, 4);
  std::memcpy(out + 12, &c.packets, 4);
  const uint64_t from = uint64_t{packet} * c.payload;
  const uint64_t to = std::min<uint64_t>(from + c.payload, c.bytes);
  uint8_t* p = out + kHeader;
  const uint8_t* image = pattern.data() + frame % 251;
  // A packet can straddle the end of the image: this copies the image's part and the loop below
  // fills the rest. The test also keeps the subtraction from wrapping when the packet is all
  // trailer.
  if (from < c.image) std::memcpy(p, image + from, std::min<uint64_t>(to, c.image) - from);
  if (to > c.image) {
    // The trailer: zero but for the sequence number and the time stamp.
    for (uint64_t at = std::max<uint64_t>(from, c.image); at < to; ++at) {
      // Counted from the frame's end, so the fields stay put whatever the trailer's length. The
      // low byte comes first: frame 0x0102 puts 02 at 24 and 01 at 23.
      const uint64_t back = c.bytes - at;
      uint8_t b = 0;
      if (back <= 24 && back > 20) b = static_cast<uint8_t>(frame >> (8 * (24 - back)));
      if (back <= 12 && back > 4) b = static_cast<uint8_t>(stamp >> (8 * (12 - back)));
      p[at - from] = b;
    }
  }
  return kHeader + static_cast<size_t>(to - from);
}

void Streamer::Impl::SendPackets(Cam& c, const std::vector<std::pair<uint32_t, uint32_t>>& list) {
  mmsghdr msgs[kBatch];
  iovec iov[kBatch];
  size_t n = 0;
  auto flush = [&] {
    size_t done = 0;
    // sendmmsg may take fewer messages than offered, so the rest is offered again. A full buffer
    // is waited out in 50 microsecond steps; another error gives up what is left of the batch.
    while (done < n) {
      const int r = sendmmsg(c.sock, msgs + done, static_cast<unsigned>(n - done), 0);
      if (r <= 0) {
        if (errno == EAGAIN || errno == ENOBUFS) {
          std::this_thread::sleep_for(std::chrono::microseconds(50));
          continue;
        }
        break;
      }
      done += static_cast<size_t>(r);
    }
    n = 0;
  };
  for (const auto& [frame, packet] : list) {
    // Each message keeps its own slot, since the kernel reads them at the flush and not here.
    uint8_t* at = scratch.data() + n * (kHeader + 8800);
    iov[n] = {at, Build(c, frame, StampOf(c, frame), packet, at)};
    std::memset(&msgs[n], 0, sizeof(mmsghdr));
    msgs[n].msg_hdr.msg_name = &c.host;
    msgs[n].msg_hdr.msg_namelen = sizeof(c.host);
    msgs[n].msg_hdr.msg_iov = &iov[n];
    msgs[n].msg_hdr.msg_iovlen = 1;
    if (++n == kBatch) flush();
  }
  flush();
  c.packetsSent += list.size();
}

void Streamer::Impl::Control(Cam& c, char type, uint32_t frame) {
  uint8_t d[30] = {'X', 'W', c.session, static_cast<uint8_t>(type)};
  std::memcpy(d + 4, &frame, 4);
  sendto(c.sock, d, sizeof(d), 0, reinterpret_cast<const sockaddr*>(&c.host), sizeof(c.host));
}

// First transmissions of the frame in progress, as far as the bit rate allows.
void Streamer::Impl::Serve(Cam& c, Clock::time_point now) {
  if (!c.streaming) return;
  if (!c.sending) {
    if (now < c.nextFrame) {
      // Between frames the last finished one is announced again every 10 ms; frame 0 means none
      // has been sent yet.
      if (now - c.lastAck >= kAckEvery && c.frame) {
        Control(c, 'A', c.frame);
        c.lastAck = now;
      }
      return;
    }
    ++c.frame;
    // 0 is kept for "no frame yet", so the count wraps to 1.
    if (c.frame == 0) c.frame = 1;
    const uint64_t stamp = std::chrono::duration_cast<std::chrono::microseconds>(now - epoch).count();
    c.recent.emplace_back(c.frame, stamp);
    if (c.recent.size() > kKept) c.recent.pop_front();
    c.cursor = 0;
    c.sending = true;
    c.frameStart = now;
    // Counts on from the due time, not from now, so a late pass does not shift the frames after
    // it.
    c.nextFrame += std::chrono::microseconds(1000000 / c.fps);
    if (c.nextFrame < now) c.nextFrame = now;  // a link slower than the frame rate sets the pace
  }
  uint32_t allowed = c.packets;
  if (c.mbps) {
    const uint64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now - c.frameStart).count();
    // Microseconds times megabits a second gives bits. At 1000 Mbps, 100 us and a payload of 8000,
    // that is 12500 + 8000 = 20500 bytes; at 8044 a packet this allows 2 + 1 = 3. The added 1 lets
    // the first packet out at time zero.
    const uint64_t bytes = us * c.mbps / 8 + c.payload;
    allowed = static_cast<uint32_t>(std::min<uint64_t>(c.packets, bytes / (c.payload + kHeader + 28) + 1));
  }
  const bool lost = c.lose.count(c.frame) != 0;
  std::vector<std::pair<uint32_t, uint32_t>> list;
  const StreamFaults& f = c.faults;
  while (c.cursor < allowed && list.size() < kBatch) {
    const uint32_t p = c.cursor++;
    // Packet 0 still goes on to the draw below, so the host can see the frame begin before the
    // rest goes missing.
    if (lost && p > 0) {
      ++c.dropped;
      continue;
    }
    // One draw decides among the faults by adjoining ranges: with drop 100, dup 50 and reorder 20,
    // 0 to 99 drops, 100 to 149 doubles and 150 to 169 holds back. The last packet is never held,
    // as none follows it.
    const uint32_t r = static_cast<uint32_t>(c.rng() % 10000);
    if (r < f.drop) {
      ++c.dropped;
      continue;
    }
    if (r < f.drop + f.dup) {
      list.emplace_back(c.frame, p);
      list.emplace_back(c.frame, p);
    } else if (r < f.drop + f.dup + f.reorder && c.held < 0 && p + 1 < c.packets) {
      c.held = p;
      continue;
    } else {
      list.emplace_back(c.frame, p);
    }
    // The held packet goes right after the next one that is sent: with 4 held, the order is 5, 4.
    // A dropped packet does not release it.
    if (c.held >= 0 && static_cast<uint32_t>(c.held) != p) {
      list.emplace_back(c.frame, static_cast<uint32_t>(c.held));
      c.held = -1;
    }
  }
  SendPackets(c, list);
  if (c.cursor >= c.packets) {
    // Still held when every packet after it was dropped; it must go before the frame is closed.
    if (c.held >= 0) {
      SendPackets(c, {{c.frame, static_cast<uint32_t>(c.held)}});
      c.held = -1;
    }
    c.sending = false;
    ++c.framesSent;
    Control(c, 'A', c.frame);
    c.lastAck = now;
  }
}

void Streamer::Impl::Request(Cam& c, uint32_t frame, uint32_t first, uint32_t last) {
  ++c.requests;
  bool kept = false;
  for (const auto& e : c.recent) kept = kept || e.first == frame;
  // A frame that has left recent or was marked lost is answered with "D" in place of packets.
  if (!kept || c.lose.count(frame) || c.packets == 0) {
    ++c.gaveUp;
    Control(c, 'D', frame);
    return;
  }
  std::vector<std::pair<uint32_t, uint32_t>> list;
  // last is inclusive and cut off at the frame's packet count, so a request up to 0xFFFFFFFF ends
  // with the last packet. Resends skip the fault draw.
  for (uint32_t p = first; p <= last && p < c.packets; ++p) list.emplace_back(frame, p);
  c.resent += list.size();
  SendPackets(c, list);
}

void Streamer::Impl::Incoming(int sock, Cam* owner) {
  uint8_t d[1500];
  sockaddr_in from{};
  // At most 64 datagrams a call, so a flood of requests cannot keep the frames waiting for long.
  for (int k = 0; k < 64; ++k) {
    socklen_t len = sizeof(from);
    const ssize_t n = recvfrom(sock, d, sizeof(d), 0, reinterpret_cast<sockaddr*>(&from), &len);
    // An empty socket gives -1 and ends the reading here too.
    if (n < 4) return;
    if (d[0] != 'X' || d[1] != 'W') continue;
    Cam* c = owner;
    // The wildcard socket belongs to no camera, so the session byte picks a streaming one. Start
    // and stop therefore need a camera's own socket, while resend requests are taken on either.
    if (!c)
      for (Cam& x : cams)
        if (x.streaming && x.session == d[2]) c = &x;
    if (!c) continue;
    if (d[3] == 'S' && owner) Start(*c, d, static_cast<size_t>(n), from);
    if (d[3] == 'T' && owner) c->streaming = false;
    if (d[3] == 'L' && n >= 16 && c->streaming && c->session == d[2])
      Request(*c, Get32(d + 4), Get32(d + 8), Get32(d + 12));
  }
}

void Streamer::Impl::Loop() {
  while (run.load()) {
    std::vector<pollfd> fds;
    // The longest wait. It falls to 0 while a frame is being sent, and otherwise to the time until
    // the nearest frame is due, cut to whole milliseconds so as not to oversleep.
    int waitMs = 10;
    {
      std::lock_guard<std::mutex> lock(mutex);
      const Clock::time_point now = Clock::now();
      for (Cam& c : cams) {
        Serve(c, now);
        if (c.streaming && c.sending) waitMs = 0;
        if (c.streaming && !c.sending) {
          const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(c.nextFrame - now).count();
          waitMs = std::max(0, std::min<int>(waitMs, static_cast<int>(due)));
        }
        // Same order as cams, with the wildcard last; the loop after poll matches them by index.
        fds.push_back({c.sock, POLLIN, 0});
      }
      fds.push_back({wildcard, POLLIN, 0});
    }
    if (poll(fds.data(), fds.size(), waitMs) <= 0) continue;
    std::lock_guard<std::mutex> lock(mutex);
    for (size_t i = 0; i < cams.size(); ++i)
      if (fds[i].revents) Incoming(cams[i].sock, &cams[i]);
    if (fds.back().revents) Incoming(wildcard, nullptr);
  }
}

}  // namespace vantrel::gigesim
