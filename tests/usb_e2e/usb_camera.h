// A CUsb of a sensor family, opened on a simulated camera the way a model's
// open does it, for tests that drive the transport's own code and read what
// reached the device from the simulator's transcript.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "host/usb.h"
#include "models/families.h"
#include "usb/cusb.h"
#include "usb/handle_table.h"
#include "vantrel_sim.h"

namespace vantrel::test {

// The host layer loads the simulator only when VANTREL_SIM names devices;
// the table of shared device handles is made by the library's start-up.
class SimEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    CreateUsbHandleTable();
  }
  void TearDown() override {
    DestroyUsbHandleTable();
    host::ReleaseUsbAtUnload();
  }
};

// The operations every model supplies; a transport test needs none of them.
template <typename Family>
class UsbCamera final : public Family {
 public:
  UsbCamera(const CamModel* model, const char16_t* path, uint32_t slots, uint8_t endpoint)
      : Family(&res_, endpoint, model, nullptr, path, slots, 0) {}
  ~UsbCamera() = default;

  void Destroy() override {}
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return E_NOTIMPL; }
  HRESULT NormalizeRoi(RECT*) override { return E_NOTIMPL; }
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }

 private:
  std::atomic<uint8_t> res_{0};
};

// A simulated camera added for one test; unplugged at the end so that later
// lists do not see it.
struct SimDevice {
  int id = 0;
  VsimConfig config{};

  explicit SimDevice(uint16_t product, bool kernelDriver = false) {
    vsim_default_config(product, &config);
    config.kernelDriver = kernelDriver;
  }
  // A window of one byte per pixel without trailer: frames of width x height bytes.
  SimDevice& Window(uint16_t width, uint16_t height) {
    config.width = width;
    config.height = height;
    config.bytesPerPixel = 1;
    config.bitDepth = 8;
    config.trailerBytes = 0;
    return *this;
  }
  SimDevice& Add() {
    id = vsim_add(&config);
    return *this;
  }
  SimDevice(const SimDevice&) = delete;
  SimDevice& operator=(const SimDevice&) = delete;
  ~SimDevice() {
    if (id) vsim_unplug(id);
  }

  // The identifier discovery gives the device: its interface path without the class part.
  std::u16string Id() const {
    char text[96];
    if (config.kernelDriver)
      std::snprintf(text, sizeof text, "%u-%04x", driverIndex, config.product);
    else
      std::snprintf(text, sizeof text, "\\\\?\\usb#vid_%04x&pid_%04x#sim%04d", config.vendor, config.product, id);
    return std::u16string(text, text + std::char_traits<char>::length(text));
  }
  unsigned driverIndex = 0;  // kernel-driver devices: earlier ones of the same product

  std::vector<VsimRecord> Transcript() const {
    std::vector<VsimRecord> records(vsim_transcript(id, nullptr, 0));
    vsim_transcript(id, records.data(), static_cast<uint32_t>(records.size()));
    return records;
  }
  // Control transfers only, in order.
  std::vector<VsimRecord> Requests() const {
    std::vector<VsimRecord> out;
    for (const VsimRecord& r : Transcript())
      if (r.kind == VSIM_RECORD_CONTROL && (r.requestType & 0x60) == 0x40) out.push_back(r);
    return out;
  }
};

inline const CamModel* ModelOf(uint16_t product) {
  const ModelSlot* slot = FindModelSlot(product);
  return slot ? &slot->model : nullptr;
}

}  // namespace vantrel::test
