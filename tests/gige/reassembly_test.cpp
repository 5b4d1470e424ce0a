// The socket path's reassembly driven packet by packet: gaps asked for again
// at once or when the camera acknowledges, duplicates counted once, frames
// delivered whole and in order, and the wire's numbers never trusted beyond
// the frame they claim to belong to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gige/reassembly.h"
#include "gige/stream_wire.h"

namespace vantrel::gige {
namespace {

constexpr uint32_t kHeader = 16;

struct Recorder : Reassembly::Out {
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> resends;
  std::vector<uint32_t> acks;
  std::vector<uint32_t> frames;
  std::vector<std::string> payloads;  // per delivered frame, the packets' first bytes in order
  void resend(uint32_t f, uint32_t a, uint32_t b) override { resends.emplace_back(f, a, b); }
  void ack(uint32_t f) override { acks.push_back(f); }
  void deliver(GPkt* const* p, uint32_t n, uint32_t f) override {
    frames.push_back(f);
    std::string s;
    for (uint32_t i = 0; i < n; ++i) s += static_cast<char>('a' + p[i]->payload[0]);
    payloads.push_back(s);
  }
};

class Baskets : public ::testing::Test {
 protected:
  Baskets() : r(32, 64, kHeader, stats, out) {}
  // One data packet as the engine hands it over; false when it is not one.
  bool Feed(uint32_t frame, uint32_t packet, uint32_t count) {
    GPkt* p = r.take();
    EXPECT_NE(nullptr, p);
    uint8_t* d = p->datagram;
    std::memset(d, 0, 64);
    d[0] = 'X';
    d[1] = 'W';
    std::memcpy(d + 4, &frame, 4);
    std::memcpy(d + 8, &packet, 4);
    std::memcpy(d + 12, &count, 4);
    d[kHeader] = static_cast<uint8_t>(packet);
    DataHeader h{};
    if (!read_data_header(d, kHeader + 8, kHeader, r.lastDelivered(), r.packetsPerFrame(), &h)) {
      r.release(p);
      return false;
    }
    r.onData(p, h, kHeader + 8);
    return true;
  }
  void Frame(uint32_t frame, uint32_t count, uint32_t skip = UINT32_MAX) {
    for (uint32_t i = 0; i < count; ++i)
      if (i != skip) Feed(frame, i, count);
  }

