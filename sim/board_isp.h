// What the board's image processor (board_isp.cpp) knows of the samples it
// takes, which its statistics (isp_statistics.cpp) count too.
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// Whether the processor is switched on and takes frames of this form (lock
// held): the mosaic's 8- and 16-bit samples and RGB pixels, not packed,
// UYVY or monochrome ones.
bool BoardIspTakes(const Device& d, const VsimConfig& frame);

// The colour (0 red, 1 green, 2 blue) of the sample at scene (x, y), as the
// scene draws it (stream.cpp's Sample): the chart in the model's mosaic, the
// other scenes RGGB.
int ChannelAt(const VsimConfig& c, uint32_t x, uint32_t y);

// The sensor's response to red, green and blue on the chart, per mille, as
// profiles.cpp gives it to the models the library balances: the least
// default gain over each channel's; 1000 each elsewhere. The chart is drawn
// neutral for a board with the processor, which takes the response with
// its gains (on the frames it takes).
struct Response {
  uint32_t permille[3] = {1000, 1000, 1000};
};
Response ResponseOf(const VsimConfig& c);

}  // namespace vsim
