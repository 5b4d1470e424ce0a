// The cooling, fan, heater and frame memory of the cooled boards of chip
// 0x1291 that switch their TEC and fan block through the power register
// 0x4700 and latch the sensor's temperature at 0x8800 (the 6064 x 4040 and
// 9568 x 6380 cameras): the TEC's drive set up before it is powered (its
// set-up failure returned with the block unpowered), the fan at one of four
// speed values in 0x2B00, the heater's level in 0x2A00 and its switch in
// 0x2500, the TEC's voltage latched at 0x8300, and, from FPGA version 0x200
// on, a frame memory of 512,000,000 bytes in 0xE200-0xE600 beside the
// packet layout every version takes.
#pragma once

#include <cstdint>

#include "models/common/powered_cooling.h"

namespace vantrel::cooled8800 {

namespace reg {
constexpr uint16_t kPower = 0x4700;
constexpr uint16_t kTarget = 0x4800;
constexpr uint16_t kTemperature = 0x8800;
constexpr uint16_t kTecVoltage = 0x8300;
constexpr uint16_t kFan = 0xB100, kTecDrive = 0xD000, kTecLimit = 0xA000, kFanOff = 0xE000, kTecOff = 0xF000;
constexpr uint16_t kFanSpeed = 0x2B00;
constexpr uint16_t kHeater = 0x2500, kHeaterLevel = 0x2A00;
// The frame memory: its depth in frames (0 in real time), a frame's bytes
// (low, high) and all frames' bytes (low, high); the real-time switch of the
// boards before it.
constexpr uint16_t kDepth = 0xE200, kFrameBytesLow = 0xE300, kFrameBytesHigh = 0xE400;
constexpr uint16_t kMemoryBytesLow = 0xE500, kMemoryBytesHigh = 0xE600;
constexpr uint16_t kRealtime = 0xB000;
}  // namespace reg

inline constexpr poweredcooling::TecBlock kTec = {reg::kPower, reg::kFan,    reg::kTecDrive, reg::kTecLimit,
                                                  48,          reg::kTecOff, true,           reg::kFanOff};

// The boards from this FPGA version on keep frames in their memory.
constexpr uint16_t kMemoryVersion = 0x200;

// 20 ms, then any level but 0 clears 0xB100 and writes its speed value
// (450, 300, 150, 0 for levels 1 to 4, 150 for any other), whose result is
// returned; level 0 powers the block down (S_OK whatever it reports).
HRESULT SetFan(CSony& cam, int32_t level);
// Tenths of a degree from the latched 0x8800; E_FAIL for a failed latch
// write or read or no reading (-273.0 degC).
HRESULT Temperature(CSony& cam, int16_t* tenths);

// The packet layout of a w x h frame (two bytes a pixel with `high`) in
// three single writes; the last one's result.
HRESULT WritePacketLayout(CUsb& cam, uint32_t w, uint32_t h, bool high);
// On a board with frame memory (`memory`) its depth for frames of w x h
// (stored in `depth`; 0 sent in real time) in one pair list whose result
// is not looked at, then the packet layout; `depth` keeps its value on a
// board without.
HRESULT WriteFrameMemory(CUsb& cam, uint32_t w, uint32_t h, bool high, bool memory, bool realtime, uint16_t* depth);
// Real time on or off: the depth 0 or `depth`; a board without frame
// memory is told 0xB000 = 1 whatever is asked.
HRESULT SetRealtime(CUsb& cam, bool on, bool memory, uint16_t depth);

}  // namespace vantrel::cooled8800
