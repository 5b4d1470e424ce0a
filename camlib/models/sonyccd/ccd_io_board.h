// The description of a cooled Sony CCD camera whose board times the sensor
// itself and takes every setting in plain 16-bit board registers (not the
// 32-bit registers of the family's other boards): exposure in the I/O
// block's ticks, a gain code, binning by resolution, the frame memory,
// cooling through the power register and an AD-offset trim kept in the
// EEPROM. The family camera (CcdIoCamera, sonyccd/ccd_io_camera.cpp,
// compiled once) reads it; the rules below are pure.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

namespace ccdio {

// Board registers.
namespace reg {
inline constexpr uint16_t kChipId = 0xFF00, kVersion = 0xFE00;
inline constexpr uint16_t kRun = 0x0100;  // trigger count: 0 stops, 0xFFFF runs free
inline constexpr uint16_t kHighBitDepth = 0x0200, kSpeed = 0x0700;
inline constexpr uint16_t kWidth = 0x0800, kHeight = 0x0900, kBinA = 0x0A00, kBinB = 0x0B00;
inline constexpr uint16_t kBinning = 0xEC97;
inline constexpr uint16_t kArm = 0xEC00, kExposureHigh = 0xEC05, kExposureLow = 0xEC06;
inline constexpr uint16_t kExposureLatch = 0xEC25, kExposureLatchValue = 0x1000;
inline constexpr uint16_t kMixed = 0xEC29, kSequencer = 0xEC50;
inline constexpr uint16_t kGain = 0xEC80, kAdOffset = 0xEC81;
inline constexpr uint16_t kStart = 0xEE00;
inline constexpr uint16_t kTemperature = 0x4000, kTecTarget = 0x4300, kFan = 0x4900;
}  // namespace reg

// A resolution's binning: 0xEC97, 0x0A00 and the output's size.
struct Mode {
  uint16_t binning, binA;
  uint16_t width, height;
};

// Exposure counts of 4 us, at least 5.
constexpr uint32_t ExposureCount(uint32_t micros) { return micros / 4 < 5 ? 5 : micros / 4; }
// The AD offset's register value: 0x5100 moved by the signed offset.
constexpr uint16_t AdOffsetWord(int16_t offset) {
  return static_cast<uint16_t>(offset >= 0 ? 0x5100 + offset : 0x5100 - -int32_t{offset});
}
// The gain code of `percent`: from the version word `fineFrom` on
// trunc(63 - (600 / g - 1) x 63 / 5), before it four steps.
uint16_t GainCode(uint16_t percent, uint16_t version, uint16_t fineFrom);
// The frame memory's slot of a w x h frame: its pixels (twice at 16 bits)
// and 4104 bytes.
constexpr uint32_t SlotBytes(uint32_t w, uint32_t h, bool wide) { return w * h * (wide ? 2 : 1) + 4104; }

}  // namespace ccdio

struct CcdIoDesc {
  uint16_t chipId;         // board register 0xFF00 at the open
  uint16_t fineGainFrom;   // the version word from which the gain is a formula
  ccdio::Mode modes[4];    // by resolution; any other resolution takes the first
  uint16_t tecLimitValue;  // register 0x4800 before the TEC is powered
};

ICam* NewCcdIoCamera(const CcdIoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const CcdIoDesc& kDescription>
constexpr auto CcdIoFactory = DescribedModel<NewCcdIoCamera, kDescription>;

}  // namespace vantrel
