// A region of interest on each simulated CMOS-board model, through the
// library's exports: set before the start and while streaming, then cleared.
// Every frame must have the region's size and show the region's part of the
// simulated scene (a grey card off the region's centre tells its rows and
// columns apart); where the board crops, the device's transcript shows the
// window it was given. A stream whose frames keep failing to read ends with
// the error event.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kRawOption = 4;
constexpr uint32_t kUpsideDownOption = 35;
constexpr uint32_t kEventRegionChanged = 11;
constexpr uint16_t kCard[3] = {200, 120, 40};

struct Region {
  uint32_t x, y, w, h;
};

// A device write the transcript must show: 'F' board (request 0x0D), 'S'
// sensor (request 0x0B).
struct Write {
  char kind;
  uint16_t reg;
  uint16_t value;
};

// The raw frames a push callback was handed: their size and samples.
struct Frames {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<Region, std::vector<uint8_t>>> frames;  // {0, 0, width, height}, samples
  std::vector<uint32_t> events;
  uint32_t nullFrames = 0;

  static void OnFrame(const void* data, const NxFrameInfo* info, int32_t, void* ctx) {
    auto* self = static_cast<Frames*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self->mutex);
      if (!data || !info) {
        ++self->nullFrames;
      } else {
        const auto* bytes = static_cast<const uint8_t*>(data);
        const Region size{0, 0, info->v4.width, info->v4.height};
        self->frames.push_back({size, std::vector<uint8_t>(bytes, bytes + size.w * size.h)});
      }
    }
    self->changed.notify_all();
  }
  static void OnEvent(uint32_t event, void* ctx) {
    auto* self = static_cast<Frames*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self->mutex);
      self->events.push_back(event);
    }
    self->changed.notify_all();
  }

  // The next `count` frames of w x h after the ones seen so far, once one of
  // that size arrived; fewer when they do not come in time.
  std::vector<std::vector<uint8_t>> Next(uint32_t w, uint32_t h, size_t count, size_t* otherSizes) {
    std::unique_lock<std::mutex> lock(mutex);
    const size_t seen = frames.size();
    auto sized = [&](size_t i) { return frames[i].first.w == w && frames[i].first.h == h; };
    size_t first = seen;
    changed.wait_for(lock, std::chrono::seconds(20), [&] {
      for (; first < frames.size(); ++first)
        if (sized(first)) return frames.size() - first >= count;
      first = frames.size();
      return false;
    });
    std::vector<std::vector<uint8_t>> out;
    *otherSizes = 0;
    for (size_t i = first; i < frames.size() && out.size() < count; ++i) {
      if (sized(i))
        out.push_back(frames[i].second);
      else
        ++*otherSizes;
    }
    return out;
  }
  void ForgetEvents() {
    std::lock_guard<std::mutex> lock(mutex);
    events.clear();
  }
  bool Saw(uint32_t event, int ms) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
      for (uint32_t e : events)
        if (e == event) return true;
      return false;
    });
  }
};

class RegionHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    putRoi_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi");
    finalSize_ = lib_.Bind<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_FinalSize");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
    render_ = BindIn<decltype(vsim_render_frame)>(sim_, "vsim_render_frame");
    transcript_ = BindIn<decltype(vsim_transcript)>(sim_, "vsim_transcript");
    clear_ = BindIn<decltype(vsim_clear_transcript)>(sim_, "vsim_clear_transcript");
  }

  // A camera of the product whose scene carries the grey card.
  HNerilux Open(uint16_t product, int* id) {
    VsimConfig c{};
    config_(product, &c);
    std::copy(kCard, kCard + 3, c.greyCard);
    *id = add_(&c);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, *id);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  // The whole scene as the device sends it before any window is written.
  std::vector<uint8_t> Scene(int id, uint32_t w, uint32_t h) {
    std::vector<uint8_t> scene(w * h);
    EXPECT_TRUE(render_(id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    return scene;
  }

  // Register writes since the transcript was last cleared.
  std::vector<Write> Writes(int id) {
    std::vector<VsimRecord> records(transcript_(id, nullptr, 0));
    records.resize(transcript_(id, records.data(), static_cast<uint32_t>(records.size())));
    std::vector<Write> out;
    for (const VsimRecord& r : records)
      if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0D || r.request == 0x0B))
        out.push_back({r.request == 0x0D ? 'F' : 'S', r.index, r.value});
    return out;
  }

  HRESULT (*putRoi_)(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
  HRESULT (*finalSize_)(HNerilux, int32_t*, int32_t*) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
  decltype(vsim_render_frame)* render_ = nullptr;
  decltype(vsim_transcript)* transcript_ = nullptr;
  decltype(vsim_clear_transcript)* clear_ = nullptr;
};

