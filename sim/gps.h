// The GPS unit some boards carry: its presence word in a board register and
// the block of UTC times and position that ends each frame's long trailer.
#pragma once

#include <cstdint>

namespace vsim {

constexpr uint16_t kGpsRegister = 0x6F00;
constexpr uint16_t kGpsTrailerBytes = 132;
// The word of a unit that is fitted but does not answer: its frames keep
// the basic trailer.
constexpr uint16_t kGpsSilentWord = 0x9999;
constexpr bool GpsAnswers(uint16_t word) { return word != 0 && word != kGpsSilentWord; }
constexpr uint32_t kGpsBlockBytes = 68;

// The block of frame `number`: a fix whose times move on one second per
// frame (see VsimConfig::gpsWord).
void PutGpsBlock(uint8_t* block, uint32_t number);

}  // namespace vsim
