// The stream engine's fault paths against a camera end of the test's own on
// loopback: datagrams that are no frame's packets, packets that never come
// however often they are asked for, oversized datagrams, a socket that
// fails, and a stop in the middle of a frame or of its delivery.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "gige/engine.h"
#include "gige/gcam.h"
#include "host/net.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using gige::GEng;

constexpr uint32_t kWidth = 64, kHeight = 32;  // pixel format 0: a byte a pixel
constexpr uint32_t kImage = kWidth * kHeight;
constexpr uint32_t kHeader = 16;

uint8_t PatternByte(uint32_t frame, uint32_t at) { return static_cast<uint8_t>(frame * 31 + at); }

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

std::vector<uint8_t> Header(uint32_t frame, uint32_t packet, uint32_t count) {
  std::vector<uint8_t> d(kHeader, 0);
  d[0] = 'X';
  d[1] = 'W';
  std::memcpy(&d[4], &frame, 4);
  std::memcpy(&d[8], &packet, 4);
  std::memcpy(&d[12], &count, 4);
  return d;
}

// Packet `packet` of `count` of a frame, carrying its share of the frame's bytes.
std::vector<uint8_t> Packet(uint32_t frame, uint32_t packet, uint32_t count, uint32_t payload) {
  std::vector<uint8_t> d = Header(frame, packet, count);
  const uint32_t from = packet * payload, to = std::min(kImage, from + payload);
  for (uint32_t at = from; at < to; ++at) d.push_back(PatternByte(frame, at));
  return d;
}

std::vector<uint8_t> Control(char type, uint32_t frame) {
  std::vector<uint8_t> d = {'X', 'W', 0, static_cast<uint8_t>(type), 0, 0, 0, 0};
  std::memcpy(&d[4], &frame, 4);
  return d;
}

// The camera's end of the stream: a socket on loopback that learns the
// engine's address from its start packet.
class LoopCamera {
 public:
  LoopCamera() {
    sock_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (sock_ < 0 || bind(sock_, reinterpret_cast<sockaddr*>(&a), n) != 0 ||
        getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
  }
  ~LoopCamera() { Close(); }
  uint16_t port() const { return port_; }
  void Close() {
    if (sock_ >= 0) close(sock_);
    sock_ = -1;
  }
  // Waits for the engine's datagram of this type ('S' start, 'T' stop).
  bool Await(char type, int ms = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{sock_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      uint8_t d[2048];
      sockaddr_in from{};
      socklen_t n = sizeof from;
      const ssize_t got = recvfrom(sock_, d, sizeof d, 0, reinterpret_cast<sockaddr*>(&from), &n);
      if (got >= 4 && d[0] == 'X' && d[1] == 'W' && d[3] == static_cast<uint8_t>(type)) {
        engine_ = from;
        return true;
      }
    }
    return false;
  }
  // Forgets what an earlier engine sent.
  void Drain() {
    uint8_t d[16];
    while (recv(sock_, d, sizeof d, MSG_DONTWAIT) >= 0) {
    }
  }
  void Send(const std::vector<uint8_t>& d) {
    sendto(sock_, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&engine_), sizeof engine_);
  }

 private:
  int sock_ = -1;
  uint16_t port_ = 0;
  sockaddr_in engine_{};
};

// What the engine delivered, and whether each frame held its own bytes.
struct Delivered {
  std::mutex mutex;
  std::vector<uint32_t> frames;
  uint32_t damaged = 0;
  std::function<void()> during;  // runs inside a delivery, before the copy
  void operator()(gige::GPkt* const* p, uint32_t n, uint32_t frame) {
    if (during) during();
    uint32_t at = 0;
    bool intact = true;
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t k = 0; k < p[i]->length; ++k, ++at) intact = intact && p[i]->payload[k] == PatternByte(frame, at);
    std::lock_guard<std::mutex> lock(mutex);
    frames.push_back(frame);
    damaged += intact && at == kImage ? 0 : 1;
  }
  std::vector<uint32_t> list() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
  }
};

