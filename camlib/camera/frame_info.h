// The per-frame information record that travels with every frame and is
// copied out to hosts (prefixes of 24, 40 and 104 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

// Validity bits of FrameInfo::flag.
enum FrameInfoFlag : uint32_t {
  kInfoSeq = 0x1,
  kInfoTimestamp = 0x2,
  kInfoExpoTime = 0x4,
  kInfoExpoGain = 0x8,
  kInfoDevHalf = 0x10,
  kInfoDevWord = 0x20,
  kInfoGps = 0x40,
  kInfoFocus = 0x80,
  kInfoDevStats = 0x100,
  kInfoStreamStill = 0x8000,  // a still taken from the live stream
};

struct FrameInfo {
  uint32_t width;
  uint32_t height;
  uint32_t flag;
  uint32_t seq;
  uint64_t timestamp;
  uint32_t devWord;
  uint32_t expoTime;
  uint16_t expoGain;
  uint16_t devHalf;
  uint32_t reserved1[2];
  uint32_t lum;
  uint64_t fv;
  uint64_t devLong;
  uint32_t devValueA;
  uint32_t devValueB;
  uint64_t utcstart;
  uint64_t utcend;
  int32_t longitude;
  int32_t latitude;
  int32_t altitude;
  uint16_t satellite;
  uint16_t reserved2;
  uint32_t hwBrightness;   // library-internal, never copied out
  uint32_t hwBrightness2;  // library-internal, never copied out
};
static_assert(sizeof(FrameInfo) == 112, "FrameInfo is 112 bytes");
static_assert(offsetof(FrameInfo, lum) == 44, "FrameInfo layout");
static_assert(offsetof(FrameInfo, utcstart) == 72, "FrameInfo layout");
static_assert(offsetof(FrameInfo, hwBrightness) == 104, "FrameInfo layout");

// Prefixes handed to hosts by the second, third and fourth pull forms.
constexpr size_t kFrameInfoV2Bytes = 24;
constexpr size_t kFrameInfoV3Bytes = 40;
constexpr size_t kFrameInfoV4Bytes = 104;

// What a model's still-grab hook returns.
struct StillGrabResult {
  int32_t result;       // below 1: no frame; negative: error
  uint8_t pixelFormat;  // 20 = none
  FrameInfo info;
};

constexpr uint8_t kPixelFormatNone = 20;

}  // namespace vantrel
