// The option codes of streaming, delivery, output format and the pipeline
// switches, walked through Nerilux_put_Option and Nerilux_get_Option on
// simulated cameras: accepted values, refusals, normalised forms and the
// read-back of each; and the format-changing codes while streaming, which
// restart the stream so that every later frame has the new size.
#include <set>
#include <utility>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kMono390 = 0x132A;     // 720 x 540, mono, 8-bit
constexpr uint16_t kColour1200 = 0x110F;  // 1280 x 960, colour, 8-bit
constexpr HRESULT kNoRead = 0x7FFFFFFF;   // the step does not read back

// One put and the read that follows it, in order on one camera.
struct Step {
  uint32_t code;
  int32_t value;
  HRESULT put;
  HRESULT get;
  int32_t read;
};

using PutOption = HRESULT(HNerilux, uint32_t, int32_t);
using GetOption = HRESULT(HNerilux, uint32_t, int32_t*);

class OptionHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    put_ = lib_.Bind<PutOption>("Nerilux_put_Option");
    get_ = lib_.Bind<GetOption>("Nerilux_get_Option");
  }
  HNerilux Open(uint16_t product) {
    VsimConfig c{};
    config_(product, &c);
    const int added = add_(&c);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, added);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }
  void Walk(HNerilux h, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      SCOPED_TRACE(testing::Message() << "option 0x" << std::hex << s.code << " = 0x" << s.value);
      EXPECT_EQ(s.put, put_(h, s.code, s.value));
      if (s.get == kNoRead) continue;
      int32_t v = 0x5A5A5A5A;
      EXPECT_EQ(s.get, get_(h, s.code, &v));
      if (s.get == S_OK) {
        EXPECT_EQ(s.read, v);
      }
    }
  }
  int32_t Read(HNerilux h, uint32_t code) {
    int32_t v = -12345;
    EXPECT_EQ(S_OK, get_(h, code, &v)) << code;
    return v;
  }

  PutOption* put_ = nullptr;
  GetOption* get_ = nullptr;
};

TEST_F(OptionHost, StreamingAndDeliveryCodes) {
  HNerilux h = Open(kMono390);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Walk(h, {
              // no-frame time-out: off, automatic, or 500 ms and more
              {1, 250, E_INVALIDARG, S_OK, 0},
              {1, 1, S_OK, S_OK, 1},
              {1, 1, S_FALSE, S_OK, 1},
              {1, 500, S_OK, S_OK, 500},
              {1, 0, S_OK, S_OK, 0},
              {2, 4, E_INVALIDARG, S_OK, 1},
              {2, 3, S_OK, S_OK, 3},
              {4, 1, S_OK, S_OK, 1},
              {4, 7, S_FALSE, S_OK, 1},
              {4, 0, S_OK, S_OK, 0},
              {5, 9, S_OK, S_OK, 1},
              // trigger: no I/O lines for mixed, no trigger flags: external
              // refused, software simulated; 4 needs the self-trigger flag
              {11, 5, E_INVALIDARG, S_OK, 0},
              {11, 4, E_INVALIDARG, S_OK, 0},
              {11, 3, E_NOTIMPL, S_OK, 0},
              {11, 2, E_NOTIMPL, S_OK, 0},
              {11, 1, S_OK, S_OK, 1},
              {11, 1, S_FALSE, S_OK, 1},
              {11, 0, S_OK, S_OK, 0},
              {17, 64, E_INVALIDARG, S_OK, 0},
              {17, 25, S_OK, S_OK, 25},
              {22, 0, S_OK, S_OK, 0},
              {22, 0, S_FALSE, S_OK, 0},
              // frame memory: this model has none
              {28, 1, E_NOTIMPL, S_OK, 0},
              {43, 499, E_INVALIDARG, kNoRead, 0},
              {43, 800, S_OK, S_OK, 800},
              {47, 1, E_NOTIMPL, E_NOTIMPL, 0},
              {48, 1, S_OK, S_OK, 1},
              {49, 1, E_INVALIDARG, kNoRead, 0},
              {49, 1025, E_INVALIDARG, kNoRead, 0},
              {49, 8, S_OK, S_OK, 8},
              {65, 2, S_OK, S_OK, 2},
              {61, 3, S_OK, E_INVALIDARG, 0},
              {81, 1, S_OK, S_OK, 1},
              {120, 1, S_OK, S_OK, 1},
              // codes nobody knows
              {200, 1, E_INVALIDARG, E_INVALIDARG, 0},
              {0x1009, 1, E_INVALIDARG, E_INVALIDARG, 0},
          });
}

