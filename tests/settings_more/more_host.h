// Settings as a host sees them on any simulated model: a copy of
// libvantrel.so and the simulator bound by name, a camera opened on a profile
// the test may adjust, frames pulled as 24-bit pictures and the host's
// histogram callback recorded.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "streaming/stream_host.h"

namespace vantrel::test {

// A colour model of the simulator: colour bars laid out RGGB, 1280 x 960.
constexpr uint16_t kUcmos01200kpa = 0x110F;

// The four 256-bin histograms of one callback: luma (or grey), R, G, B.
using Histograms = std::vector<std::vector<float>>;

struct HistogramSeen {
  std::mutex mutex;
  std::condition_variable changed;
  int calls = 0;
  Histograms bins = Histograms(4);

  static void On(const float* y, const float* r, const float* g, const float* b, void* ctx) {
    auto* self = static_cast<HistogramSeen*>(ctx);
    std::lock_guard<std::mutex> lock(self->mutex);
    const float* all[4] = {y, r, g, b};
    for (int k = 0; k < 4; ++k) self->bins[size_t(k)].assign(all[k], all[k] + 256);
    ++self->calls;
    self->changed.notify_all();
  }
  // The histograms of the next call after `after` calls; empty on time-out.
  Histograms WaitBeyond(int after) {
    std::unique_lock<std::mutex> lock(mutex);
    if (!changed.wait_for(lock, std::chrono::seconds(5), [&] { return calls > after; })) return {};
    return bins;
  }
};

// A pulled 24-bit picture: blue, green, red per pixel, rows of width * 3.
struct Picture {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> bgr;
};

class MoreHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    pull_ = lib_.Bind<HRESULT(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageWithRowPitchV2");
    size_ = lib_.Bind<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size");
    histogram_ = lib_.Bind<HRESULT(HNerilux, NxHistogramCallback, void*)>("Nerilux_GetHistogram");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
  }

  // A simulated camera of `product` whose profile `tweak` may adjust; null
  // when the open failed.
  HNerilux OpenModel(uint16_t product, void (*tweak)(VsimConfig&) = nullptr) {
    VsimConfig c{};
    config_(product, &c);
    if (tweak) tweak(c);
    return OpenConfigured(c);
  }
  // A simulated camera of the profile `c`; null when the open failed.
  HNerilux OpenConfigured(const VsimConfig& c) {
    const int added = add_(&c);
    char text[96];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", c.product, added);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }

  HNerilux StartPulling(HNerilux h, Recorder& rec) {
    EXPECT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
    return h;
  }

  // The next picture the camera delivers.
  Picture Pull(HNerilux h) {
    Picture p;
    int32_t w = 0, hgt = 0;
    EXPECT_EQ(S_OK, size_(h, &w, &hgt));
    p.width = uint32_t(w), p.height = uint32_t(hgt);
    p.bgr.assign(size_t(p.width) * 3 * p.height, 0);
    NxFrameInfoV2 info{};
    HRESULT hr = E_PENDING;
    for (int tries = 0; hr == E_PENDING && tries < 4000; ++tries) {
      hr = pull_(h, p.bgr.data(), 24, int32_t(p.width * 3), &info);
      if (hr == E_PENDING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(S_OK, hr);
    return p;
  }

  // Pulls the pictures that were on their way when a setting changed: every
  // picture after them was made after the change, since one pipeline thread
  // makes the frames in turn and each waits for a back buffer.
  void PullInFlight(HNerilux h) {
    int32_t backBuffers = 0;
    EXPECT_EQ(S_OK, getOption_(h, NX_OPTION_BACKEND_DEQUE_LENGTH, &backBuffers));
    for (int32_t i = 0; i < backBuffers + 2; ++i) Pull(h);
  }

  // Asks for one histogram and pulls pictures until it arrives: a pulling
  // host that stops pulling holds the frames back.
  Histograms NextHistogram(HNerilux h, HistogramSeen& seen) {
    int before = 0;
    {
      std::lock_guard<std::mutex> lock(seen.mutex);
      before = seen.calls;
    }
    EXPECT_EQ(S_OK, histogram_(h, HistogramSeen::On, &seen));
    for (int i = 0; i < 20; ++i) {
      {
        std::lock_guard<std::mutex> lock(seen.mutex);
        if (seen.calls > before) return seen.bins;
      }
      Pull(h);
    }
    return seen.WaitBeyond(before);
  }

  HRESULT (*pull_)(HNerilux, void*, int32_t, int32_t, NxFrameInfoV2*) = nullptr;
  HRESULT (*size_)(HNerilux, int32_t*, int32_t*) = nullptr;
  HRESULT (*histogram_)(HNerilux, NxHistogramCallback, void*) = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
};

// What the host's histogram of a colour picture holds: luma with the weights
// 0.299, 0.587, 0.114 (truncated), then R, G and B.
inline Histograms HistogramsOf(const Picture& p) {
  Histograms h(4, std::vector<float>(256, 0.0f));
  for (size_t i = 0; i + 2 < p.bgr.size(); i += 3) {
    const uint32_t b = p.bgr[i], g = p.bgr[i + 1], r = p.bgr[i + 2];
    const auto luma = static_cast<uint32_t>(r * 0.299 + g * 0.587 + b * 0.114);
    h[0][std::min<uint32_t>(luma, 255)] += 1.0f;
    h[1][r] += 1.0f;
    h[2][g] += 1.0f;
    h[3][b] += 1.0f;
  }
  return h;
}

}  // namespace vantrel::test
