// Cam: the device object behind every camera, whatever its transport. The
// camera object and the pipeline side reach a device only through these
// virtual operations. The USB base and the network and frame-grabber
// transports derive from it; models override what their sensor has.
//
// Operations are declared in slot order (the number beside each is its slot)
// and Cam has no virtual destructor: slot 0 is the deleting destructor, which
// every instantiated class implements with its complete type. A default of
// E_NOTIMPL means the device does not have the feature; callers pass that on
// or skip the feature. Pure operations must be supplied by every transport.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "device/cam_types.h"
#include "device/caps.h"
#include "device/date_time.h"
#include "device/roi_list.h"
#include "host/types.h"

namespace vantrel {

class Implcfg;
struct FrontBuffer;

// Short lists that devices report: pixel formats, lanes, device list.
struct ByteList {
  uint8_t value[8];
  uint16_t count;
};
// Binning values ("1x1", "2x2" ...) or methods.
struct TextList {
  const char* value[64];
  uint16_t count;
};
// 16-bit device words; bit 15 of count is a flag, the low bits the count.
struct WordList {
  const uint16_t* value;
  uint16_t count;
};

// Port types of SetPortByte and GetHwEvent: the hardware-event types
// (NX_EVENT_EXPO_START to NX_EVENT_TRIGGER_IN) and the two ports a lens needs.
constexpr uint32_t kPortLensA = 0xF001;
constexpr uint32_t kPortLensB = 0xF002;
// The pipe on which a device's hardware events arrive (ReadPipe, FeedPipe).
constexpr uint32_t kPipeEvents = 2;

class Cam {
 public:
  using EventSink = std::function<void(uint32_t event, uint32_t length, const void* data)>;