TEST_F(OptionHost, OutputCodesOfAMonoModel) {
  HNerilux h = Open(kMono390);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Walk(h, {
              {6, 1, E_NOTIMPL, E_NOTIMPL, 0},  // 8-bit sensor
              {9, 1, S_OK, S_OK, 1},
              {9, 0, S_OK, S_OK, 0},
              {10, 1, E_INVALIDARG, E_NOTIMPL, 0},  // no camera-side curve
              {12, 6, E_INVALIDARG, S_OK, 0},
              {12, 1, E_NOTIMPL, S_OK, 0},  // needs a deep sensor
              {12, 3, S_OK, S_OK, 3},
              // pseudo colour has no meaning for single-channel output
              {99, 0x123456, E_NOTIMPL, E_NOTIMPL, 0},
              {101, 1, E_NOTIMPL, S_OK, 0},
              {12, 0, S_OK, S_OK, 0},
              {13, 1, E_NOTIMPL, E_NOTIMPL, 0},
              {14, 1, E_NOTIMPL, E_NOTIMPL, 0},
              {18, 1, E_NOTIMPL, E_NOTIMPL, 0},
              {108, 1, E_NOTIMPL, E_NOTIMPL, 0},
              {21, 4, E_NOTIMPL, E_NOTIMPL, 0},
              {0x80000015, 4, E_NOTIMPL, E_NOTIMPL, 0},
              // binning byte: 0x41 is no binning, summing needs raw output
              {23, 0x41, S_FALSE, S_OK, 1},
              {23, 0x22, E_INVALIDARG, S_OK, 1},
              {23, 0x42, E_NOTIMPL, S_OK, 1},
              {23, 0x109, E_INVALIDARG, S_OK, 1},
              {4, 1, S_OK, S_OK, 1},
              {23, 0x42, S_OK, S_OK, 0x42},
              {4, 0, S_OK, S_OK, 0},
              {23, 0x82, S_OK, S_OK, 0x82},
              {23, 3, S_OK, S_OK, 3},
              {23, 1, S_OK, S_OK, 1},
              {24, 45, E_INVALIDARG, S_OK, 0},
              {24, 180, S_OK, S_OK, 180},
              {24, 270, S_OK, S_OK, 270},
              {24, 0, S_OK, S_OK, 0},
              {26, 20, E_INVALIDARG, S_OK, 0},
              {26, 1, E_NOTIMPL, S_OK, 0},  // RAW10 not offered
              {26, 0, S_FALSE, S_OK, 0},
              {35, 0, S_OK, S_OK, 0},
              {35, 0, S_FALSE, S_OK, 0},
              {42, 0, S_FALSE, kNoRead, 0},  // mono output has no byte order
              {41, 16, E_INVALIDARG, kNoRead, 0},
              {41, 10, S_OK, S_OK, 10},
              {125, 10, S_FALSE, S_OK, 10},  // 41 set the re-trigger threshold too
              {125, 65, E_INVALIDARG, S_OK, 10},
              {125, 64, S_OK, S_OK, 64},
              {41, 10, S_OK, S_OK, 10},
              {96, 1001, E_INVALIDARG, kNoRead, 0},
              {96, 300, S_OK, S_OK, 300},
              {97, 1000, S_OK, S_OK, 1000},
              {104, 2, S_OK, S_OK, 2},
              {104, 2, S_FALSE, S_OK, 2},
              {64, 0, S_OK, S_OK, 0},
              {64, 1, S_OK, S_OK, 1},
              {0x1006, 0, S_OK, E_INVALIDARG, 0},
              {0x1005, 1, E_NOTIMPL, E_INVALIDARG, 0},
              {86, 0x00650000, E_INVALIDARG, kNoRead, 0},
              {86, 0x00140005, S_OK, S_OK, 0x00140005},
              {86, 0x00140005, S_FALSE, S_OK, 0x00140005},
              {99, 0x01000000, E_INVALIDARG, E_NOTIMPL, 0},  // never set yet
              {99, 0x123456, S_OK, S_OK, 0x123456},
              {99, 0x123456, S_FALSE, S_OK, 0x123456},
              {100, 0xFF00, S_OK, S_OK, 0xFF00},
              {101, 27, E_INVALIDARG, kNoRead, 0},
              {101, 0x1FF, S_OK, S_OK, -1},  // the low byte: the custom map
              {101, 26, S_OK, S_OK, 26},
          });
  // 0x1006 turned the pipeline's correction off, as 64 reads it.
  EXPECT_EQ(0, Read(h, 64));
}

TEST_F(OptionHost, OutputCodesOfAColourModel) {
  HNerilux h = Open(kColour1200);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Walk(h, {
              {13, 0, S_OK, S_OK, 0},
              {13, 0, S_FALSE, S_OK, 0},
              {13, 1, S_OK, S_OK, 1},
              {14, 0, S_OK, S_OK, 0},
              {12, 3, E_NOTIMPL, S_OK, 0},  // grey output needs a mono sensor
              // demosaic: the low byte is the method; 18 sets video and still
              {18, 0x104, S_OK, S_OK, 4},
              {18, 5, E_INVALIDARG, S_OK, 4},
              {19, 2, S_OK, S_OK, 2},
              {18, 5, E_INVALIDARG, S_OK, 2},  // no still resolutions: the video method
              {20, 2, S_OK, S_OK, 2},
              {18, 0x202, S_FALSE, S_OK, 2},
              {42, 0, S_OK, S_OK, 0},
              {42, 5, S_OK, S_OK, 1},
              {108, 1, S_OK, S_OK, 1},
              {108, 1, S_FALSE, S_OK, 1},
          });
}

