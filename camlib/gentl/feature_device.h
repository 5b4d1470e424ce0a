// FeatureDevice: the device part every camera has whose settings are named
// features of a GenICam description (GenTL cameras, PCIe boards). The slot
// operations that are one feature write or read live here once; a transport
// gives the feature operations while its device is open and the camera's
// register map, and keeps what differs (claim, stream, capabilities).
#pragma once

#include <cstdint>

#include "device/cam.h"
#include "device/io_lines.h"
#include "gentl/feature_ops.h"

namespace vantrel {
class FrontBufferImpl;
class PlBase;
}  // namespace vantrel

namespace vantrel::gentl {

class FeatureDevice : public Cam, public CIo {
 public:
  using Cam::Cam;

  // The camera object's parts this device fills and reads.
  void Bind(FrontBufferImpl* frames, PlBase* pl) {
    frames_ = frames;
    pl_ = pl;
  }

  bool IsOpened() override { return true; }
  HRESULT bWriteRoi(const RECT* rect) override;
  HRESULT SetRoiN(const RECT* rects, uint32_t count) override;
  HRESULT NormalizeRoi(RECT* rect) override;
  HRESULT DeviceReset() override;
  HRESULT IspEn(bool on) override;
  HRESULT SetExpoTime(uint32_t time) override;
  HRESULT SetExpoGain(uint16_t gain) override;
  HRESULT ReadDefect(std::vector<uint8_t>& record) override;
  void SetTriggerMode() override;
  HRESULT Trigger(uint16_t count) override;
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override;
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override;
  HRESULT GetWord2B(uint16_t* word) override;
  HRESULT RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data) override;
  HRESULT SetHeat(uint16_t level) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT SetCG(int32_t mode) override;
  HRESULT SetBlackLevel(uint16_t level) override;
  HRESULT GetTemperature(int16_t* temperature) override;
  HRESULT SetLowNoise(int32_t on) override;
  HRESULT IspSetWB(const int32_t gain[3]) override;
  HRESULT IspSetBB(const uint16_t level[3]) override;
  HRESULT IspSetMatrix(const double matrix[9]) override;
  HRESULT IspSetAWBRect(const RECT* rect) override;
  HRESULT IspSetAERect(const RECT* rect) override;
  HRESULT IspSetABBRect(const RECT* rect) override;
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override;
  HRESULT Pause(bool pause) override;
  HRESULT SetRealtime(bool on) override;
  uint32_t GetMaxFrameRate() override;
  uint32_t GetMinFrameRate() override;
  HRESULT SetFrameRate(uint32_t rate) override;
  HRESULT SetSharpen(int32_t value) override;
  HRESULT SetDenoise(int32_t value) override;
  HRESULT SetHwPercent(int32_t percent) override;
  HRESULT SetAntiShutter(int32_t on) override;
  HRESULT SetExposurePostDelay(uint32_t value) override;
  HRESULT SetExposurePreDelay(uint32_t value) override;
  HRESULT SetLinePostDelay(uint32_t value) override;
  HRESULT SetLinePreDelay(uint32_t value) override;
  HRESULT GetPower(uint32_t* power) override;
  HRESULT SetGlobalReset(int32_t on) override;
  HRESULT GetSequencerMode(int32_t* mode) override;
  HRESULT SetSequencerMode(int32_t mode) override;
  HRESULT SetSequencerNumber(uint32_t number) override;
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override;
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override;
  HRESULT GetHwEvent(uint32_t* state) override;
  HRESULT SetPortByte(uint32_t port, uint8_t enable, uint32_t value) override;
  HRESULT SetTestPattern(int32_t pattern) override;
  HRESULT GetChamberHT(int16_t* humidity, int16_t* temperature) override;
  HRESULT GetEnvHT(int16_t* humidity, int16_t* temperature) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  HRESULT SetTecVoltage(uint32_t voltage) override;
  HRESULT WriteUART(const uint8_t* data, uint32_t length) override;
  HRESULT ReadUART(uint8_t* buffer, uint32_t length) override;
  HRESULT SetLightSource(int32_t value) override;
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override;
  HRESULT SetHdrThreshold(uint32_t threshold) override;
  HRESULT SetOverClock(uint32_t value) override;
  HRESULT SetBitRange(uint32_t value) override;
  uint32_t GetOverClockMax() override;
  HRESULT ResetDefect() override;
  HRESULT SetLowPower(int32_t mode) override;
  HRESULT SetHwDefect(int32_t value) override;
  HRESULT SetReadoutMode(int32_t mode) override;
  HRESULT SetTailLight(int32_t on) override;
  HRESULT PutNamedInfo(const char* name, const void* data, int32_t arg) override;
  HRESULT SetCDS(int32_t value) override;
  HRESULT SetMechanicalShutter(int32_t value) override;
  HRESULT GetUptime(uint64_t* uptime) override;
  uint32_t GetActualExposureTime(uint32_t time) override;
  TextList GetBinValues() override;
  TextList GetBinMethods() override;
  ByteList GetLaneList() override;
  HRESULT SetLane(uint32_t lanes) override;
  HRESULT SetVoltageBias(uint32_t value) override;

  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override;
  HRESULT StoreTriggerSource(uint8_t source) override;
  HRESULT WriteIoBytes(const uint8_t* bytes, uint16_t count) override;
  HRESULT ReadIoWord(uint16_t* out) override;

 protected:
  // The feature operations while the device is open; null otherwise.
  virtual const FeatureOps* Features() const = 0;
  // The camera's register map, open or not; null when it has none.
  virtual const TLCamXml* Map() const = 0;

  // The region state the feature writes take: the rectangle and the column
  // and row lists of several regions.
  RegionState Region() const;
  // An integral write of a named feature; E_UNEXPECTED while closed.
  template <typename... V>
  HRESULT Integral(const char* name, V... value) const {
    const FeatureOps* ops = Features();
    return ops ? ops->WriteIntegral(name, value...) : E_UNEXPECTED;
  }
  HRESULT Bool(const char* name, bool on) const;
  HRESULT Read(const char* name, int32_t* value) const;

  FrontBufferImpl* frames_ = nullptr;
  PlBase* pl_ = nullptr;

 private:
  // Delays need the capability bit 0x200.
  HRESULT Delay(const char* name, uint32_t value);
  // A humidity and temperature pair read as one value: humidity in the high half.
  HRESULT ReadHalves(const char* name, int16_t* high, int16_t* low) const;
  // x, y, width and height, each as 16 bits.
  HRESULT IspRect(FeatureOps::IspRect which, const RECT* rect) const;
};

}  // namespace vantrel::gentl