  virtual void Destroy() = 0;                                                                // 0
  virtual HRESULT bWriteRoi(const RECT* rects, uint32_t count, const RECT* bounding);        // 1
  virtual HRESULT bWriteRoi(const RECT* rect);                                               // 2
  virtual uint32_t GetCaps();                                                                // 3
  virtual bool IsOpened() = 0;                                                               // 4
  virtual HRESULT Acquire();                                                                 // 5
  virtual uint32_t GetCameraType();                                                          // 6
  virtual void Release();                                                                    // 7
  virtual HRESULT StartEngine(FrontBuffer* table, uint32_t count);                           // 8
  virtual HRESULT AnnounceBuffers(FrontBuffer* buffers, uint32_t count);                     // 9
  virtual bool InterruptEngine(bool enter);                                                  // 10
  virtual HRESULT DeviceReset() = 0;                                                         // 11
  virtual HRESULT IspEn(bool on) = 0;                                                        // 12
  virtual HRESULT SetExpoTime(uint32_t time);                                                // 13
  virtual HRESULT SetExpoGain(uint16_t gain);                                                // 14
  virtual HRESULT SetExpoBoth(uint32_t time, uint16_t gain);                                 // 15
  virtual HRESULT SetSpeed(uint16_t level);                                                  // 16
  virtual HRESULT ReadDefect(uint32_t count, void* buffer);                                  // 17
  virtual HRESULT ReadDefect(std::vector<uint8_t>& record) = 0;                              // 18
  virtual HRESULT StartStep();                                                               // 19
  virtual void SetHighBitDepth(bool high);                                                   // 20
  virtual void SetPixelFormat(uint8_t format);                                               // 21
  virtual void SetTriggerMode();                                                             // 22
  virtual HRESULT Trigger(uint16_t count);                                                   // 23
  virtual HRESULT SetRoiN(const RECT* rects, uint32_t count);                                // 24
  virtual HRESULT NormalizeRoi(RECT* rect) = 0;                                              // 25
  virtual HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) = 0;            // 26
  virtual HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) = 0;        // 27
  virtual HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) = 0;   // 28
  virtual HRESULT GetWord2B(uint16_t* word) = 0;                                             // 29
  virtual HRESULT RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data);  // 30
  virtual HRESULT SetBinSkipMode(int32_t skip);                                              // 31
  virtual HRESULT SetHeat(uint16_t level);                                                   // 32
  virtual HRESULT SetTEC(int32_t on);                                                        // 33
  virtual HRESULT SetTECTarget(int32_t target);                                              // 34
  virtual HRESULT SetFan(int32_t level);                                                     // 35
  virtual HRESULT SetCG(int32_t mode);                                                       // 36
  virtual HRESULT SetBlackLevel(uint16_t level);                                             // 37
  virtual HRESULT GetTemperature(int16_t* temperature);                                      // 38
  virtual HRESULT SetLowNoise(int32_t on);                                                   // 39
  virtual HRESULT SetHighFullwell(int32_t on);                                               // 40
  virtual HRESULT IspSetWB(const int32_t gain[3]) = 0;                                       // 41
  virtual HRESULT IspSetBB(const uint16_t level[3]) = 0;                                     // 42
  virtual HRESULT IspSetMatrix(const double matrix[9]) = 0;                                  // 43
  virtual HRESULT IspSetAWBRect(const RECT* rect) = 0;                                       // 44
  virtual HRESULT IspSetAERect(const RECT* rect) = 0;                                        // 45
  virtual HRESULT IspSetABBRect(const RECT* rect) = 0;                                       // 46
  virtual HRESULT IspSetGamma(const uint16_t* table, uint32_t count) = 0;                    // 47
  virtual HRESULT Pause(bool pause) = 0;                                                     // 48
  virtual HRESULT DdrFlush() = 0;                                                            // 49
  virtual HRESULT SetRealtime(bool on) = 0;                                                  // 50
  virtual uint32_t GetMaxFrameRate();                                                        // 51
  virtual uint32_t GetMinFrameRate();                                                        // 52
  virtual HRESULT SetFrameRate(uint32_t rate);                                               // 53
  // With apply, the device takes its frame timing again for the new share.
  virtual HRESULT SetBandwidth(uint32_t percent, bool apply);                      // 54
  virtual HRESULT SetSharpen(int32_t value);                                       // 55
  virtual HRESULT SetDenoise(int32_t value);                                       // 56
  virtual HRESULT ResetTrigger();                                                  // 57
  virtual HRESULT SetHwPercent(int32_t percent);                                   // 58
  virtual HRESULT SetAntiShutter(int32_t on);                                      // 59
  virtual HRESULT SetExposurePostDelay(uint32_t value);                            // 60
  virtual HRESULT SetExposurePreDelay(uint32_t value);                             // 61
  virtual HRESULT SetLinePostDelay(uint32_t value);                                // 62
  virtual HRESULT SetLinePreDelay(uint32_t value);                                 // 63
  virtual WordList GetWordList();                                                  // 64
  virtual HRESULT GetPower(uint32_t* power);                                       // 65
  virtual HRESULT SetGlobalReset(int32_t on);                                      // 66
  virtual HRESULT GetSequencerMode(int32_t* mode);                                 // 67
  virtual HRESULT SetSequencerMode(int32_t mode);                                  // 68
  virtual HRESULT SetSequencerNumber(uint32_t number) = 0;                         // 69
  virtual HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time);             // 70
  virtual HRESULT SetSequencerGain(uint32_t index, uint16_t gain);                 // 71
  virtual HRESULT GetWord93(uint16_t* word);                                       // 72
  virtual HRESULT SetWord92(uint16_t word);                                        // 73
  virtual HRESULT GetHwEvent(uint32_t* state) = 0;                                 // 74
  virtual HRESULT SetPortByte(uint32_t port, uint8_t enable, uint32_t value) = 0;  // 75
  virtual HRESULT SetTestPattern(int32_t pattern) = 0;                             // 76
  virtual HRESULT bEnableLevelRange(bool on);                                      // 77
  virtual void LevelRangeHook();                                                   // 78
  virtual uint32_t GetLevelRangeAlign();                                           // 79
  virtual HRESULT bWriteLevelRange(uint16_t mode, const RECT* roi, const uint16_t low[4],
                                   const uint16_t high[4]);                                   // 80
  virtual HRESULT GetChamberHT(int16_t* humidity, int16_t* temperature);                      // 81
  virtual HRESULT GetEnvHT(int16_t* humidity, int16_t* temperature);                          // 82
  virtual HRESULT GetTecVoltage(uint32_t* voltage);                                           // 83
  virtual HRESULT SetTecVoltage(uint32_t voltage);                                            // 84
  virtual HRESULT SetLightSource(int32_t value);                                              // 85
  virtual HRESULT FeedPipe(uint32_t pipe);                                                    // 86
  virtual HRESULT ReadPipe(uint32_t pipe, void* buffer, uint32_t length, void* cancelEvent);  // 87
  virtual HRESULT WritePipe(uint32_t pipe, const void* data, uint32_t length);                // 88
  virtual HRESULT WriteUART(const uint8_t* data, uint32_t length);                            // 89
  virtual HRESULT ReadUART(uint8_t* buffer, uint32_t length);                                 // 90
  virtual HRESULT ST4PlusGuide(uint32_t direction, uint32_t duration);                        // 91
  virtual HRESULT ST4PlusGuideState();                                                        // 92
  virtual HRESULT SetFocusPos(int32_t position);                                              // 93
  virtual HRESULT GetFocusPos(int32_t* position);                                             // 94
  virtual uint16_t CheckFocusPos();                                                           // 95
  virtual HRESULT GetDigitalGain(int32_t* gain);                                              // 96
  virtual HRESULT SetDigitalGain(int32_t gain);                                               // 97
  virtual HRESULT SetHdrKb(uint32_t k, uint32_t b);                                           // 98
  virtual HRESULT SetHdrThreshold(uint32_t threshold);                                        // 99
  virtual HRESULT SetHdrGain(uint32_t gain);                                                  // 100
  virtual HRESULT AdOffsetHook(uint16_t value);                                               // 101
  virtual HRESULT WriteDefect(uint32_t length, const void* data);                             // 102
  virtual HRESULT SetOverClock(uint32_t value);                                               // 103
  virtual HRESULT SetBitRange(uint32_t value);                                                // 104
  virtual HRESULT SetModeSeqTimestamp(uint32_t mode);                                         // 105
  virtual uint32_t GetOverClockMax();                                                         // 106
  virtual HRESULT ResetSensor();                                                              // 107
  virtual HRESULT ResetSeqTimestamp(int32_t value);                                           // 108
  virtual ByteList GetPixelFormats(uint32_t res);                                             // 109
  virtual ByteList GetDeviceList();                                                           // 110
  virtual HRESULT SetMotorNumber(uint32_t number);                                            // 111
  virtual HRESULT SetMotorPos(uint32_t index, int32_t position);                              // 112
  virtual HRESULT SetSelfTrigger(const SelfTriggerRecord* record);                            // 113
  virtual HRESULT SetXY(int32_t x, int32_t y, int32_t z);                                     // 114
  virtual HRESULT ResetDefect();                                                              // 115
  virtual HRESULT SetLowPower(int32_t mode);                                                  // 116
  virtual HRESULT WriteRegister(uint32_t reg, uint16_t value);                                // 117
  virtual HRESULT ReadRegister(uint32_t reg, uint16_t* value);                                // 118
  virtual HRESULT SetHwDefect(int32_t value);                                                 // 119
  virtual HRESULT SetReadoutMode(int32_t mode);                                               // 120
  virtual HRESULT SetTailLight(int32_t on);                                                   // 121
  virtual HRESULT SetCrop(int32_t enable, int32_t x, int32_t y);                              // 122
  virtual HRESULT GetCrop(int32_t* enable, int32_t* x, int32_t* y);                           // 123
  virtual HRESULT SetFpncHw(int32_t value);                                                   // 124
  virtual HRESULT GetNamedInfo(const char* name, void* out, int32_t arg);                     // 125
  virtual HRESULT PutNamedInfo(const char* name, const void* data, int32_t arg);              // 126
  virtual HRESULT SetCDS(int32_t value);                                                      // 127
  virtual HRESULT SetZeroOffset(int32_t value);                                               // 128
  virtual HRESULT SetTriggerCancelMode(int32_t mode);                                         // 129
  virtual HRESULT SetMechanicalShutter(int32_t value);                                        // 130
  virtual uint32_t DeviceQuery();                                                             // 131
  virtual HRESULT GetUptime(uint64_t* uptime);                                                // 132
  virtual uint32_t GetActualExposureTime(uint32_t time);                                      // 133
  virtual TextList GetBinValues();                                                            // 134
  virtual TextList GetBinMethods();                                                           // 135
  virtual HRESULT SetBinning(bool set);                                                       // 136
  virtual HRESULT OptionHook(uint32_t option, int32_t value);                                 // 137
  // The record's year counts from 2000; an all-zero record clears the entry.
  virtual HRESULT SetTimedTrigger(uint32_t index, const DateTime* record);  // 138
  virtual ByteList GetLaneList();                                           // 139
  virtual HRESULT SetLane(uint32_t lanes);                                  // 140
  virtual HRESULT SetVoltageBias(uint32_t value);                           // 141

  // The AD-offset record in the EEPROM (device/adoffset_record.h): its
  // `length` payload bytes into `out`; the EEPROM read's failure, or
  // 0x80070017 when the record's markers are wrong.
  HRESULT GRdAdOffset(void* out, int32_t length);

  // The current resolution's size divided by the bin factor, rounded down to
  // even; a factor of 1 keeps the size. 0 without a model or resolution.
  uint32_t BinnedWidth() const;
  uint32_t BinnedHeight() const;

  // Traces the event and hands it to the event sink, when one is set.
  void EvtCallback(uint32_t event);
  void EvtCallback(uint32_t event, uint32_t length, const void* data);

  // Region state: ClearRegion forgets every region; SetRegionList stores a
  // list with its enclosing rectangle and answers false when nothing changed.
  void ClearRegion();
  bool SetRegionList(const RECT* rects, uint32_t count, const RECT& bounding);
  // The same for a camera that reads its regions as a grid: it keeps the
  // column and row lists (its one-region write sends them), not the list.
  bool SetGridList(const RECT& bounding, const std::vector<Span>& columns, const std::vector<Span>& rows);

  uint8_t switchByte = 1;
  // Software binning byte as the store keeps it: 1..8, or with bit 7 set.
  uint8_t binning = 1;
  uint8_t binIndex = 0;
  uint8_t binMethod = 0;
  uint8_t binX = 1;
  uint8_t binY = 1;
  uint8_t triggerMode = 0;  // 0 video, 1 software, 2 external, 3 mixed
  uint8_t spareByte = 0;
  uint8_t triggerParam = 0;
  // What the last trigger-mode switch (slot 22, which returns nothing)
  // found wrong, for a model whose switch can fail; S_OK otherwise.
  HRESULT triggerSwitchResult = S_OK;
  uint32_t noPacketTimeout = 0;  // milliseconds, 0 = off
  // Frames in a row whose read used up its whole restart budget on bad
  // blocks; 0 again after a whole frame (grab thread).
  uint32_t readsGivenUp = 0;
  // A setting stopped the board's stream and the model does not start it
  // again (a new start does); an empty read then ends streaming, so the
  // host is told instead of waiting in silence. Set by a control call,
  // read by the grab thread.
  std::atomic<bool> streamHalted{false};
  // The model's continuous trigger (0xFFFF) in trigger mode leaves the
  // sensor neither triggered nor free running, as its board's description
  // has it: the camera object runs a loop by a trigger of one frame after
  // each frame instead. Set by the model.
  bool loopByFrames = false;
  HRESULT hropen = E_UNEXPECTED;
  uint8_t roiChanged = 0;
  uint32_t roi[4] = {};       // {left, top, right, bottom}, binned sensor pixels; 0 = whole
  int32_t roiDevice[4] = {};  // roi as the model normalised it
  std::vector<RECT> roiList;  // multi-region rectangles
  std::vector<RECT> colList;  // column list of network cameras
  std::vector<RECT> rowList;  // row list of network cameras
  EventSink evtSink;
  const std::atomic<uint8_t>* resIndex = nullptr;  // the camera object's resolution index
  const CamModel* model = nullptr;
  Implcfg* cfg = nullptr;
  uint64_t counters[2] = {};

 protected:
  Cam(const CamModel* model, Implcfg* cfg, const std::atomic<uint8_t>* resIndex);
  Cam(const Cam&) = delete;
  Cam& operator=(const Cam&) = delete;
  // Not virtual: destruction goes through slot 0 of the complete object.
  ~Cam();
};

}  // namespace vantrel
