// Device capability bits: the 32-bit word a device answers to Cam::GetCaps.
// It tells which optional device features the options, the pipeline side and
// the camera object may use. One name per bit; a bit that serves several
// paths says so beside its name.
#pragma once

#include <cstdint>

#include "base/named_bits.h"

namespace vantrel::devcap {

constexpr uint32_t kReload = 0x1;        // trigger reload (option "reload")
constexpr uint32_t kMixedTrigger = 0x2;  // software triggers accepted in external mode ("triggermix")
// The host applies the tone table although the camera has an ISP
// ("usecpulut"). A USB start in external trigger mode also writes the
// trigger-input register with it.
constexpr uint32_t kHostLut = 0x4;
constexpr uint32_t kHwUsm = 0x8;  // sharpening in the device
constexpr uint32_t kTailLight = 0x10;
constexpr uint32_t kDenoise = 0x20;      // denoise in the device
constexpr uint32_t kLoopTrigger = 0x40;  // hardware trigger counter
// The device meters each frame itself and reports its brightness, keeps the
// auto-exposure percent, and takes exposure time and gain together.
constexpr uint32_t kExpoBoth = 0x80;
constexpr uint32_t kAntiShutter = 0x100;
constexpr uint32_t kDelays = 0x200;  // exposure and line delays
constexpr uint32_t kGlobalReset = 0x400;
constexpr uint32_t kSeqFollowsRate = 0x800;  // sequencer exposure follows the frame-rate mode
constexpr uint32_t kLowPower = 0x1000;       // low power consumption
constexpr uint32_t kReadout = 0x2000;        // readout mode
constexpr uint32_t kHdrKb = 0x4000;          // HDR K/B and threshold
constexpr uint32_t kFpncHw = 0x8000;         // fixed-pattern-noise correction in the device
constexpr uint32_t kHwDefect = 0x10000;      // defect correction in the device
// With an on-board ISP the camera subtracts the black levels and measures
// black balance itself; USB boards have it from FPGA version 56 on, and
// only then are the on-board statistics rectangles pushed.
constexpr uint32_t kIspBlack = 0x20000;
constexpr uint32_t kExpoActiveMode = 0x40000;  // I/O control codes 47 to 54
constexpr uint32_t kOemId = 0x80000;           // named information "oemid"
constexpr uint32_t kCds = 0x100000;
constexpr uint32_t kIspLut21 = 0x200000;  // read by the pipeline's tone table without kHostLut
constexpr uint32_t kZeroOffset = 0x400000;
constexpr uint32_t kSeqTimestampReset = 0x800000;
constexpr uint32_t kTriggerCancel = 0x1000000;  // trigger cancel mode
// A mechanical shutter: the camera flags the frames taken with it closed,
// and dark-field calibration takes only those.
constexpr uint32_t kMechanicalShutter = 0x2000000;
constexpr uint32_t kUptime = 0x4000000;
constexpr uint32_t kBitRange = 0x8000000;
constexpr uint32_t kSequencer = 0x10000000;
constexpr uint32_t kUart = 0x20000000;  // UART reads and I/O control codes 41 to 46
constexpr uint32_t kTimestampMode = 0x40000000;
constexpr uint32_t kTimedTrigger = 0x80000000;

// Every bit of the word has exactly one of the names above.
// clang-format off
constexpr uint32_t kNamedBits[] = {
    kReload, kMixedTrigger, kHostLut, kHwUsm, kTailLight, kDenoise, kLoopTrigger, kExpoBoth, kAntiShutter,
    kDelays, kGlobalReset, kSeqFollowsRate, kLowPower, kReadout, kHdrKb, kFpncHw, kHwDefect, kIspBlack,
    kExpoActiveMode, kOemId, kCds, kIspLut21, kZeroOffset, kSeqTimestampReset, kTriggerCancel,
    kMechanicalShutter, kUptime, kBitRange, kSequencer, kUart, kTimestampMode, kTimedTrigger};
// clang-format on
static_assert(OneNamePerBit(kNamedBits, 0xFFFFFFFFu), "the 32 bits each have one name");

// Either time-stamp ability: the time-stamp mode option and the reads of
// timed-trigger entries.
constexpr uint32_t kSeqTimestamp = kSeqTimestampReset | kTimestampMode;

// A board's share of the word, named in its description.
struct CapsRule {
  uint32_t always = 0;    // bits the board always offers
  uint32_t fromFpga = 0;  // bits offered from FPGA version `fpgaVersion` on
  uint16_t fpgaVersion = 0;
  bool ispBlackFromBoard56 = false;  // kIspBlack from board version 56 on
  uint16_t notAtFpga = 0;            // an FPGA version from `fpgaVersion` on without fromFpga (0: none)
};

// The capability rule of every device, written once: defect correction in
// the device on the models that have the kCg3 catalogue bit, then the board's
// rule. Cam::GetCaps is this with no board.
constexpr uint32_t CapsOf(const CapsRule& board, bool cg3Model, uint16_t fpgaVersion, uint16_t boardVersion) {
  uint32_t caps = board.always;
  if (cg3Model) caps |= kHwDefect;
  if (board.fromFpga && fpgaVersion >= board.fpgaVersion && (!board.notAtFpga || fpgaVersion != board.notAtFpga))
    caps |= board.fromFpga;
  if (board.ispBlackFromBoard56 && boardVersion >= 56) caps |= kIspBlack;
  return caps;
}

}  // namespace vantrel::devcap
