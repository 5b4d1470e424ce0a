// The device operations every device class must supply, answered with
// success, for the tests and fuzz targets that look at something else. One
// set of stubs: the camera-object, pipeline-side and option fixtures build
// their devices on it.
#pragma once

#include <cstdint>
#include <vector>

#include "device/cam.h"

namespace vantrel::test {

// The operations a model adds over its transport: a USB family base
// (CCmos) supplies everything else.
template <class Base>
class CamStubs : public Base {
 public:
  using Base::Base;
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return S_OK; }
  HRESULT NormalizeRoi(RECT*) override { return S_OK; }
  HRESULT IspSetWB(const int32_t*) override { return S_OK; }
  HRESULT IspSetBB(const uint16_t*) override { return S_OK; }
  HRESULT IspSetMatrix(const double*) override { return S_OK; }
  HRESULT IspSetAWBRect(const RECT*) override { return S_OK; }
  HRESULT IspSetAERect(const RECT*) override { return S_OK; }
  HRESULT IspSetABBRect(const RECT*) override { return S_OK; }
  HRESULT IspSetGamma(const uint16_t*, uint32_t) override { return S_OK; }
  HRESULT SetRealtime(bool) override { return S_OK; }
  HRESULT SetSequencerNumber(uint32_t) override { return S_OK; }
  HRESULT GetHwEvent(uint32_t*) override { return S_OK; }
  HRESULT SetPortByte(uint32_t, uint8_t, uint32_t) override { return S_OK; }
  HRESULT SetTestPattern(int32_t) override { return S_OK; }
};

// A bare device without a transport: the stubs above and the plain device
// operations, all answering success. A final class adds Destroy (it deletes
// itself with its own type) and whatever its test looks at.
class DeviceStubs : public CamStubs<Cam> {
 public:
  using CamStubs<Cam>::CamStubs;
  bool IsOpened() override { return opened; }
  HRESULT DeviceReset() override { return S_OK; }
  HRESULT IspEn(bool) override { return S_OK; }
  HRESULT SetLEDState(uint16_t, uint16_t, uint16_t) override { return S_OK; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return S_OK; }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return S_OK; }
  HRESULT GetWord2B(uint16_t*) override { return S_OK; }
  HRESULT Pause(bool) override { return S_OK; }
  HRESULT DdrFlush() override { return S_OK; }

  bool opened = true;
};

}  // namespace vantrel::test
