// What the later Sony-sensor USB cameras (model groups 7, 8 and 17) share
// beside the family camera: the variants of their open's chip check, written
// as the board chip checks of sony_bridge.h, and the ways they read a frame
// and its trailer, chosen by the FPGA version word the open stored. Pure
// rules, apart from the open itself.
#pragma once

#include <cstdint>

#include "device/frame_trailer.h"
#include "models/boards/io_board.h"
#include "usb/pl_usb.h"

namespace vantrel {

// How the chip identifier is polled: 100 ms before every read, or a read at
// once and 30 ms after every miss.
enum class IdRhythm : uint8_t { kWaitFirst, kReadAtOnce };
constexpr uint32_t kIdWaitFirstMs = 100;
constexpr uint32_t kIdRetryMs = 30;

// What the open does once the chip answered.
enum class OpenFollowUp : uint8_t {
  kFeatureAndVersion,  // request 0x10 into the feature byte, then the version word (its read's result)
  kFeatureOnly,        // request 0x10 alone; the open succeeds
  kVersionOnly,        // the version word alone (its read's result)
  kVersionIgnored,     // the version word alone; its read's result is not the open's
  kBoardWord,          // register 0xFE00 into the version word (its read's result)
  kNone,               // nothing: the open succeeds once the chip matched
};

constexpr uint16_t kFpgaVersionWord = ioboard::kFpgaVersion;
constexpr uint16_t kBoardVersionWord = 0xFE00;

// The open's chip check of a model: its identifier register, one or two
// accepted identifiers, the poll's rhythm and the follow-up.
constexpr BoardChipCheck ChipOpen(uint16_t reg, uint16_t id, IdRhythm rhythm, OpenFollowUp follow,
                                  uint16_t secondId = 0) {
  BoardChipCheck c{};
  c.reg = reg;
  c.id = id;
  c.secondId = secondId;
  c.sleepBeforeMs = rhythm == IdRhythm::kWaitFirst ? kIdWaitFirstMs : 0;
  c.sleepAfterMissMs = rhythm == IdRhythm::kReadAtOnce ? kIdRetryMs : 0;
  c.askBoardVersion = follow == OpenFollowUp::kFeatureAndVersion || follow == OpenFollowUp::kFeatureOnly;
  c.boardVersionAfter = c.askBoardVersion;
  c.fpgaVersionRegister = follow == OpenFollowUp::kBoardWord ? kBoardVersionWord
                          : follow == OpenFollowUp::kFeatureAndVersion || follow == OpenFollowUp::kVersionOnly ||
                                  follow == OpenFollowUp::kVersionIgnored
                              ? kFpgaVersionWord
                              : 0;
  c.versionReadIgnored = follow == OpenFollowUp::kVersionIgnored;
  return c;
}

// The frame read's forms: what follows the samples and what is decoded.
enum class FrameForm : uint8_t {
  kNoTrailer,       // 4 bytes read with the frame, not kept
  kExtraByVersion,  // extraBytes (60) with a version in range, else 4; read with the frame, not kept
  kTrailer68,       // a 68-byte trailer, decoded (frame number 20 bytes before the end)
  kTrailer52,       // a 52-byte trailer, not decoded
  kTrailer60,       // a 60-byte trailer, decoded (frame number in the last 4 bytes)
  kTrailer52or60,   // 60 decoded with a version in range, else 52 not decoded
  kTrailer60or68,   // 68 decoded with a version in range, else 60 decoded
  kAdded12,         // 12 bytes behind the frame, decoded (frame number in the last 4 bytes)
  kAdded12Bare,     // 12 bytes behind the frame, not decoded
  kAdded20,         // 20 bytes behind the frame, decoded (frame number 20 bytes before the end)
};

// A model's frame read: its form, the FPGA versions its long form takes
// (inclusive) and the tick clock of its trailer.
struct FrameRead {
  FrameForm form = FrameForm::kNoTrailer;
  uint16_t versionFrom = 0x0200, versionTo = 0x0FFF;
  double tickMHz = 100.0;
  uint16_t extraBytes = 60;  // kExtraByVersion's bytes with a version in range
  // The tick clock of the versions below the range (0: tickMHz).
  double earlyTickMHz = 0;
};

// The transfer constants of one frame read on a board of FPGA version
// `version`: `base` with the trailer's size, whether the frame record keeps
// it and whether it is decoded.
UsbModelConsts FrameReadConsts(const FrameRead& read, uint16_t version, UsbModelConsts base);

}  // namespace vantrel
