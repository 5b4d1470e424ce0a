#include "gige/engine.h"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "base/dllcfg.h"
#include "base/model_flags.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "gige/adapter.h"
#include "gige/gcam.h"
#include "host/clock.h"
#include "host/net.h"

namespace vantrel::gige {
namespace {

constexpr uint32_t kPassWaitMs = 5;
constexpr int kMiB = 1024 * 1024;
const char* const kStateNames[] = {"stop", "interrupting", "interrupted", "run"};

const char* StateName(int32_t s) { return s >= 0 && s <= 3 ? kStateNames[s] : "na"; }
void Sleep2Ms() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

// The receive buffer a stream asks for, by the model's class and the link
// speed, so that a frame's burst survives while the previous one is handed on.
int WantedBuffer(uint64_t flags, int32_t mbps) {
  if (flags & modelflag::kGige2) {
    if (mbps < 1000 || mbps >= 10000) return 24;
    return mbps < 2000 ? 8 : mbps < 5000 ? 12 : 16;
  }
  if (flags & modelflag::kGige3) {
    if (mbps < 1000 || mbps >= 5000) return 16;
    return mbps < 2000 ? 8 : 12;
  }
  if (flags & modelflag::kGige4) return mbps >= 1000 && mbps < 2000 ? 8 : 12;
  return 8;
}

}  // namespace

GEng::GEng(GCam& cam, const StreamParams& params, PacketSink packets)
    : cam_(cam),
      packets_(std::move(packets)),
      session_(cam.session()),
      headerSize_(static_cast<uint32_t>(cam.headerSize())),
      bufferSize_(static_cast<uint32_t>(cam.packetSize()) + 64),
      random_(static_cast<uint32_t>(host::MonotonicNs())) {
  const GDesc& d = cam.desc();
  const GResolution* r = params.res < d.res.size() ? &d.res[params.res] : nullptr;
  const uint32_t image = r ? image_bytes(r->width, r->height, params.format) : 0;
  frameSize_ = image + std::max<uint32_t>(d.extrabytes, 8192);
  setLoss(g_GvspLost.load());
  LOG_DEBUG("%s: sid = %s, res = %hhu, format = %hhu, wait percent = %u", "GEng", d.sid.c_str(), params.res,
            params.format, params.waitPercent);
  start_ = start_packet(session_, params.res, params.format, cam.payloadSize(), params.roi, params.extra);
  LOG_DEBUG("%s: open gigepdrv failed, errno = %u", "GEng", 2u);  // no packet driver on this platform
  if (!r || !OpenSockets()) {
    result_ = E_UNEXPECTED;
    return;
  }
  const uint32_t perFrame = packets_per_frame(frameSize_, static_cast<uint32_t>(cam.payloadSize()));
  LOG_DEBUG("%s: gsize = %u, maxnum = %u, mem = %llu", "GEng", bufferSize_, perFrame,
            static_cast<unsigned long long>(4ull * bufferSize_ * perFrame));
  SizeReceiveBuffer();
  baskets_ =
      std::make_unique<Reassembly>(perFrame, bufferSize_, headerSize_, stats_, static_cast<Reassembly::Out&>(*this));
  if (!baskets_->ok()) {
    result_ = E_OUTOFMEMORY;
    return;
  }
  baskets_->waitPercent = std::min<uint32_t>(params.waitPercent, 100);
  baskets_->lossCounting = false;
  try {
    thread_ = std::thread([this] {
      if (RunCatching("loop", [this] { loop(); }) || run_.load() == kStop) return;
      // A fault the loop could not handle (no memory for a datagram it
      // sends) ends the stream as a receive error does: the host hears of
      // it, and the camera is told the stream ended.
      fatal(1);
      RunCatching("loop", [this] { Send(stream_, stop_packet(session_)); });
    });
  } catch (const std::system_error&) {
    LOG_ERROR("%s: failed to create thread", "GEng");
    result_ = E_OUTOFMEMORY;
  }
}

bool GEng::OpenSockets() {
  const GDesc& d = cam_.desc();
  uint32_t addr = 0;
  if (!host::ParseAddr(d.addr, &addr)) return false;
  const host::NetAddr local{cam_.adapter().local.addr, 0};
  stream_ = socknew(local, false);
  host::NetAddr bound;
  if (stream_ < 0 || !host::LocalAddress(stream_, &bound) || !host::Connect(stream_, {addr, d.streamPort})) {
    LOG_ERROR("%s: errno = %u", "sockconn", host::LastNetError());
    return false;
  }
  LOG_DEBUG("%s: host = %s:%hu, camera = %s:%hu", "GEng", host::AddrText(bound.addr).c_str(), bound.port,
            d.addr.c_str(), d.streamPort);
  broadcast_ = socknew(local, true);
  if (broadcast_ < 0 || !host::Connect(broadcast_, {0xFFFFFFFFu, d.streamPort})) {
    LOG_ERROR("%s: errno = %u", "sockconn", host::LastNetError());
    return false;
  }
  return true;
}

void GEng::SizeReceiveBuffer() {
  const uint64_t flags = cam_.model() ? cam_.model()->flag : 0;
  const int want = WantedBuffer(flags, cam_.adapter().speed) * kMiB;
  LOG_DEBUG("%s: recvBufSize = %dM", "GEng", want / kMiB);
  if (setsockopt(stream_, SOL_SOCKET, SO_RCVBUF, &want, sizeof(want)) != 0)
    LOG_ERROR("%s: errno = %u", "socksetopt", host::LastNetError());
  socklen_t n = sizeof(rcvbuf_);
  getsockopt(stream_, SOL_SOCKET, SO_RCVBUF, &rcvbuf_, &n);
  // The system caps the request at its own limit; the trace tells what it gave.
  LOG_DEBUG("%s: recvBuf granted = %d", "GEng", rcvbuf_);
}

GEng::~GEng() {
  LOG_DEBUG("%s: %s", "~GEng", cam_.desc().sid.c_str());
  run_ = kStop;
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();
    else
      thread_.join();
  }
  LOG_DEBUG("%s: %s, totalframe = %u, recv = %llu, lost = %llu, ack = %u, drop = %u, discard = %u, duplicated = %llu",
            "~GEng", cam_.desc().addr.c_str(), stats_.totalframe.load(),
            static_cast<unsigned long long>(stats_.recv.load()), static_cast<unsigned long long>(stats_.lost.load()),
            stats_.ack.load(), stats_.drop.load(), stats_.discard.load(),
            static_cast<unsigned long long>(stats_.duplicated.load()));
  host::CloseSocket(stream_);
  host::CloseSocket(broadcast_);
}

