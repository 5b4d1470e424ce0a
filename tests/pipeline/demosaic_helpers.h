// Frames and row bands for the demosaic tests.
#pragma once

#include <algorithm>
#include <thread>
#include <vector>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::test {

// The site tables of the two byte orders (as the pipeline fills them).
constexpr uint8_t kBgrSites[16] = {1, 0, 2, 1, 2, 1, 1, 0, 0, 1, 1, 2, 1, 2, 0, 1};
constexpr uint8_t kRgbSites[16] = {1, 2, 0, 1, 0, 1, 1, 2, 2, 1, 1, 0, 1, 0, 2, 1};

template <typename T>
struct Job {
  std::vector<T> raw;
  std::vector<T> out;
  pl::BayerFrame<T> frame;

  Job(int w, int h, uint8_t pattern, uint8_t channels, bool topDown, uint8_t bits, T fill = T(0xA5),
      const uint8_t* sites = kBgrSites)
      : raw(size_t(w) * h), out(pl::PaddedPitch<T>(size_t(w) * channels) * h, fill), frame{pattern,    sites,
                                                                                           w,          h,
                                                                                           raw.data(), out.data(),
                                                                                           bits,       channels,
                                                                                           topDown} {}
  // Keeps the buffer the frame points at.
  void SetRaw(const std::vector<T>& v) { std::copy(v.begin(), v.end(), raw.begin()); }
  T* Pixel(int x, int y) { return frame.Row(y) + size_t(x) * frame.channels; }
};

// Uneven bands, each on its own thread.
inline pl::RowBands ThreadBands(int bands) {
  return [bands](int rows, const pl::RowBody& body) {
    std::vector<std::thread> threads;
    int first = 0;
    for (int b = 0; b < bands; ++b) {
      const int n = b == bands - 1 ? rows - first : rows / bands + (b % 2);
      threads.emplace_back([&body, first, n] { body(first, n); });
      first += n;
    }
    for (auto& t : threads) t.join();
  };
}

}  // namespace vantrel::test
