// The Sony CCD board of 32-bit registers (boards/sony_ccd_board.h): its
// register channel (requests 0x0C and the masked pair writes), the open's
// board identifier, the run register, the trigger modes, the cooler, the
// fan, the latched temperature and cooler voltage, the logic version and the
// pulse-width-modulated outputs.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/board.h"
#include "models/boards/sony_ccd_board.h"
#include "usb/cusb.h"

namespace vantrel {

// A temperature that could not be read, in degrees Celsius.
constexpr float kSonyCcdNoTemperature = -2732.0f;

// The fan duty of a fan level.
uint16_t SonyCcdFanDuty(int32_t level);

// The chip poll on the board's 32-bit registers of `usb`.
HRESULT PollChipId32(CUsb& usb, const ChipPoll32& poll, uint32_t startMs, const char* where);

std::unique_ptr<Board> NewSonyCcdBoard(CUsb& usb, const SonyCcdBoardDesc& desc);

}  // namespace vantrel