void GEng::setWaitPercent(uint32_t percent) {
  if (baskets_) baskets_->waitPercent = std::min<uint32_t>(percent, 100);
}

void GEng::setLoss(uint16_t loss) {
  loss_ = loss;
  lossThreshold_ = uint32_t{loss} * 65535u;
}

void GEng::Send(int sock, const std::vector<uint8_t>& d) { socksend(sock, d.data(), d.size()); }
void GEng::resend(uint32_t frame, uint32_t first, uint32_t last) {
  Send(broadcast_, resend_packet(session_, frame, first, last));
}
void GEng::ack(uint32_t frame) {
  ackFrame_ = frame;
  Send(broadcast_, ack_packet(session_, frame));
}
void GEng::deliver(GPkt* const* packets, uint32_t count, uint32_t frame) {
  if (packets_) packets_(packets, count, frame);
}

bool GEng::interrupt_grab(bool enter) {
  if (std::this_thread::get_id() == thread_.get_id()) {
    LOG_DEBUG("%s: ignore, wrong thread", "interrupt_grab");
    return false;
  }
  LOG_DEBUG("%s: enter = %d, eloop = %s", "interrupt_grab", enter ? 1 : 0, StateName(run_.load()));
  if (!enter) {
    int32_t expected = kInterrupted;
    run_.compare_exchange_strong(expected, kRun);
    LOG_DEBUG("%s: <--, true, eloop = %s", "interrupt_grab", StateName(run_.load()));
    return true;
  }
  int32_t expected = kRun;
  if (run_.compare_exchange_strong(expected, kInterrupting)) {
    while (run_.load() == kInterrupting) Sleep2Ms();
    if (run_.load() == kInterrupted) {
      LOG_DEBUG("%s: <--, true, eloop = %s", "interrupt_grab", StateName(run_.load()));
      return true;
    }
  }
  LOG_DEBUG("%s: <--, false, eloop = %s", "interrupt_grab", StateName(run_.load()));
  return false;
}

void GEng::fatal(uint32_t code) {
  if (fault_.load()) return;
  fault_ = code | 0x80000000u;
  LOG_DEBUG("%s: %u", "fatal", code);
  run_ = kStop;
  cam_.streamFault(code | 0x80000000u);
}

void GEng::loop() {
  LOG_DEBUG("%s: send start pkt", "loop");
  Send(stream_, start_);
  loopsock();
  LOG_DEBUG("%s: send stop pkt", "loop");
  Send(stream_, stop_packet(session_));
}