class StreamFaults : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(0, camera_.port()) << "no loopback socket"; }
  void TearDown() override {
    engine_.reset();  // before the connection it streams from
    cam_.reset();
  }
  // A connection to the loopback camera with this stream payload size, and
  // its engine; the start packet has reached the camera.
  void Start(int payload, uint32_t waitPercent = 0) {
    payload_ = static_cast<uint32_t>(payload);
    gige::GAdapter adapter;
    ASSERT_TRUE(host::ParseAddr("127.0.0.1", &adapter.local.addr));
    adapter.speed = 1000;
    gige::GDesc d;
    d.sid = "loop";
    d.model = "LOOPCAM";
    d.addr = "127.0.0.1";
    d.cmdPort = d.streamPort = camera_.port();
    gige::GResolution r;
    r.width = kWidth;
    r.height = kHeight;
    d.res.push_back(r);
    cam_ = std::make_shared<gige::GCam>(std::make_shared<gige::LoopShared>(), adapter, static_cast<int>(kHeader),
                                        payload, d);
    gige::StreamParams p;
    p.waitPercent = waitPercent;
    camera_.Drain();
    engine_ = std::make_shared<GEng>(*cam_, p, std::ref(delivered_));
    ASSERT_EQ(S_OK, engine_->result());
    ASSERT_TRUE(camera_.Await('S'));
  }
  uint32_t Count() const { return (kImage + payload_ - 1) / payload_; }
  void SendFrame(uint32_t frame, std::vector<uint32_t> skip = {}) {
    for (uint32_t i = 0; i < Count(); ++i)
      if (std::find(skip.begin(), skip.end(), i) == skip.end()) camera_.Send(Packet(frame, i, Count(), payload_));
  }
  // Everything sent before has been taken by the engine when a foreign
  // datagram sent now has been counted.
  void Settle() {
    const uint32_t discarded = engine_->stats().discard.load();
    camera_.Send({'Y', 'Y', 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Eventually([&] { return engine_->stats().discard.load() > discarded; }));
  }

  LoopCamera camera_;
  Delivered delivered_;
  uint32_t payload_ = 0;
  std::shared_ptr<gige::GCam> cam_;
  std::shared_ptr<GEng> engine_;
};

