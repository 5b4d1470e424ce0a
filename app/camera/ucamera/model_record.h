#pragma once
// The camera library's public model record, as an enumeration record points
// to it, and the values the application takes from it.

#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

#include "common/sdk_table.h"
#include "nerilux.h"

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

// The model flag bits the application tests are the library's own
// (NX_MODEL_FLAG_* of nerilux.h).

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
