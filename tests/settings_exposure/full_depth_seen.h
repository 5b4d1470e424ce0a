// What the full-depth histogram callback was given: the counters of its
// last call (one array of 2^depth for a grey frame, three for colour, red
// first), its depth word, and how often it came.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::pl::test {

struct FullDepthSeen {
  std::vector<uint32_t> counts;
  uint32_t depth = 0;
  int calls = 0;
  static void On(const uint32_t* c, uint32_t depth, void* ctx) {
    auto* self = static_cast<FullDepthSeen*>(ctx);
    self->counts.assign(c, c + ((depth & 0x8000) ? 1u : 3u) * self->Bins(depth));
    self->depth = depth;
    ++self->calls;
  }
  static uint32_t Bins(uint32_t depth) { return 1u << (depth & 0xFF); }
  // Array k folded into 256 bins, as the 256-bin histogram shifts deep samples.
  std::vector<float> Folded(int k) const {
    const uint32_t bins = Bins(depth), shift = (depth & 0xFF) - 8;
    std::vector<float> folded(256, 0.0f);
    for (uint32_t v = 0; v < bins; ++v) folded[v >> shift] += float(counts[k * bins + v]);
    return folded;
  }
};

}  // namespace vantrel::pl::test