// The region's part of the scene, row by row.
std::vector<uint8_t> Cut(const std::vector<uint8_t>& scene, uint32_t sceneWidth, const Region& r) {
  std::vector<uint8_t> out;
  for (uint32_t row = 0; row < r.h; ++row) {
    const auto start = scene.begin() + (r.y + row) * sceneWidth + r.x;
    out.insert(out.end(), start, start + r.w);
  }
  return out;
}

// `expected` appears in `writes` in order, other writes between allowed.
bool Shows(const std::vector<Write>& writes, const std::vector<Write>& expected) {
  size_t e = 0;
  for (const Write& w : writes)
    if (e < expected.size() && w.kind == expected[e].kind && w.reg == expected[e].reg && w.value == expected[e].value)
      ++e;
  return e == expected.size();
}

std::string Text(const std::vector<Write>& writes) {
  std::string text;
  for (const Write& w : writes) {
    char one[32];
    std::snprintf(one, sizeof one, "%c 0x%04X = 0x%04X; ", w.kind, w.reg, w.value);
    text += one;
  }
  return text;
}

struct ModelCase {
  const char* name;
  uint16_t product;
  uint32_t width, height;
  Region before, streaming;  // each reaching into the grey card
  // The window a region reaches on the device (none: the library cuts it
  // from whole frames).
  std::vector<Write> (*window)(const Region& r);
};

// Sensor window from the region's corner plus the sensor's margin, then the
// board's crop of the region's size.
std::vector<Write> Ucmos01200kpaWindow(const Region& r) {
  // clang-format off
  return {{'S', 0x3038, static_cast<uint16_t>((r.y + 8) & 0xFF)},  {'S', 0x303A, static_cast<uint16_t>(r.h & 0xFF)},
          {'S', 0x303C, static_cast<uint16_t>((r.x + 12) & 0xFF)}, {'S', 0x303E, static_cast<uint16_t>(r.w & 0xFF)},
          {'F', 0x8200, static_cast<uint16_t>(r.w)},               {'F', 0x8400, static_cast<uint16_t>(r.h)}};
  // clang-format on
}
std::vector<Write> Ucmos02000kpaWindow(const Region& r) {
  // clang-format off
  return {{'S', 0x303C, static_cast<uint16_t>((r.y + 8) & 0xFF)},  {'S', 0x303E, static_cast<uint16_t>(r.h & 0xFF)},
          {'S', 0x3040, static_cast<uint16_t>((r.x + 12) & 0xFF)}, {'S', 0x3042, static_cast<uint16_t>(r.w & 0xFF)},
          {'F', 0x8200, static_cast<uint16_t>(r.w)},               {'F', 0x8400, static_cast<uint16_t>(r.h)}};
  // clang-format on
}

const ModelCase kModels[] = {
    {"UCMOS00390KMA", 0x132A, 720, 540, {0, 0, 640, 480}, {160, 120, 400, 320}, nullptr},
    {"UCMOS01200KPA", 0x110F, 1280, 960, {0, 0, 640, 480}, {160, 120, 400, 320}, Ucmos01200kpaWindow},
    {"UCMOS02000KPA", 0x1106, 1920, 1080, {640, 0, 640, 480}, {800, 120, 400, 320}, Ucmos02000kpaWindow},
};