  StreamStats stats;
  Recorder out;
  Reassembly r;
};

TEST_F(Baskets, AGapBehindANewerPacketIsAskedForAtOnceAndTheFrameArrivesInOrder) {
  for (uint32_t p : {0u, 1u, 2u, 5u}) Feed(7, p, 6);
  ASSERT_EQ(1u, out.resends.size());
  EXPECT_EQ(std::make_tuple(7u, 3u, 4u), out.resends[0]);
  EXPECT_EQ(2u, stats.lost.load());
  EXPECT_TRUE(out.frames.empty());
  Feed(7, 4, 6);
  Feed(7, 3, 6);
  ASSERT_EQ(std::vector<uint32_t>{7}, out.frames);
  EXPECT_EQ("abcdef", out.payloads[0]);
  EXPECT_EQ(std::vector<uint32_t>{7}, out.acks);
  EXPECT_EQ(32u * 4, r.freeCount()) << "every buffer back in the pool";
}

TEST_F(Baskets, DuplicatesCountOnceAndAOnePacketFrameIsDeliveredOnItsFirstPacket) {
  Feed(3, 0, 2);
  Feed(3, 0, 2);
  Feed(3, 1, 2);
  Feed(3, 1, 2);  // after delivery: not above the last delivered frame
  EXPECT_EQ(std::vector<uint32_t>{3}, out.frames);
  EXPECT_EQ(1u, stats.duplicated.load());
  Feed(4, 0, 1);
  EXPECT_EQ((std::vector<uint32_t>{3, 4}), out.frames);
}

TEST_F(Baskets, NumbersFromTheWireAreBoundedByTheFrame) {
  struct Case {
    uint32_t frame, packet, count;
    bool data;
  } cases[] = {
      {5, 0, 4, true},
      {5, 4, 4, false},   // packet number not below the count
      {5, 0, 33, false},  // more packets than a frame may have
      {0, 0, 4, false},   // not after the last delivered frame
  };
  for (const Case& c : cases) EXPECT_EQ(c.data, Feed(c.frame, c.packet, c.count)) << c.frame << " " << c.packet;
  // A packet that claims another size for a frame in progress is thrown away,
  // so a frame completes only with its own packets.
  EXPECT_TRUE(Feed(5, 2, 3));
  EXPECT_EQ(1u, stats.discard.load());
  Feed(5, 1, 4);
  Feed(5, 2, 4);
  EXPECT_TRUE(out.frames.empty());
  Feed(5, 3, 4);
  EXPECT_EQ(std::vector<uint32_t>{5}, out.frames);
}

// Losses at every place in a frame of eight: each lost packet is asked for,
// at once when a later packet shows the gap behind it, else when the camera
// acknowledges the frame, and the frame completes from the resent packets.
// Each case is a frame of its own, after the one before it.
TEST_F(Baskets, EveryLostPacketIsAskedForWhereverItsRunLies) {
  using Runs = std::vector<std::pair<uint32_t, uint32_t>>;  // first and last packet asked for
  struct Case {
    const char* what;
    std::vector<uint32_t> lost;
    Runs atOnce, onAck;
  };
  const Case cases[] = {
      {"the first packet", {0}, {}, {{0, 0}}},
      {"the last packet", {7}, {}, {{7, 7}}},
      {"the first and the last", {0, 7}, {}, {{0, 0}, {7, 7}}},
      {"a leading run", {0, 1, 2}, {{0, 2}}, {{0, 2}}},
      {"a trailing run", {5, 6, 7}, {}, {{5, 7}}},
      {"a run in the middle", {3, 4}, {{3, 4}}, {{3, 4}}},
      {"all but the last: the rest comes by resend", {0, 1, 2, 3, 4, 5, 6}, {{0, 6}}, {{0, 6}}},
      {"all but the first: the rest comes by resend", {1, 2, 3, 4, 5, 6, 7}, {}, {{1, 7}}},
  };
  uint32_t frame = 20;
  uint32_t now = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++frame;
    now += 10;
    const auto asked = [&] {
      Runs runs;
      for (const auto& [f, first, last] : out.resends) {
        EXPECT_EQ(frame, f);
        runs.emplace_back(first, last);
      }
      out.resends.clear();
      return runs;
    };
    for (uint32_t i = 0; i < 8; ++i) {
      if (std::find(c.lost.begin(), c.lost.end(), i) == c.lost.end()) {
        ASSERT_TRUE(Feed(frame, i, 8));
      }
    }
    EXPECT_EQ(c.atOnce, asked());
    r.onAck(frame, now);
    EXPECT_EQ(c.onAck, asked());
    ASSERT_TRUE(out.frames.empty() || out.frames.back() != frame);
    // The camera resends what was asked for, in order: nothing more is asked
    // for and the frame arrives whole.
    for (uint32_t i : c.lost) ASSERT_TRUE(Feed(frame, i, 8));
    EXPECT_EQ(Runs{}, asked());
    ASSERT_FALSE(out.frames.empty());
    EXPECT_EQ(frame, out.frames.back());
    EXPECT_EQ("abcdefgh", out.payloads.back());
    EXPECT_EQ(32u * 4, r.freeCount());
  }
  EXPECT_EQ(8u, out.frames.size());
}

TEST_F(Baskets, AnAcknowledgementAsksForEveryGapOfOlderFramesAtMostEvery5MsEach) {
  Frame(10, 8, 7);  // the last packet is missing: nothing behind it tells
  Feed(11, 0, 8);
  Feed(11, 3, 8);  // packets 1 and 2 at once
  out.resends.clear();
  r.onAck(11, 100);
  EXPECT_EQ((std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{10, 7, 7}, {11, 1, 2}, {11, 4, 7}}), out.resends);
  Feed(12, 0, 8);
  r.onAck(12, 104);
  EXPECT_EQ(std::make_tuple(12u, 1u, 7u), out.resends.back()) << "a frame of its own is asked for at once";
  EXPECT_EQ(4u, out.resends.size()) << "10 and 11 too soon";
  r.onAck(11, 105);
  EXPECT_EQ(7u, out.resends.size());
  EXPECT_EQ(3u, stats.ack.load());
}

