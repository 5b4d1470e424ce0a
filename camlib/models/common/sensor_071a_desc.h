// The description of a model on the cooled large-format board of the
// 4944 x 3260 Sony sensor (chip 0x071A), read in full or, in its second
// resolution (1640 x 1060), binned or skipped as the camera's Skip setting
// says; its 8-bit registers on page 2 behind board register 0x1002. Like the
// line of the 4640 x 3506 sensor it serves exposures past 5 s in a long
// readout whose frames begin with leading rows. The family camera
// (Sensor071ACamera, compiled once in sensor_071a.cpp) runs it. Description
// data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/long_readout_map.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace sensor071a {

inline constexpr uint16_t kChipRegister = 0xFFFF, kChipId = 0x071A;
// Board registers.
inline constexpr uint16_t kGate = ioboard::kGate, kLineLength = ioboard::kLineLength,
                          kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
inline constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
inline constexpr uint16_t kReadout = 0x0800, kReadoutB = ioboard::kBinning;  // 1: the binning program
inline constexpr uint16_t kWinWidth = ioboard::kCropWidth, kWinHeight = ioboard::kCropHeight,
                          kWinLeft = ioboard::kCropLeft, kWinTop = ioboard::kCropTop;
inline constexpr uint16_t kHold = ioboard::kFlushStrobe;  // 1 while the start or a depth change runs; pulsed to flush
inline constexpr uint16_t kBinMode = sonyboard::kReadoutMode;
inline constexpr uint16_t kFooter = 0xE400;
inline constexpr uint16_t kArm = 0xB400, kLongReadout = longreadout::kLongReadout, kReadoutEnable = 0xE600;
inline constexpr uint16_t kPage2 = 0x1002;  // (register << 8) | byte writes the sensor's page 2

// The sensor's page-2 registers.
inline constexpr uint8_t kMode = 0x00;     // 0x04 full, 0x54 skipping, 0x74 binning; + 2 in the long readout
inline constexpr uint8_t kStandby = 0x01;  // 0x01 normal, 0x05 the long readout's shot
inline constexpr uint8_t kShutterLow = 0x06, kShutterHigh = 0x07;
inline constexpr uint8_t kBlackLow = 0x1F, kBlackHigh = 0x20;
inline constexpr uint8_t kGain = 0x2C;  // 0x2C to 0x33: the code in four forms

// A page-2 write as the board takes it.
constexpr uint16_t Page2(uint8_t reg, uint32_t byte) { return static_cast<uint16_t>(reg << 8 | (byte & 0xFF)); }

// The sensor programs, {register, byte} in order: the full readout, the
// skipping and the binning ones, each 41 writes: a head, two common blocks
// and what lies between or after them.
inline constexpr uint8_t kBlockA[][2] = {{0x3E, 0x33}, {0x44, 0x6E}, {0x45, 0x32}, {0x46, 0x3E}, {0x4F, 0x28},
                                         {0x51, 0x32}, {0x52, 0x00}, {0x53, 0x05}, {0x54, 0x30}, {0x6F, 0x48},
                                         {0x70, 0x2A}, {0x71, 0x99}, {0x7B, 0x30}};
inline constexpr uint8_t kBlockB[][2] = {{0x98, 0x7E}, {0xA5, 0xE1}, {0xA6, 0x65}, {0xA7, 0xA0}, {0xA8, 0x81},
                                         {0xAB, 0x40}, {0xAC, 0x9C}, {0xAE, 0x16}, {0xAF, 0x42}, {0xB0, 0x40},
                                         {0xB1, 0x9C}, {0xB8, 0x70}, {0xB9, 0x70}, {0xC0, 0x41}, {0xC3, 0x55},
                                         {0xFA, 0x03}, {0xFB, 0x01}};
inline constexpr uint8_t kFullHead[][2] = {{0x00, 0x04}, {0x01, 0x01}, {0x12, 0x02}};
inline constexpr uint8_t kFullTail[][2] = {{0x0E, 0x0C}, {0x0F, 0x20}, {0x23, 0x02}, {0x25, 0x40},
                                           {0x27, 0x1A}, {0x28, 0x03}, {0x29, 0x54}, {0x8F, 0x05}};
inline constexpr uint8_t kSkipHead[][2] = {{0x00, 0x54}, {0x01, 0x01}, {0x0E, 0x04}, {0x0F, 0x20}, {0x12, 0x02},
                                           {0x23, 0x12}, {0x25, 0x10}, {0x27, 0x08}, {0x28, 0x01}, {0x29, 0x14}};
inline constexpr uint8_t kBinHead[][2] = {{0x00, 0x74}, {0x01, 0x01}, {0x0E, 0x0C}, {0x0F, 0x60}, {0x12, 0x06},
                                          {0x23, 0x12}, {0x25, 0x30}, {0x27, 0x18}, {0x28, 0x03}, {0x29, 0x14}};
inline constexpr uint8_t kBinnedMiddle[][2] = {{0x8F, 0x15}};

// A program as its pieces in order.
struct ProgramPiece {
  const uint8_t (*rows)[2];
  uint8_t count;
};
template <size_t N>
constexpr ProgramPiece Piece(const uint8_t (&rows)[N][2]) {
  return {rows, static_cast<uint8_t>(N)};
}
inline constexpr ProgramPiece kFullProgram[] = {Piece(kFullHead), Piece(kBlockA), Piece(kBlockB), Piece(kFullTail)};
inline constexpr ProgramPiece kSkipProgram[] = {Piece(kSkipHead), Piece(kBlockA), Piece(kBinnedMiddle), Piece(kBlockB)};
inline constexpr ProgramPiece kBinProgram[] = {Piece(kBinHead), Piece(kBlockA), Piece(kBinnedMiddle), Piece(kBlockB)};

}  // namespace sensor071a

struct Sensor071ADesc {
  SonyBoardSensor board;  // the open (chip 0x071A in 0xFFFF for up to 3 s), the tail, the first line
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor071ACamera(const Sensor071ADesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor071ADesc& kDescription>
inline constexpr auto Sensor071AFactory = DescribedModel<NewSensor071ACamera, kDescription>;

}  // namespace vantrel