// The image is upside down by default, so a region's rows count from the
// bottom: the device reads rows height - y - h to height - y.
TEST_F(RegionHost, RegionsBeforeTheStartAndWhileStreamingGiveFramesOfTheRegion) {
  for (const ModelCase& m : kModels) {
    SCOPED_TRACE(m.name);
    Frames frames;  // outlives the camera: callbacks come until the close
    int id = 0;
    HNerilux h = Open(m.product, &id);
    ASSERT_NE(nullptr, h);
    CloseAtExit closer{close_, h};
    const std::vector<uint8_t> scene = Scene(id, m.width, m.height);
    ASSERT_EQ(S_OK, putOption_(h, kRawOption, 1));
    int32_t upsideDown = 0;
    ASSERT_EQ(S_OK, getOption_(h, kUpsideDownOption, &upsideDown));
    ASSERT_EQ(1, upsideDown);
    auto onDevice = [&](const Region& r) { return Region{r.x, m.height - r.y - r.h, r.w, r.h}; };

    auto expectFrames = [&](const Region& r, const char* when) {
      SCOPED_TRACE(when);
      int32_t w = 0, hgt = 0;
      EXPECT_EQ(S_OK, finalSize_(h, &w, &hgt));
      EXPECT_EQ(r.w, static_cast<uint32_t>(w));
      EXPECT_EQ(r.h, static_cast<uint32_t>(hgt));
      size_t others = 0;
      const auto got = frames.Next(r.w, r.h, 3, &others);
      ASSERT_EQ(3u, got.size()) << "frames of the region's size";
      EXPECT_EQ(0u, others) << "frames of another size among them";
      const std::vector<uint8_t> expected = Cut(scene, m.width, onDevice(r));
      for (const auto& f : got) EXPECT_TRUE(f == expected) << "the region's part of the scene";
    };
    auto expectWindow = [&](const Region& r) {
      const std::vector<Write> writes = Writes(id);
      if (m.window) {
        EXPECT_TRUE(Shows(writes, m.window(onDevice(r)))) << "window writes missing from " << Text(writes);
      } else {
        for (const Write& w : writes) EXPECT_FALSE(w.kind == 'F' && w.reg == 0xA200 && w.value == r.w / 4);
      }
    };

    clear_(id);
    const Region& before = m.before;
    ASSERT_EQ(S_OK, putRoi_(h, before.x, before.y, before.w, before.h));
    ASSERT_EQ(S_OK, startV4_(h, Frames::OnFrame, &frames, Frames::OnEvent, &frames));
    expectFrames(before, "set before the start");
    expectWindow(before);

    clear_(id);
    frames.ForgetEvents();
    const Region& streaming = m.streaming;
    ASSERT_EQ(S_OK, putRoi_(h, streaming.x, streaming.y, streaming.w, streaming.h));
    expectFrames(streaming, "set while streaming");
    expectWindow(streaming);
    EXPECT_TRUE(frames.Saw(kEventRegionChanged, 5000));

    clear_(id);
    const Region whole = {0, 0, m.width, m.height};
    ASSERT_EQ(S_OK, putRoi_(h, 0, 0, 0, 0));
    expectFrames(whole, "cleared");
    expectWindow(whole);
    EXPECT_EQ(0u, frames.nullFrames);
    EXPECT_EQ(S_OK, stop_(h));
  }
}

// With no frame time-out set, a stream whose reads keep failing ends with the
// error event (and the data callback's empty call) instead of going quiet.
TEST_F(RegionHost, FramesThatKeepFailingToReadEndTheStreamWithTheErrorEvent) {
  Frames frames;
  int id = 0;
  HNerilux h = Open(0x110F, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, putOption_(h, kRawOption, 1));
  ASSERT_EQ(S_OK, startV4_(h, Frames::OnFrame, &frames, Frames::OnEvent, &frames));
  size_t others = 0;
  ASSERT_EQ(1u, frames.Next(1280, 960, 1, &others).size());
  ASSERT_TRUE(fault_(id, VSIM_FAULT_BLOCK_LENGTH, 16, 0x7FFFFFFF));  // every block short: no frame completes
  EXPECT_TRUE(frames.Saw(kEventError, 30000));
  {
    std::lock_guard<std::mutex> lock(frames.mutex);
    EXPECT_EQ(1u, frames.nullFrames);
  }
  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test