// The interruption handshake; true while the loop is parked.
bool GEng::Parked() {
  int32_t expected = kInterrupting;
  run_.compare_exchange_strong(expected, kInterrupted);
  if (run_.load() != kInterrupted) return false;
  Sleep2Ms();
  return true;
}

void GEng::loopsock() {
  LOG_DEBUG("%s: <--", "loopsock");
  while (run_.load() != kStop) {
    if (flush_.exchange(false)) baskets_->flush();
    if (Parked()) continue;
    if (pause_.load()) baskets_->dropAll();
    if (!ReceiveBatch()) break;
  }
  LOG_DEBUG("%s: -->", "loopsock");
}

bool GEng::ReceiveBatch() {
  GPkt* batch[kBatch];
  mmsghdr msgs[kBatch];
  iovec iov[kBatch];
  uint32_t n = 0;
  while (n < kBatch && (batch[n] = baskets_->take()) != nullptr) {
    iov[n] = {batch[n]->datagram, static_cast<size_t>(cam_.packetSize())};
    std::memset(&msgs[n], 0, sizeof(mmsghdr));
    msgs[n].msg_hdr.msg_iov = &iov[n];
    msgs[n].msg_hdr.msg_iovlen = 1;
    ++n;
  }
  if (n == 0) {
    Sleep2Ms();
    return true;
  }
  const int got = recvmmsg(stream_, msgs, n, MSG_DONTWAIT, nullptr);
  // A stop ends the batch too: nothing is handed on once it was asked for.
  const uint32_t used = got > 0 ? static_cast<uint32_t>(got) : 0;
  uint32_t i = 0;
  for (; i < used && run_.load() != kStop; ++i) {
    if (msgs[i].msg_hdr.msg_flags & MSG_TRUNC) {
      baskets_->release(batch[i]);
      Oversize();
    } else {
      Handle(batch[i], msgs[i].msg_len);
    }
  }
  for (; i < n; ++i) baskets_->release(batch[i]);
  if (got > 0) return run_.load() != kStop;
  if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
    LOG_ERROR("%s: errno = %u", "loopsock", static_cast<unsigned>(errno));
    fatal(1);
    return false;
  }
  std::vector<bool> readable;
  host::WaitReadable({stream_}, kPassWaitMs, readable);
  if (!readable.empty() && !readable[0] && !anyReceived_) {
    LOG_DEBUG("%s: send start pkt", "loopsock");
    Send(stream_, start_);
  }
  return true;
}

void GEng::Oversize() {
  const uint64_t n = ++oversize_, recv = stats_.recv.load();
  if (cam_.payloadSize() <= 1408) return;
  if (n % 100 == 1)
    LOG_DEBUG("%s: errcode = %u, maybe jumbo frame, emsgsize = %llu, packet = %llu", "loopsock", 10040u,
              static_cast<unsigned long long>(n), static_cast<unsigned long long>(recv));
  if (recv + n > 100 && n * 100 / (recv + n) > 10) {
    LOG_ERROR("%s: errcode = %u, maybe jumbo frame, emsgsize = %llu, packet = %llu", "loopsock", 10040u,
              static_cast<unsigned long long>(n), static_cast<unsigned long long>(recv));
    fatal(2);
  }
}

void GEng::Handle(GPkt* p, uint32_t length) {
  anyReceived_ = true;
  const uint32_t threshold = lossThreshold_.load();
  if (threshold && static_cast<uint32_t>(static_cast<uint16_t>(random_())) * 10000u < threshold) {
    ++stats_.recv;
    ++stats_.discard;
    baskets_->release(p);
    return;
  }
  DataHeader h{};
  if (read_data_header(p->datagram, length, headerSize_, baskets_->lastDelivered(), baskets_->packetsPerFrame(), &h)) {
    ++stats_.recv;
    if (pause_.load()) {
      ++stats_.discard;
      baskets_->release(p);
      return;
    }
    baskets_->onData(p, h, length);
    return;
  }
  ++stats_.recv;
  Control(p->datagram, length);
  baskets_->release(p);
}

// A datagram that is no data packet: the camera's acknowledgement or drop.
void GEng::Control(const uint8_t* d, uint32_t length) {
  if (length < 8) {
    ++stats_.discard;
    return;
  }
  if (d[0] != 'X' || d[1] != 'W') {
    ++stats_.discard;
  } else {
    uint32_t frame = 0;
    std::memcpy(&frame, d + 4, 4);
    if (d[3] == 'A') baskets_->onAck(frame, host::MonotonicMs());
    if (d[3] == 'D') baskets_->onDrop(frame);
  }
  ack(ackFrame_);
}

}  // namespace vantrel::gige
