// The statistics that a board with an image processor, or a board of the
// packed raw formats, counts over each frame it sends (isp_statistics.cpp).
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;
struct SceneWindow;

// Where the trailer's own fields (frame number, ticks, focus and GPS
// blocks) begin, in bytes from its start: its first bytes before them are
// free for what a board counts (stream.cpp).
uint32_t TrailerFieldsStart(const VsimConfig& c);

// Counts the sensor's samples of the frame as RenderFrame drew them (before
// the processor's gains) and writes the sums into the free bytes at the
// trailer's start, on a model whose board counts them (lock held).
// `samples` and `length` are the frame's after its opening marker.
void IspStatisticsFrame(const Device& d, const VsimConfig& frame, const SceneWindow& scene, uint8_t* samples,
                        uint32_t length);

}  // namespace vsim
