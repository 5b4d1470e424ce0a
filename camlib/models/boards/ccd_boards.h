// The CCD boards: an FPGA that counts lines and frames, gates the stream and
// programs the front end. Its registers are named here once; the family
// camera and the sensor descriptions name them, never their numbers.
#pragma once

#include <cstdint>

namespace vantrel {

// FPGA registers of the CCD boards.
namespace ccdreg {
constexpr uint16_t kFrameLow = 0x0000, kFrameHigh = 0x0001;
constexpr uint16_t kBlank = 0x0002, kLine = 0x0003, kVBlank = 0x0004, kShortest = 0x0005;
constexpr uint16_t kBlank2 = 0x0006, kLine2 = 0x0007;
constexpr uint16_t kRun = 0x0008;
constexpr uint16_t kStrobe = 0x0009;  // 1, 10 ms, 0 after a timing change
constexpr uint16_t kGate = 0x000A;    // frames let through: 0 none, 0xFFFF without end
constexpr uint16_t kHighBitDepth = 0x000C;
constexpr uint16_t kGateProgressive = 0x000D;  // the frame gate of the progressive 1360-column board
// AFE registers the operations write after the start-up.
constexpr uint16_t kAfeMode = 0x000, kAfeGain = 0x005, kAfeSweep = 0x064, kAfeTail = 0x068;
constexpr uint32_t kAfeStandby = 3;
// The same front end written in the setup-field form (8-bit registers).
constexpr uint16_t kAfeGainStandard = 0x01;
// The frame split of the boards whose front end times the frames: the whole
// frames, then the shutter line (setup-field form; the five-byte form takes
// the frames one register up, offset by 0x1000, and the shutter in kAfeSweep).
constexpr uint16_t kAfeFramesStandard = 0x62, kAfeShutterStandard = 0x63, kAfeFrames = 0x063;
constexpr uint32_t kAfeFramesOffset = 0x1000;
constexpr uint16_t kGateOpen = 0xFFFF;
}  // namespace ccdreg

}  // namespace vantrel