TEST_F(StreamFaults, DatagramsThatAreNoFramesPacketsAreCountedAndTheNextFrameStillArrives) {
  Start(1024);
  const uint32_t most = engine_->packetsPerFrame();
  std::vector<uint8_t> foreign(40, 'Y');
  struct Case {
    const char* what;
    std::vector<uint8_t> datagram;
    bool discarded;
  } cases[] = {
      {"shorter than a control datagram", {'X', 'W', 0, 'A', 1}, true},
      {"foreign", foreign, true},
      {"a header without payload", Header(1, 0, 2), false},
      {"more packets than a frame may have", Packet(1, 0, most + 1, 1024), false},
      {"a packet number past its count", Packet(1, 2, 2, 1024), false},
      {"frame 0", Packet(0, 0, 2, 1024), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t received = engine_->stats().recv.load();
    const uint32_t discarded = engine_->stats().discard.load();
    camera_.Send(c.datagram);
    ASSERT_TRUE(Eventually([&] { return engine_->stats().recv.load() > received; }));
    EXPECT_EQ(c.discarded ? 1u : 0u, engine_->stats().discard.load() - discarded);
  }
  SendFrame(1);
  ASSERT_TRUE(Eventually([&] { return !delivered_.list().empty(); }));
  EXPECT_EQ(std::vector<uint32_t>{1}, delivered_.list()) << "none of them began a frame";
  EXPECT_EQ(0u, delivered_.damaged);
  EXPECT_EQ(0u, engine_->fault());
}

TEST_F(StreamFaults, APacketThatNeverComesCostsOnlyItsFrame) {
  Start(512);  // four packets a frame
  // Packet 1 of frame 1 is asked for as soon as packet 2 shows the gap, and
  // never comes: the next complete frame goes on without it.
  SendFrame(1, {1});
  SendFrame(2);
  ASSERT_TRUE(Eventually([&] { return !delivered_.list().empty(); }));
  Settle();
  EXPECT_EQ(std::vector<uint32_t>{2}, delivered_.list());
  EXPECT_EQ(1u, engine_->stats().requests.load()) << "the one missing packet was asked for";
  EXPECT_EQ(1u, engine_->stats().dropped.load());

  // A complete frame that waits for every older one: the camera gives the
  // older one up, and the waiting frame goes on at once.
  engine_->setWaitPercent(100);
  SendFrame(3, {1});
  SendFrame(4);
  camera_.Send(Control('A', 4));  // the gap of frame 3 is asked for again
  Settle();
  EXPECT_EQ(std::vector<uint32_t>{2}, delivered_.list()) << "frame 4 waits for frame 3";
  camera_.Send(Control('D', 3));
  ASSERT_TRUE(Eventually([&] { return delivered_.list().size() == 2; }));
  EXPECT_EQ((std::vector<uint32_t>{2, 4}), delivered_.list());
  EXPECT_EQ(2u, engine_->stats().dropped.load());
  EXPECT_GE(engine_->stats().requests.load(), 2u);
  SendFrame(5);
  ASSERT_TRUE(Eventually([&] { return delivered_.list().size() == 3; })) << "the stream goes on";
  EXPECT_EQ(0u, delivered_.damaged);
}

TEST_F(StreamFaults, OversizedDatagramsEndOnlyAJumboStream) {
  struct Case {
    const char* what;
    int payload;
    uint32_t fault;
  } cases[] = {
      {"standard packets: an oversized datagram is dropped", 1024, 0},
      {"jumbo packets the network does not carry", 8800, 0x80000002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    delivered_.frames.clear();
    Start(c.payload);
    // Paced, so that the socket's buffer never overflows.
    const std::vector<uint8_t> oversized(static_cast<size_t>(c.payload) + 200, 'X');
    for (int i = 0; i < 2000 && !engine_->fault() && engine_->stats().recv.load() == 0; ++i) {
      camera_.Send(oversized);
      if (i % 8 == 7) std::this_thread::sleep_for(1ms);
      if (!c.fault && i == 150) break;
    }
    if (c.fault) {
      ASSERT_TRUE(Eventually([&] { return engine_->fault() == c.fault; }));
      EXPECT_TRUE(camera_.Await('T')) << "the stream is ended at the camera";
    } else {
      SendFrame(1);
      ASSERT_TRUE(Eventually([&] { return delivered_.list().size() == 1; }));
      EXPECT_EQ(0u, engine_->fault());
    }
    engine_.reset();
  }
}

TEST_F(StreamFaults, ASocketErrorEndsTheStreamWithItsFault) {
  Start(1024);
  // The camera's port closes before it sent anything: the repeated start
  // packet comes back refused.
  camera_.Close();
  ASSERT_TRUE(Eventually([&] { return engine_->fault() != 0; }));
  EXPECT_EQ(0x80000001u, engine_->fault());
}

TEST_F(StreamFaults, AStopInTheMiddleOfAFrameOrOfItsDeliveryEndsCleanly) {
  Start(1024);
  SendFrame(1, {1});
  Settle();
  const auto before = std::chrono::steady_clock::now();
  engine_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "the loop notices the stop within a pass";
  EXPECT_TRUE(camera_.Await('T'));
  EXPECT_TRUE(delivered_.list().empty()) << "half a frame is never handed on";

  // The stop comes while a frame is being handed on: that frame is handed
  // on whole, no other follows, and the stream ends at the camera.
  std::atomic<bool> inside{false}, stopping{false};
  delivered_.during = [&] {
    inside = true;
    Eventually([&] { return stopping.load(); });
    std::this_thread::sleep_for(20ms);  // the stop reaches its wait for the loop
  };
  Start(1024);
  SendFrame(1);
  SendFrame(2);
  ASSERT_TRUE(Eventually([&] { return inside.load(); }));
  std::thread stopper([&] {
    stopping = true;
    engine_.reset();
  });
  stopper.join();
  EXPECT_EQ(std::vector<uint32_t>{1}, delivered_.list());
  EXPECT_EQ(0u, delivered_.damaged);
  EXPECT_TRUE(camera_.Await('T'));
}

}  // namespace
}  // namespace vantrel::test
