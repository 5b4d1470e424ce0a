// A camera object with running pull state and back buffers that tests fill
// directly: live RGB24 frames and stills of a small known picture.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "camera/back_buffer.h"
#include "camera/pull_convert.h"
#include "camera/test_camera.h"

namespace vantrel::test {

constexpr uint32_t kPullW = 3, kPullH = 2;
constexpr uint32_t kPaddedRow24 = 12;  // 3 RGB24 pixels padded to 4 bytes
constexpr uint32_t kPackedRow24 = 9;

// Byte i of frame `seq`'s padded rows.
inline uint8_t PixelByte(uint32_t seq, uint32_t i) { return static_cast<uint8_t>(seq * 32 + i + 1); }

class PullFixture : public ::testing::Test {
 protected:
  PullFixture() {
    c.row.frameBytes = 4096;
    o.callbackRun = true;
    o.eventRun = true;
    o.backBuffers.Create(3, 1024, false);
  }

  static void Describe(BackBuffer& e, uint32_t seq) {
    e.info.width = kPullW;
    e.info.height = kPullH;
    e.info.flag = kInfoSeq;
    e.info.seq = seq;
    e.info.hwBrightness = 0x1111;  // library-internal: must never reach a host
    e.info.hwBrightness2 = 0x2222;
    for (uint32_t i = 0; i < kPaddedRow24 * kPullH; ++i) e.data[i] = PixelByte(seq, i);
  }

  // A finished live frame from the free pool, queued for a pull.
  void QueueLive(uint32_t seq) {
    BackBuffer e{};
    ASSERT_TRUE(o.backBuffers.PopFree(&e, run, nullptr));
    Describe(e, seq);
    o.backBuffers.PushUsed(e, false);
  }

  // A grabbed still in a still buffer of its own; returns the buffer.
  uint8_t* QueueStill(uint32_t seq) {
    BackBuffer e{};
    e.data = static_cast<uint8_t*>(std::aligned_alloc(256, 256));
    e.kind = kBackStill;
    Describe(e, seq);
    o.backBuffers.PushStill(e);
    return e.data;
  }

  // The packed RGB24 rows of frame `seq`.
  static std::vector<uint8_t> Packed(uint32_t seq) {
    std::vector<uint8_t> v;
    for (uint32_t y = 0; y < kPullH; ++y)
      for (uint32_t x = 0; x < kPackedRow24; ++x) v.push_back(PixelByte(seq, y * kPaddedRow24 + x));
    return v;
  }

  TestCamera c;
  BaseImpl& o = *c.impl;
  std::atomic<int32_t> run{3};
};

}  // namespace vantrel::test
