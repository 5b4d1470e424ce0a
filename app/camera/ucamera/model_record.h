#pragma once
// The camera library's public model record, as an enumeration record points
// to it, and the values the application takes from it.

#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

#include "shell/sdk_table.h"

constexpr int kModelMaxResolutions = 16;

struct CamResolution {
  uint32_t width;
  uint32_t height;
};

// Layout of the library's record.
struct CamModel {
  const CamWchar* name;
  uint64_t flag;
  uint32_t maxSpeed;
  uint32_t preview;
  uint32_t still;
  uint32_t maxFanSpeed;
  uint32_t ioLines;
  float xPixelSize;
  float yPixelSize;
  CamResolution res[kModelMaxResolutions];
};

// Model flag bits the application tests.
constexpr uint64_t kModelMono = 0x10;
constexpr uint64_t kModelBinSkip = 0x20;
constexpr uint64_t kModelTecTarget = 0x80;
constexpr uint64_t kModelFan = 0x10000;
constexpr uint64_t kModelTecSwitch = 0x20000;
constexpr uint64_t kModelSoftTrigger = 0x80000;
constexpr uint64_t kModelExtTrigger = 0x100000;
constexpr uint64_t kModelFixedTriggerNumber = 0x200000;
constexpr uint64_t kModelCap11 = 0x400000;
constexpr uint64_t kModelLens = 0x800000;
constexpr uint64_t kModelConvGain = 0x4000000;
constexpr uint64_t kModelConvGainAlt1 = 1ull << 35;
constexpr uint64_t kModelCap38 = 1ull << 36;
constexpr uint64_t kModelFocusMotor = 1ull << 37;
constexpr uint64_t kModelPreciseFps = 1ull << 38;
constexpr uint64_t kModelHeater = 1ull << 39;
constexpr uint64_t kModelCap34 = 1ull << 40;
constexpr uint64_t kModelLight = 1ull << 43;
constexpr uint64_t kModelConvGainAlt2 = 1ull << 56;

// What the application reads of a model, copied so that a missing record
// leaves a camera without features rather than a dangling pointer.
struct ModelInfo {
  uint64_t flag = 0;
  uint32_t maxSpeed = 0;
  uint32_t preview = 0;  // clamped to the resolutions the record holds
  uint32_t still = 0;
  uint32_t ioLines = 0;
  QList<QSize> resolutions;

  bool has(uint64_t bits) const { return (flag & bits) != 0; }
  // Software (1), external (2) or both (3) trigger kinds; 0 for none.
  int triggerField() const { return int((flag >> 19) & 3); }
};

ModelInfo readModelInfo(const void* model);
// A UTF-16 text of at most 64 units that need not be terminated.
QString deviceText(const CamWchar* text);
