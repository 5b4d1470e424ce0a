// The motorised auto-focus adapter's commands (the actions of Nerilux_AAF):
// moves of its focus motor, its parameter record with ranges and defaults,
// and its temperature from a thermistor or a digital sensor. The record is
// stored in the device's configuration block (version 2, 32 bytes) and
// written back at close when it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "accessory/accessory_port.h"

namespace vantrel {

#pragma pack(push, 1)
struct FocusAdapterRecord {
  int32_t fixed = 0;
  int32_t maxPosition = 60000;
  int32_t param8 = 1000;
  int32_t param12 = 100;
  int32_t param16 = 0;
  int32_t reserved = 100;
  int32_t position = 0;
  uint8_t reverse = 0;
  uint8_t moveFlag = 0;
  uint8_t padding[2] = {};
};
#pragma pack(pop)
static_assert(sizeof(FocusAdapterRecord) == 32, "the adapter's record is 32 bytes");

class FocusAdapter {
 public:
  static constexpr uint32_t kConfigVersion = 2;
  static constexpr size_t kConfigMaxBytes = 128;

  explicit FocusAdapter(AccessoryPort& port) : port_(port) {}

  // The open after the USB transport: the stored record brought into range
  // (or the defaults), then the board set-up and the motor counter.
  HRESULT Open(const uint8_t* config, size_t length, uint32_t version);
  HRESULT Command(uint32_t action, uint32_t value, int32_t* out);
  // The record to store at close; empty when it did not change since open.
  std::vector<uint8_t> ChangedRecord() const;
  const FocusAdapterRecord& Record() const { return record_; }
  bool ConfigLoaded() const { return loaded_; }

  // Temperature in degC of a 12-bit thermistor reading.
  static double ThermistorCelsius(uint32_t reading);

 private:
  HRESULT MoveTo(int32_t target);
  HRESULT Temperature(int32_t* out);
  HRESULT ReadPosition();

  AccessoryPort& port_;
  FocusAdapterRecord record_;
  FocusAdapterRecord stored_;
  bool loaded_ = false;
  bool cached_ = false;
  uint32_t cachedAt_ = 0;
  int32_t cachedTemperature_ = 0;
};

}  // namespace vantrel
