// The 192-byte record of a camera's user-visible processing settings. It
// heads every pipeline and is stored verbatim inside preset records, so its
// little-endian layout is a stored format.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {

struct PipelineSettings {
  uint8_t stageMask;  // kStageLinear: apply the camera's raw linearisation table
  uint8_t AutoExposureTarget;
  uint16_t ExposureAGain;
  uint32_t AutoExposureEnable;
  uint32_t ExposureTime;
  int32_t Hue;
  int32_t Saturation;
  int32_t Brightness;
  int32_t Contrast;
  int32_t Gamma;
  uint8_t MonochromeEnable;
  uint8_t AePercent;
  uint8_t VideoDemosaic;
  uint8_t StillDemosaic;
  uint8_t MirrorDirection;
  uint8_t AntiShutterEffect;
  uint8_t DefectT1;
  uint8_t DefectT2;
  uint32_t WhiteBalanceTemp;  // RGB-gain mode: red (bits 0..15), green (16..31)
  uint32_t WhiteBalanceTint;  // RGB-gain mode: blue
  uint8_t levelLow[4];        // R, G, B, grey
  uint8_t levelHigh[4];
  int32_t aeRect[4];  // left, top, right, bottom in 1/10,000,000 of the frame
  int32_t awbRect[4];
  uint8_t vignetEnable;
  uint8_t reserved89;
  uint16_t ExpoTimeDamp;
  uint8_t reserved92[4];
  double vignetAmount;
  double vignetMidpoint;
  uint8_t HZ50;
  uint8_t reserved113;
  uint16_t ExpoGainDamp;
  uint32_t flags;
  int32_t abbRect[4];
  int16_t blackOffsets[3];
  uint8_t reserved142[2];
  uint8_t AePolicy;
  uint8_t reserved145[7];
  uint32_t AeThreshold;
  uint32_t AeThldTrigger;
  uint8_t reserved160[8];
  uint32_t PseudoStart;
  uint32_t PseudoEnd;
  uint8_t PseudoEnable;
  uint8_t reserved177[3];
  uint32_t AwbContinuous;
  uint8_t reserved184[8];
};
static_assert(sizeof(PipelineSettings) == 192, "stored record size");
static_assert(offsetof(PipelineSettings, WhiteBalanceTemp) == 40, "layout");
static_assert(offsetof(PipelineSettings, aeRect) == 56, "layout");
static_assert(offsetof(PipelineSettings, vignetAmount) == 96, "layout");
static_assert(offsetof(PipelineSettings, flags) == 116, "layout");
static_assert(offsetof(PipelineSettings, blackOffsets) == 136, "layout");
static_assert(offsetof(PipelineSettings, AeThreshold) == 152, "layout");
static_assert(offsetof(PipelineSettings, PseudoStart) == 168, "layout");
static_assert(offsetof(PipelineSettings, AwbContinuous) == 180, "layout");

// Bits of PipelineSettings::stageMask.
constexpr uint8_t kStageLinear = 0x4;

// Bits of PipelineSettings::flags.
constexpr uint32_t kFlagNegative = 0x1;
constexpr uint32_t kFlagRotate90 = 0x8;
constexpr uint32_t kFlagRotate180 = 0x10;
constexpr uint32_t kFlagRotate270 = 0x20;
constexpr uint32_t kFlagCgBit0 = 0x40;
constexpr uint32_t kFlagToneFixed = 0x80;
constexpr uint32_t kFlagToneComputed = 0x100;
constexpr uint32_t kFlagCgBit1 = 0x200;
constexpr uint32_t kFlagDefect = 0x1000;
constexpr uint32_t kFlagLowNoise = 0x4000;

constexpr int32_t kRelativeUnit = 10000000;

}  // namespace vantrel::pl
