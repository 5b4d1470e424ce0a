// Bodies of the I/O boards that hold their frame memory through register
// 0xE800 (the second-revision board of the 2048 x 2048 sensor and the
// frame-memory board of the 1280 x 1024 sensor): the memory flushed while
// held, the 12-bit power reading of request 0x90, the trigger unit's reset,
// the board's white balance and matrix switched on, and the registers the
// denoise tables go to.
#pragma once

#include <cstdint>
#include <functional>

#include "device/pl_base.h"
#include "models/board/board.h"
#include "models/core/memory_flush.h"
#include "usb/cusb.h"

namespace vantrel::memoryhold {

constexpr uint16_t kMemoryHold = 0xE800;  // 1 while the memory is flushed or the sample width changes
constexpr uint16_t kTriggerReset = 0xE400;
constexpr uint16_t kIspMatrix = 0xF800, kIspWb = 0xFC00;
constexpr uint8_t kPowerRequest = 0x90;

// The denoise tables' entries in the board's registers (in the order of
// boardfilters::kRows1d and kRows2d).
constexpr uint16_t kDenoise1d[22] = {0xA000, 0xB200, 0xB400, 0xB600, 0xB800, 0xBA00, 0xBC00, 0xBE00,
                                     0xC000, 0xC200, 0xC400, 0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00,
                                     0xD000, 0xD200, 0xD400, 0xD600, 0xD800, 0xDA00};
constexpr uint16_t kDenoise2d[6] = {0xDC00, 0xDE00, 0xF000, 0xF200, 0xF400, 0xF600};

// The flush of models/core/memory_flush.h held through 0xE800; `hold` is
// the level that holds (the first-revision board holds with 0).
HRESULT FlushHeld(CUsb& cam, uint16_t hold = 1);
// The 12-bit reading (first byte << 4 | second byte >> 4) in its steps of
// 2.5012217; a failing request leaves `power` untouched.
HRESULT ReadPower(CUsb& cam, uint32_t* power);
// In trigger mode 0 then 1, else 0; the last write's result.
HRESULT ResetTrigger(CUsb& cam, bool triggered);
// The sample width switched with the memory held: the bit-depth register
// (0x0200), the speed again (which re-applies the exposure), 1 ms, released;
// held through `strobe` (the later boards' 0xB200).
void SwitchSampleWidth(CUsb& cam, PlBase& pl, bool high, uint16_t strobe = kMemoryHold);
// The same with the speed applied again by `speed` (a camera whose pipeline
// side its sensor reaches through the camera's steps).
void SwitchSampleWidth(CUsb& cam, bool high, const std::function<void()>& speed, uint16_t strobe = kMemoryHold);
// The same on a board's transport, the speed applied again through the
// camera's steps (a sensor of the generic camera).
void SwitchSampleWidth(CUsb& cam, CameraSide& camera, bool high, uint16_t strobe = kMemoryHold);
// The white balance and the matrix on, each traced; results dropped.
void EnableIsp(CUsb& cam);

}  // namespace vantrel::memoryhold
