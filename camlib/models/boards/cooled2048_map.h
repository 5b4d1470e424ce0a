// The registers of the cooled 2048 x 2048 trained boards that the later
// 25 MHz board's trigger switch reads before it primes a frame, beyond the
// registers the two board generations keep apart (cooled_2048_trained_desc.h):
// whether a trigger is enabled and the burst count in force. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::cooled2048board {

constexpr uint16_t kTriggerState = 0xEA00;  // 0: no trigger enabled
constexpr uint16_t kBurstState = 0xEA03;

}  // namespace vantrel::cooled2048board
