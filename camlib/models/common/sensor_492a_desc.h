// The cameras of the 8176 x 5616 Sony sensor of chip 0x492A on the I/O-line
// board whose one 50 MHz clock counts the line length, the exposure ticks
// and the I/O block's frame timing: eight readout modes, the sensor reached
// through the board's I2C master. What the boards of the line differ in is
// this description, read by the family camera of sensor_492a.cpp, compiled
// once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/model_entry.h"

namespace vantrel {

struct Sensor492aDesc {
  // Every list one bulk request of records (request 0x22) that mixes
  // sensor and board registers and the board's waits, the frame memory's
  // size and the sequencer's entries among them, a failed line-length list
  // failing the speed; else sensor pair lists (request 0xDB), board pair
  // lists (request 0xDA) and single writes.
  bool records;
  // The trigger switches and the re-arm pause the stream (request 0x89)
  // and report the re-arm's closing failures; else they step the legacy
  // initialisation and the video switch writes the sequencer off twice.
  bool pausesStream;
  // A TEC with fan on board registers, the sensor's thermometer in board
  // register 0x4000 and the TEC voltage; else the board's thermometer.
  bool cooled;
  // The exposure writes the sensor's low-noise readout registers after it.
  bool lowNoise;
  // The conversion gain switches in every mode; else the full modes keep it
  // high and refuse the switch (S_FALSE).
  bool gainSwitchEveryMode;
  // The start sets up the board's processor (Bayer phase 4, demosaic 2).
  bool ispSetUp;
};

ICam* NewSensor492aCamera(const Sensor492aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor492aDesc& kDescription>
constexpr auto Sensor492aFactory = DescribedModel<NewSensor492aCamera, kDescription>;

}  // namespace vantrel
