// The opens of the 8176 x 5616 Sony sensor's boards (chip 0x294A): the
// first revision's chip word in 0xFFFF, the later one's in 0xFF00, both
// with the version word from 0xFEFF but for the first-revision board that
// never reports one. Other groups' cameras open the same ways.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::sensor294a {

constexpr uint16_t kChipId = 0x294A;
constexpr uint16_t kVersionRegister = 0xFEFF;

constexpr BoardChipCheck kOpenFirst = {0xFFFF, kChipId, 100, 0, false, kVersionRegister};
constexpr BoardChipCheck kOpenLater = {0xFF00, kChipId, 100, 0, false, kVersionRegister};
constexpr BoardChipCheck kOpenUnversioned = {0xFFFF, kChipId, 100, 0, false, 0};

}  // namespace vantrel::sensor294a
