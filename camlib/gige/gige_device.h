// GDevice: the device operations of a GigE camera. Almost every operation
// is one or two commands through the camera's connection, gated by what
// the camera's self-description lists; frames come from the stream engine
// and are finished here into the camera object's front buffers; the
// camera's EEPROM, flash and defect table are reached by chunked transfers
// (gige_storage.cpp). Named values and frame finishing: gige_options.cpp.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "device/cam.h"
#include "device/io_lines.h"
#include "gige/engine.h"

namespace vantrel {
class FrontBufferImpl;
class PlBase;
struct FrontBuffer;
}  // namespace vantrel

namespace vantrel::gige {

class GCam;
struct GDesc;
struct GPara;

class GDevice : public Cam, public CIo {
 public:
  GDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<GCam> cam);

  // The camera object's parts this device fills and reads.
  void Bind(FrontBufferImpl* frames, PlBase* pl) {
    frames_ = frames;
    pl_ = pl;
  }
  const std::shared_ptr<GCam>& connection() const { return cam_; }

  bool IsOpened() override { return true; }
  HRESULT bWriteRoi(const RECT* rect) override;
  uint32_t GetCaps() override;
  HRESULT Acquire() override;
  void Release() override;
  HRESULT StartEngine(FrontBuffer* table, uint32_t count) override;
  HRESULT AnnounceBuffers(FrontBuffer* buffers, uint32_t count) override;
  bool InterruptEngine(bool enter) override;
  HRESULT DeviceReset() override;
  HRESULT IspEn(bool on) override;
  HRESULT SetExpoTime(uint32_t time) override;
  HRESULT SetExpoGain(uint16_t gain) override;
  HRESULT SetExpoBoth(uint32_t time, uint16_t gain) override;
  HRESULT SetSpeed(uint16_t level) override;
  HRESULT ReadDefect(uint32_t count, void* buffer) override;
  HRESULT ReadDefect(std::vector<uint8_t>& record) override;
  HRESULT StartStep() override;
  void SetTriggerMode() override;
  HRESULT Trigger(uint16_t count) override;
  HRESULT SetRoiN(const RECT* rects, uint32_t count) override;
  HRESULT NormalizeRoi(RECT* rect) override;
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override;
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override;
  HRESULT GetWord2B(uint16_t* word) override;
  HRESULT RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data) override;
  HRESULT SetBinSkipMode(int32_t skip) override;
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
  HRESULT IspSetGamma(const uint16_t* table, uint32_t count) override;
  HRESULT Pause(bool pause) override;
  HRESULT DdrFlush() override;
  HRESULT SetRealtime(bool on) override;
  uint32_t GetMaxFrameRate() override;
  uint32_t GetMinFrameRate() override;
  HRESULT SetFrameRate(uint32_t rate) override;
  HRESULT SetBandwidth(uint32_t percent, bool apply) override;
  HRESULT SetSharpen(int32_t value) override;
  HRESULT SetDenoise(int32_t value) override;
  HRESULT SetHwPercent(int32_t percent) override;
  HRESULT SetAntiShutter(int32_t on) override;
  HRESULT SetExposurePostDelay(uint32_t value) override;
  HRESULT SetExposurePreDelay(uint32_t value) override;
  HRESULT SetLinePostDelay(uint32_t value) override;
  HRESULT SetLinePreDelay(uint32_t value) override;
  WordList GetWordList() override;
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
  HRESULT SetLightSource(int32_t value) override;
  HRESULT WriteUART(const uint8_t* data, uint32_t length) override;
  HRESULT ReadUART(uint8_t* buffer, uint32_t length) override;
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override;
  HRESULT SetHdrThreshold(uint32_t threshold) override;
  HRESULT SetHdrGain(uint32_t gain) override;
  HRESULT WriteDefect(uint32_t length, const void* data) override;
  HRESULT SetOverClock(uint32_t value) override;
  HRESULT SetBitRange(uint32_t value) override;
  HRESULT SetModeSeqTimestamp(uint32_t mode) override;
  uint32_t GetOverClockMax() override;
  HRESULT ResetSensor() override;
  HRESULT ResetSeqTimestamp(int32_t value) override;
  ByteList GetPixelFormats(uint32_t res) override;
  ByteList GetDeviceList() override;
  HRESULT SetXY(int32_t x, int32_t y, int32_t z) override;
  HRESULT ResetDefect() override;
  HRESULT SetLowPower(int32_t mode) override;
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override;
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override;
  HRESULT SetHwDefect(int32_t value) override;
  HRESULT SetReadoutMode(int32_t mode) override;
  HRESULT SetTailLight(int32_t on) override;
  HRESULT GetNamedInfo(const char* name, void* out, int32_t arg) override;
  HRESULT PutNamedInfo(const char* name, const void* data, int32_t arg) override;
  HRESULT SetCDS(int32_t value) override;
  HRESULT SetTriggerCancelMode(int32_t mode) override;
  HRESULT SetMechanicalShutter(int32_t value) override;
  HRESULT GetUptime(uint64_t* uptime) override;
  ByteList GetLaneList() override;
  HRESULT SetLane(uint32_t lanes) override;
  HRESULT SetVoltageBias(uint32_t value) override;

  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override;
  HRESULT StoreTriggerSource(uint8_t source) override;

  // The defect table the pipeline side read at open, kept with the
  // connection for the next open of the same camera.
  void StoreDefectBlock(const uint8_t* data, uint32_t length);

  // The stream engine's frames (gige_options.cpp), on its thread.
  void onPackets(GPkt* const* packets, uint32_t count, uint32_t frame);
  uint32_t fix_extrabytes(FrontBuffer* b, uint32_t received);
  void onframe(FrontBuffer* b, uint32_t length);

 protected:
  // Commands. Every one answers E_UNEXPECTED without a connection.
  HRESULT Put(uint32_t code, uint32_t value);
  HRESULT Put(uint32_t code, uint32_t a, uint32_t b, uint32_t c = 0, uint32_t d = 0);
  HRESULT PutIf(uint32_t para, uint32_t code, uint32_t value);         // E_NOTIMPL unless para is listed
  HRESULT PutBlock(uint32_t code, const void* data, uint32_t length);  // split above 1024 bytes
  HRESULT Read(uint32_t code, uint32_t* out);
  // A listed pushed value read as its high and low halves.
  HRESULT ReadHalves(uint32_t code, int16_t* high, int16_t* low);
  const GPara* Para(uint32_t code) const;
  bool Has(uint32_t code) const { return Para(code) != nullptr; }
  const GDesc& Desc() const;
  uint32_t WaitPercent() const;
  StreamParams Stream() const;
  // Frame timing of the current resolution: whether samples are deeper than
  // 8 bits, and the line time the frame rate is computed from.
  bool HighDepth() const;
  uint32_t LineTime() const;

  std::shared_ptr<GCam> cam_;
  FrontBufferImpl* frames_ = nullptr;
  PlBase* pl_ = nullptr;
  uint8_t triggerSource_ = 255;
  std::atomic<int32_t> waitPercent_{-1};
  uint32_t framesBad_ = 0;
};

}  // namespace vantrel::gige
