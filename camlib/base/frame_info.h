// The per-frame information record that travels with every frame and is
// copied out to hosts (prefixes of 24, 40 and 104 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "nerilux.h"

namespace vantrel {

// Validity bits of FrameInfo::flag: the host's NX_FRAMEINFO_FLAG_*.
enum FrameInfoFlag : uint32_t {
  kInfoSeq = NX_FRAMEINFO_FLAG_SEQ,
  kInfoTimestamp = NX_FRAMEINFO_FLAG_TIMESTAMP,
  kInfoExpoTime = NX_FRAMEINFO_FLAG_EXPOTIME,
  kInfoExpoGain = NX_FRAMEINFO_FLAG_EXPOGAIN,
  kInfoDevHalf = NX_FRAMEINFO_FLAG_DEVHALF,
  kInfoDevWord = NX_FRAMEINFO_FLAG_DEVWORD,
  kInfoGps = NX_FRAMEINFO_FLAG_GPS,
  kInfoFocus = NX_FRAMEINFO_FLAG_FOCUS,
  kInfoDevStats = NX_FRAMEINFO_FLAG_DEVSTATS,
  kInfoStreamStill = NX_FRAMEINFO_FLAG_STILL,  // a still taken from the live stream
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
// The layout is the hosts' as much as ours: every offset is fixed.
static_assert(sizeof(FrameInfo) == 112, "FrameInfo is 112 bytes");
static_assert(offsetof(FrameInfo, seq) == 12 && offsetof(FrameInfo, timestamp) == 16, "FrameInfo layout");
static_assert(offsetof(FrameInfo, devWord) == 24 && offsetof(FrameInfo, expoTime) == 28, "FrameInfo layout");
static_assert(offsetof(FrameInfo, expoGain) == 32 && offsetof(FrameInfo, devHalf) == 34, "FrameInfo layout");
static_assert(offsetof(FrameInfo, reserved1) == 36 && offsetof(FrameInfo, lum) == 44, "FrameInfo layout");
static_assert(offsetof(FrameInfo, fv) == 48 && offsetof(FrameInfo, devLong) == 56, "FrameInfo layout");
static_assert(offsetof(FrameInfo, devValueA) == 64 && offsetof(FrameInfo, devValueB) == 68, "FrameInfo layout");
static_assert(offsetof(FrameInfo, utcstart) == 72 && offsetof(FrameInfo, utcend) == 80, "FrameInfo layout");
static_assert(offsetof(FrameInfo, longitude) == 88 && offsetof(FrameInfo, altitude) == 96, "FrameInfo layout");
static_assert(offsetof(FrameInfo, satellite) == 100, "FrameInfo layout");
static_assert(offsetof(FrameInfo, hwBrightness) == 104, "FrameInfo layout");

// Prefixes handed to hosts by the second, third and fourth pull forms.
constexpr size_t kFrameInfoV2Bytes = 24;
constexpr size_t kFrameInfoV3Bytes = 40;
constexpr size_t kFrameInfoV4Bytes = 104;

// The forms a host may ask for, by the size of its record. The two
// library-internal words behind the fourth form never leave the library.
enum class FrameInfoForm : uint8_t { kV2, kV3, kV4, kFull };
constexpr size_t FrameInfoBytes(FrameInfoForm form) {
  // clang-format off
  constexpr size_t kBytes[] = {kFrameInfoV2Bytes, kFrameInfoV3Bytes, kFrameInfoV4Bytes,
                               sizeof(FrameInfo)};
  // clang-format on
  return kBytes[static_cast<size_t>(form)];
}

// Copies the form's prefix of the record to a host's record (nothing when
// out is null). The full form keeps the record's size but hands out zeros
// in place of the internal words.
inline void CopyFrameInfo(void* out, const FrameInfo& info, FrameInfoForm form) {
  if (!out) return;
  const size_t n = form == FrameInfoForm::kFull ? kFrameInfoV4Bytes : FrameInfoBytes(form);
  std::memcpy(out, &info, n);
  if (form == FrameInfoForm::kFull) std::memset(static_cast<uint8_t*>(out) + n, 0, sizeof(FrameInfo) - n);
}

// What a model's still-grab hook returns.
struct StillGrabResult {
  int32_t result;       // below 1: no frame; negative: error
  uint8_t pixelFormat;  // 20 = none
  FrameInfo info;
};

// No frame: one past the last pixel format.
constexpr uint8_t kPixelFormatNone = NX_PIXELFORMAT_RAW10PACK + 1;

}  // namespace vantrel