TEST_F(Baskets, AFrameWaitsForAnAlmostCompleteOlderOneOnly) {
  r.waitPercent = 50;
  Frame(10, 10, 9);  // 9 of 10: lacks 10 %
  Frame(11, 4);
  EXPECT_TRUE(out.frames.empty()) << "11 waits for 10";
  Feed(10, 9, 10);
  EXPECT_EQ((std::vector<uint32_t>{10, 11}), out.frames);

  Feed(12, 0, 10);  // 1 of 10: lacks 90 %
  Frame(13, 4);
  EXPECT_EQ((std::vector<uint32_t>{10, 11, 13}), out.frames);
  EXPECT_EQ(1u, stats.dropped.load()) << "12 is older than the last delivered frame";
  EXPECT_FALSE(Feed(12, 1, 10));
}

TEST_F(Baskets, DropsAndFlushesEmptyTheirBaskets) {
  Feed(11, 0, 4);
  Feed(12, 0, 4);
  Feed(13, 0, 4);
  r.onDrop(12);
  EXPECT_EQ(2u, stats.dropped.load());
  Frame(13, 4, 0);
  EXPECT_EQ(std::vector<uint32_t>{13}, out.frames) << "13 stayed";

  Feed(14, 0, 4);
  Feed(15, 0, 4);
  Feed(16, 0, 4);
  Feed(17, 0, 4);
  EXPECT_EQ(0u, stats.discard.load());
  Feed(18, 0, 4);
  EXPECT_EQ(1u, stats.discard.load()) << "a fifth frame finds no basket";
  r.flush();
  EXPECT_EQ(0u, out.acks.back());
  EXPECT_EQ(32u * 4, r.freeCount());
}

TEST(StreamWire, SizesAndDatagrams) {
  EXPECT_EQ(1920u * 1080, image_bytes(1920, 1080, 0));
  EXPECT_EQ(2u * 1920 * 1080, image_bytes(1920, 1080, 2));
  EXPECT_EQ(3u * 10 * 10, image_bytes(10, 10, 7));
  EXPECT_EQ(160u, image_bytes(10, 10, 12)) << "150 rounded up to 16";
  EXPECT_EQ(128u, image_bytes(10, 10, 19)) << "125 rounded up to 16";
  EXPECT_EQ(96u, packets_per_frame(88000, 1408));  // 62 + 35 = 97, down to 96
  for (auto [payload, code] : {std::pair{8800, 3}, {8000, 0}, {6400, 4}, {4000, 2}, {1408, 1}})
    EXPECT_EQ(code, packet_size_code(payload)) << payload;

  const std::vector<uint8_t> s = start_packet(9, 1, 2, 1408, {4, 6, 104, 56}, {{1, 2, 3, 4}});
  ASSERT_EQ(30u, s.size());
  EXPECT_EQ((std::vector<uint8_t>{'X', 'W', 9, 'S', 1, 1, 1, 2, 4, 0, 6, 0, 100, 0, 50, 0, 0, 1, 1, 0, 2, 0, 3, 0, 4}),
            std::vector<uint8_t>(s.begin(), s.begin() + 25));
  const std::vector<uint8_t> l = resend_packet(9, 7, 3, 4);
  EXPECT_EQ((std::vector<uint8_t>{'X', 'W', 9, 'L', 7, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}),
            std::vector<uint8_t>(l.begin(), l.begin() + 16));
  // An 18-byte header carries two bytes in front; a datagram of header
  // bytes only is no data packet.
  uint8_t d[20] = {0, 0, 'X', 'W', 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0};
  DataHeader h{};
  EXPECT_TRUE(read_data_header(d, 19, 18, 0, 32, &h));
  EXPECT_EQ(5u, h.frame);
  EXPECT_FALSE(read_data_header(d, 18, 18, 0, 32, &h));
}

}  // namespace
}  // namespace vantrel::gige