TEST_F(OptionHost, ReadsCheckTheGuardBeforeThePointer) {
  HNerilux h = Open(kMono390);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  EXPECT_EQ(E_POINTER, get_(h, 1, nullptr));
  EXPECT_EQ(E_POINTER, get_(h, 23, nullptr));
  EXPECT_EQ(E_NOTIMPL, get_(h, 6, nullptr)) << "the model lacks the feature";
  EXPECT_EQ(E_NOTIMPL, get_(h, 13, nullptr));
}

// Frames of one stream with the size each arrived with.
struct Sizes {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<uint32_t, uint32_t>> frames;
  PutOption* put = nullptr;
  HNerilux handle = nullptr;
  HRESULT fromCallback = S_OK;
  bool tryFromCallback = false;

  static void OnFrame(const void* data, const NxFrameInfoV2* info, int32_t, void* ctx) {
    auto* self = static_cast<Sizes*>(ctx);
    if (!data || !info) return;
    bool tryNow = false;
    {
      std::lock_guard<std::mutex> lock(self->mutex);
      self->frames.emplace_back(info->width, info->height);
      tryNow = std::exchange(self->tryFromCallback, false);
    }
    if (tryNow) {
      const HRESULT hr = self->put(self->handle, 23, 2);
      std::lock_guard<std::mutex> lock(self->mutex);
      self->fromCallback = hr;
    }
    self->changed.notify_all();
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames.size();
  }
  bool WaitMore(size_t more) {
    std::unique_lock<std::mutex> lock(mutex);
    const size_t target = frames.size() + more;
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return frames.size() >= target; });
  }
  std::set<std::pair<uint32_t, uint32_t>> SizesFrom(size_t first) {
    std::lock_guard<std::mutex> lock(mutex);
    return {frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end()};
  }
};

using Size = std::pair<uint32_t, uint32_t>;

TEST_F(OptionHost, FormatChangesWhileStreamingRestartTheStream) {
  HNerilux h = Open(kMono390);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Sizes rec;
  rec.put = put_;
  rec.handle = h;
  ASSERT_EQ(S_OK, startV2_(h, Sizes::OnFrame, &rec));
  ASSERT_TRUE(rec.WaitMore(3));
  EXPECT_EQ((std::set<Size>{{720, 540}}), rec.SizesFrom(0));

  // Binning by two: every frame delivered after the call is half the size.
  ASSERT_EQ(S_OK, put_(h, 23, 0x82));
  size_t mark = rec.Count();
  ASSERT_TRUE(rec.WaitMore(3)) << "the stream runs on after the restart";
  EXPECT_EQ((std::set<Size>{{360, 270}}), rec.SizesFrom(mark));

  // A quarter turn swaps width and height, also without a restart by the host.
  ASSERT_EQ(S_OK, put_(h, 24, 90));
  mark = rec.Count();
  ASSERT_TRUE(rec.WaitMore(3));
  EXPECT_EQ((std::set<Size>{{270, 360}}), rec.SizesFrom(mark));

  // A half turn keeps the size and the stream.
  ASSERT_EQ(S_OK, put_(h, 24, 180));
  mark = rec.Count();
  ASSERT_TRUE(rec.WaitMore(3));
  EXPECT_EQ((std::set<Size>{{360, 270}}), rec.SizesFrom(mark));

  // Unchanged values restart nothing.
  EXPECT_EQ(S_FALSE, put_(h, 23, 0x82));
  EXPECT_EQ(S_FALSE, put_(h, 24, 180));

  // The restarting codes refuse to run on the camera's own threads.
  {
    std::lock_guard<std::mutex> lock(rec.mutex);
    rec.tryFromCallback = true;
  }
  ASSERT_TRUE(rec.WaitMore(2));
  EXPECT_EQ(kWrongThread, rec.fromCallback);
  EXPECT_EQ(0x82, Read(h, 23)) << "refused without a change";

  // Codes that may only change while stopped.
  EXPECT_EQ(E_UNEXPECTED, put_(h, 4, 1));
  EXPECT_EQ(E_UNEXPECTED, put_(h, 49, 6));
  EXPECT_EQ(E_UNEXPECTED, put_(h, 12, 3));
  EXPECT_EQ(S_OK, stop_(h));
  EXPECT_EQ(S_OK, put_(h, 49, 6));
}

TEST_F(OptionHost, TriggerModeWhileStreamingStopsTheVideoFrames) {
  HNerilux h = Open(kMono390);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Sizes rec;
  ASSERT_EQ(S_OK, startV2_(h, Sizes::OnFrame, &rec));
  ASSERT_TRUE(rec.WaitMore(3));
  ASSERT_EQ(S_OK, put_(h, 11, 1));
  EXPECT_EQ(1, Read(h, 11));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const size_t parked = rec.Count();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(parked, rec.Count()) << "no frame without a trigger";
  ASSERT_EQ(S_OK, put_(h, 11, 0));
  EXPECT_TRUE(rec.WaitMore(3)) << "video again";
  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test
