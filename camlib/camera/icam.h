// ICam: the camera handle's interface. The handle a host receives from the
// open exports is a pointer to this table; the slot order is part of the
// library's interface (hosts may call slots directly), so never reorder,
// insert or remove an operation. The number beside each one is its slot.
#pragma once

#include <cstdint>

#include "camera/iunknown.h"
#include "device/cam_types.h"

namespace vantrel {

// {66B8EAB5-B594-4141-95FC-691A81B445F6}
constexpr GUID IID_ICam = {0x66B8EAB5, 0xB594, 0x4141,
                           {0x95, 0xFC, 0x69, 0x1A, 0x81, 0xB4, 0x45, 0xF6}};

constexpr int kICamSlots = 198;

struct ICam : public IUnknown {
 public:
  // Resolution and measurement.
  virtual HRESULT put_Size(uint32_t width, uint32_t height) = 0;                  // 3
  virtual HRESULT get_Size(int32_t* width, int32_t* height) = 0;                  // 4
  virtual HRESULT put_eSize(uint32_t res) = 0;                                    // 5
  virtual HRESULT get_eSize(uint32_t* res) = 0;                                   // 6
  virtual HRESULT LevelRangeAuto() = 0;                                           // 7
  virtual HRESULT GetHistogram(HistogramCallback fn, void* ctx) = 0;              // 8
  virtual HRESULT put_ExpoCallback(ExpoCallback fn, void* ctx) = 0;               // 9
  virtual HRESULT get_AutoExpoEnable(int32_t* mode) = 0;                          // 10
  virtual HRESULT put_AutoExpoEnable(int32_t mode) = 0;                           // 11
  virtual HRESULT get_AutoExpoTarget(uint16_t* target) = 0;                       // 12
  virtual HRESULT put_AutoExpoTarget(int32_t target) = 0;                         // 13
  virtual HRESULT AwbInit(WhiteBalanceCallback fn, void* ctx) = 0;                // 14
  virtual HRESULT put_CommonAuxRect(const RECT* rect) = 0;                        // 15
  virtual HRESULT get_CommonAuxRect(RECT* rect) = 0;                              // 16
  virtual HRESULT put_AuxRectBlink(int32_t show) = 0;                             // 17
  virtual HRESULT get_AuxRectBlink(int32_t* show) = 0;                            // 18
  virtual HRESULT put_VignetEnable(int32_t enable) = 0;                           // 19
  virtual HRESULT get_VignetEnable(int32_t* enable) = 0;                          // 20
  virtual HRESULT put_VignetAmountReal(double amount) = 0;                        // 21
  virtual HRESULT get_VignetAmountReal(double* amount) = 0;                       // 22
  virtual HRESULT put_VignetMidPointReal(double midpoint) = 0;                    // 23
  virtual HRESULT get_VignetMidPointReal(double* midpoint) = 0;                   // 24
  virtual HRESULT put_WhiteBalanceGain(const int32_t gain[3]) = 0;                // 25
  virtual HRESULT get_WhiteBalanceGain(int32_t gain[3]) = 0;                      // 26
  virtual HRESULT put_Hue(int32_t hue) = 0;                                       // 27
  virtual HRESULT get_Hue(int32_t* hue) = 0;                                      // 28
  virtual HRESULT put_Saturation(int32_t saturation) = 0;                         // 29
  virtual HRESULT get_Saturation(int32_t* saturation) = 0;                        // 30
  virtual HRESULT put_Brightness(int32_t brightness) = 0;                         // 31
  virtual HRESULT get_Brightness(int32_t* brightness) = 0;                        // 32
  virtual HRESULT get_ExpoTime(uint32_t* time) = 0;                               // 33
  virtual HRESULT put_ExpoTime(uint32_t time) = 0;                                // 34
  virtual HRESULT get_ExpoAGain(uint16_t* gain) = 0;                              // 35
  virtual HRESULT put_ExpoAGain(uint16_t gain) = 0;                               // 36
  virtual HRESULT put_LevelRange(const uint16_t low[4], const uint16_t high[4]) = 0;  // 37
  virtual HRESULT get_LevelRange(uint16_t low[4], uint16_t high[4]) = 0;          // 38
  virtual HRESULT get_Contrast(int32_t* contrast) = 0;                            // 39
  virtual HRESULT put_Contrast(int32_t contrast) = 0;                             // 40
  virtual HRESULT get_Gamma(int32_t* gamma) = 0;                                  // 41
  virtual HRESULT put_Gamma(int32_t gamma) = 0;                                   // 42
  virtual HRESULT get_Chrome(int32_t* mono) = 0;                                  // 43
  virtual HRESULT put_Chrome(int32_t mono) = 0;                                   // 44
  virtual HRESULT get_VFlip(int32_t* flip) = 0;                                   // 45
  virtual HRESULT put_VFlip(int32_t flip) = 0;                                    // 46
  virtual HRESULT get_HFlip(int32_t* flip) = 0;                                   // 47
  virtual HRESULT put_HFlip(int32_t flip) = 0;                                    // 48
  virtual HRESULT put_Speed(uint16_t level) = 0;                                  // 49
  virtual HRESULT get_Speed(uint16_t* level) = 0;                                 // 50
  virtual HRESULT get_MaxSpeed() = 0;                                             // 51 (the value itself)
  virtual HRESULT put_HZ(int32_t frequency) = 0;                                  // 52
  virtual HRESULT get_HZ(int32_t* frequency) = 0;                                 // 53
  virtual HRESULT put_Mode(int32_t skip) = 0;                                     // 54
  virtual HRESULT get_Mode(int32_t* skip) = 0;                                    // 55
  virtual HRESULT put_ChromeCallback(ChromeCallback fn, void* ctx) = 0;           // 56
  virtual HRESULT get_ExpTimeRange(uint32_t* min, uint32_t* max, uint32_t* def) = 0;  // 57
  virtual HRESULT get_ExpoAGainRange(uint16_t* min, uint16_t* max, uint16_t* def) = 0;  // 58
  virtual HRESULT get_ResolutionNumber() = 0;                                     // 59 (the count itself)
  virtual HRESULT get_Resolution(uint32_t index, int32_t* width, int32_t* height) = 0;  // 60
  virtual HRESULT put_TempTint(int32_t temp, int32_t tint) = 0;                   // 61
  virtual HRESULT get_TempTint(int32_t* temp, int32_t* tint) = 0;                 // 62
  virtual HRESULT put_VignetAmountInt(int32_t amount) = 0;                        // 63
  virtual HRESULT get_VignetAmountInt(int32_t* amount) = 0;                       // 64
  virtual HRESULT put_VignetMidPointInt(int32_t midpoint) = 0;                    // 65
  virtual HRESULT get_VignetMidPointInt(int32_t* midpoint) = 0;                   // 66
  virtual HRESULT AwbOnce(TempTintCallback fn, void* ctx) = 0;                    // 67
  virtual HRESULT put_AWBAuxRect(const RECT* rect) = 0;                           // 68
  virtual HRESULT get_AWBAuxRect(RECT* rect) = 0;                                 // 69
  virtual HRESULT put_AEAuxRect(const RECT* rect) = 0;                            // 70
  virtual HRESULT get_AEAuxRect(RECT* rect) = 0;                                  // 71
  virtual HRESULT get_MonoMode() = 0;                                             // 72
  virtual HRESULT put_MaxAutoExpoTimeAGain(uint32_t time, uint16_t gain) = 0;     // 73
  virtual HRESULT get_RealExpoTime(uint32_t* time) = 0;                           // 74
  virtual HRESULT get_MaxBitDepth() = 0;                                          // 75 (the depth itself)
  virtual HRESULT get_HighBitDepth(int32_t* high) = 0;                            // 76
  virtual HRESULT put_HighBitDepth(int32_t high) = 0;                             // 77 (option 6)
  virtual HRESULT get_Temperature(int16_t* temperature) = 0;                      // 78
  virtual HRESULT put_Temperature(int16_t temperature) = 0;                       // 79
  virtual HRESULT put_Roi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth,
                          uint32_t yHeight) = 0;                                  // 80
  virtual HRESULT get_Roi(uint32_t* xOffset, uint32_t* yOffset, uint32_t* xWidth,
                          uint32_t* yHeight) = 0;                                 // 81
  virtual HRESULT get_Fan(int16_t* speed) = 0;                                    // 82
  virtual HRESULT put_Fan(int32_t speed) = 0;                                     // 83
  virtual HRESULT get_TEC(int32_t* on) = 0;                                       // 84
  virtual HRESULT put_TEC(int32_t on) = 0;                                        // 85
  virtual HRESULT get_ResolutionRatio(uint32_t index, int32_t* numerator,
                                      int32_t* denominator) = 0;                  // 86
  virtual HRESULT get_TECTarget(int32_t* target) = 0;                             // 87
  virtual HRESULT put_TECTarget(int32_t target) = 0;                              // 88
  virtual HRESULT get_Field() = 0;                                                // 89 (the count itself)
  virtual HRESULT get_PixelSize(uint32_t index, float* x, float* y) = 0;          // 90
  virtual HRESULT get_FanMaxSpeed() = 0;                                          // 91 (the speed itself)
  virtual HRESULT get_FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total) = 0;  // 92
  virtual HRESULT put_Option(uint32_t option, int32_t value) = 0;                 // 93
  virtual HRESULT get_Option(uint32_t option, int32_t* value) = 0;                // 94
  virtual HRESULT put_Linear(const uint8_t* v8, const uint16_t* v16) = 0;         // 95
  virtual HRESULT put_Curve(const uint8_t* v8, const uint16_t* v16) = 0;          // 96
  virtual HRESULT put_ColorMatrix(const double matrix[9]) = 0;                    // 97
  virtual HRESULT put_InitWBGain(const uint16_t gain[3]) = 0;                     // 98
  virtual HRESULT put_BlackBalance(const uint16_t level[3]) = 0;                  // 99
  virtual HRESULT get_BlackBalance(uint16_t level[3]) = 0;                        // 100
  virtual HRESULT AbbOnce(BlackBalanceCallback fn, void* ctx) = 0;                // 101
  virtual HRESULT put_ABBAuxRect(const RECT* rect) = 0;                           // 102
  virtual HRESULT get_ABBAuxRect(RECT* rect) = 0;                                 // 103
  virtual HRESULT get_PixelFormat(int32_t* format) = 0;                           // 104 (option 26)
  virtual HRESULT put_PixelFormat(int32_t format) = 0;                            // 105 (option 26)
  virtual HRESULT FfcOnce() = 0;                                                  // 106
  virtual HRESULT get_FfcFrames(int32_t* count) = 0;                              // 107 (option 27)
  virtual HRESULT put_FfcFrames(int32_t count) = 0;                               // 108 (option 27)
  virtual HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) = 0;  // 109
  virtual HRESULT DfcOnce() = 0;                                                  // 110
  virtual HRESULT get_DfcFrames(int32_t* count) = 0;                              // 111 (option 29)
  virtual HRESULT put_DfcFrames(int32_t count) = 0;                               // 112 (option 29)
  virtual HRESULT put_RealTime(int32_t mode) = 0;                                 // 113
  virtual HRESULT get_RealTime(int32_t* mode) = 0;                                // 114
  virtual HRESULT Flush() = 0;                                                    // 115
  virtual HRESULT put_Negative(int32_t negative) = 0;                             // 116
  virtual HRESULT get_Negative(int32_t* negative) = 0;                            // 117
  virtual HRESULT put_LEDState(uint16_t led, uint16_t state, uint16_t period) = 0;  // 118
  virtual HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) = 0;  // 119
  virtual HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) = 0;  // 120
  virtual HRESULT read_UART(uint8_t* buffer, uint32_t length) = 0;                // 121
  virtual HRESULT write_UART(const uint8_t* buffer, uint32_t length) = 0;         // 122
  virtual HRESULT DfcExport(const char16_t* path) = 0;                            // 123
  virtual HRESULT DfcImport(const char16_t* path) = 0;                            // 124
  virtual HRESULT FfcExport(const char16_t* path) = 0;                            // 125
  virtual HRESULT FfcImport(const char16_t* path) = 0;                            // 126
  virtual HRESULT read_Pipe(uint32_t pipe, void* buffer, uint32_t length) = 0;    // 127
  virtual HRESULT write_Pipe(uint32_t pipe, const void* buffer, uint32_t length) = 0;  // 128
  virtual HRESULT feed_Pipe(uint32_t pipe) = 0;                                   // 129
  virtual HRESULT get_MaxAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) = 0;   // 130
  virtual HRESULT put_MinAutoExpoTimeAGain(uint32_t time, uint16_t gain) = 0;     // 131
  virtual HRESULT get_MinAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) = 0;   // 132
  virtual HRESULT get_FocusMotor(FocusMotorRecord* record) = 0;                   // 133
  virtual HRESULT get_FinalSize(int32_t* width, int32_t* height) = 0;             // 134
  virtual HRESULT put_LevelRangeV2(uint16_t mode, const RECT* roi, const uint16_t low[4],
                                   const uint16_t high[4]) = 0;                   // 135
  virtual HRESULT get_LevelRangeV2(uint16_t* mode, RECT* roi, uint16_t low[4],
                                   uint16_t high[4]) = 0;                         // 136
  virtual HRESULT get_RawFormat(uint32_t* fourCC, uint32_t* bitsPerPixel) = 0;    // 137
  virtual HRESULT Trigger(uint16_t count) = 0;                                    // 138
  virtual HRESULT get_ModelFlag(uint64_t* flag) = 0;                              // 139
  virtual HRESULT put_RoiN(const uint32_t* xOffset, const uint32_t* yOffset,
                           const uint32_t* xWidth, const uint32_t* yHeight,
                           uint32_t num) = 0;                                     // 140
  virtual HRESULT put_AutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain,
                                    uint16_t minGain) = 0;                        // 141
  virtual HRESULT get_AutoExpoRange(uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain,
                                    uint16_t* minGain) = 0;                       // 142
  virtual HRESULT get_EepromSize(uint16_t* size) = 0;                             // 143
  virtual HRESULT put_SelfTrigger(const SelfTriggerRecord* record) = 0;           // 144
  virtual HRESULT get_SelfTrigger(SelfTriggerRecord* record) = 0;                 // 145
  virtual HRESULT get_PixelFormatSupport(int8_t index, int32_t* format) = 0;      // 146
  virtual HRESULT put_XY(int32_t x, int32_t y, int32_t z) = 0;                    // 147
  virtual HRESULT FpncOnce() = 0;                                                 // 148
  virtual HRESULT get_FpncFrames(int32_t* count) = 0;                             // 149 (option 103)
  virtual HRESULT put_FpncFrames(int32_t count) = 0;                              // 150 (option 103)
  virtual HRESULT FpncExport(const char16_t* path) = 0;                           // 151
  virtual HRESULT FpncImport(const char16_t* path) = 0;                           // 152
  virtual HRESULT get_BinningNumber() = 0;                                        // 153 (the count itself)
  virtual HRESULT get_BinningValue(uint32_t index, const char** value) = 0;       // 154
  virtual HRESULT get_BinningMethod(uint32_t index, const char** method) = 0;     // 155
  virtual HRESULT get_Binning(const char** value, const char** method) = 0;       // 156
  virtual HRESULT put_Binning(const char* value, const char* method) = 0;         // 157

  // Streaming. Start takes every form of delivery; the exports fill the
  // positions of theirs and pass null in the others.
  virtual HRESULT Start(DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4,
                        DataCallbackExt dataExt, BufferCallback buffer, void* dataCtx,
                        EventCallback event, EventCallbackExt eventExt, void* eventCtx,
                        void* hwnd, uint32_t message) = 0;                        // 158
  virtual void Stop() = 0;                                                        // 159
  virtual void Close() = 0;                                                       // 160 (deletes the object)
  virtual HRESULT Snap(uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx) = 0;  // 161
  virtual HRESULT Pause(uint8_t pause) = 0;                                       // 162
  virtual HRESULT put_RoiMode(int32_t mode, uint32_t a, uint32_t b) = 0;          // 163
  virtual HRESULT get_RoiMode(int32_t* mode, uint32_t* a, uint32_t* b) = 0;       // 164
  virtual HRESULT put_RawCallback(RawCallback fn, void* ctx) = 0;                 // 165
  virtual HRESULT GetHistogramV2(HistogramCallbackV2 fn, void* ctx) = 0;          // 166
  virtual HRESULT put_Demosaic(DemosaicCallback fn, void* ctx) = 0;               // 167
  virtual HRESULT DllVenReq(uint32_t mask, uint8_t request, uint8_t direction, uint16_t index,
                            uint16_t value, void* data, uint32_t length,
                            uint32_t* transferred) = 0;                           // 168
  virtual HRESULT get_FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total,
                                    uint32_t* delivered, uint32_t* totalDelivered) = 0;  // 169
  virtual HRESULT export_Cfg(const char* text) = 0;                               // 170
  virtual const CamModel* query_Model() = 0;                                      // 171
  virtual HRESULT rwc_Flash(uint32_t action, uint32_t address, uint32_t length, void* data) = 0;  // 172
  virtual HRESULT DllResetDefect() = 0;                                           // 173
  virtual HRESULT AAF(int32_t action, int32_t value, void* data) = 0;             // 174
  virtual HRESULT get_DeviceList(int8_t index, uint32_t* value) = 0;              // 175
  virtual HRESULT DllRdEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) = 0;  // 176
  virtual HRESULT DllWrEEPROM(uint32_t address, const uint8_t* buffer, uint32_t length) = 0;  // 177
  virtual HRESULT get_LensInfo(LensInfo* info) = 0;                               // 178
  virtual HRESULT get_AFState(int32_t* mode, int32_t* state1, int32_t* state2) = 0;  // 179
  virtual HRESULT put_AFMode(uint32_t mode, int32_t fixedWindow, uint32_t nearLimit,
                             uint32_t farLimit) = 0;                              // 180
  virtual HRESULT put_AFRoi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth,
                            uint32_t yHeight) = 0;                                // 181
  virtual HRESULT put_AFAperture(int32_t aperture) = 0;                           // 182
  virtual HRESULT put_AFFMPos(int32_t position) = 0;                              // 183
  virtual HRESULT PullImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                            FrameInfo* info) = 0;                                 // 184
  virtual HRESULT PullStillImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                                 FrameInfo* info) = 0;                            // 185
  virtual HRESULT TriggerSync(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                              FrameInfo* info) = 0;                               // 186
  virtual HRESULT DllSetHwEvent(uint32_t port, int32_t enable, uint32_t value) = 0;  // 187
  virtual HRESULT get_AFRoi(int32_t* xOffset, int32_t* yOffset, int32_t* xWidth,
                            int32_t* yHeight) = 0;                                // 188
  virtual HRESULT query_Capability(const char* name, int32_t arg1, int32_t arg2) = 0;  // 189
  virtual HRESULT query_Name(const char* name, void* out, int32_t arg) = 0;       // 190
  virtual HRESULT set_Name(const char* name, const void* data, int32_t arg) = 0;  // 191
  virtual HRESULT put_Process(ProcessCallback fn, void* ctx) = 0;                 // 192

  // The deleting destructor's slot: destroys the object (reached from Close).
  virtual void Delete() = 0;                                                      // 193

  // Model hooks, overridden by each transport's implementation class.
  virtual HRESULT StartCamera(uint32_t res) = 0;                                  // 194
  virtual HRESULT StopCamera() = 0;                                               // 195
  virtual HRESULT SwitchStillResolution(uint32_t res, int32_t entering, int32_t raw) = 0;  // 196
  virtual StillGrabResult GrabStill(void* destination, void* rawTarget, int32_t bits,
                                    void* waitEvent, uint32_t res) = 0;           // 197

 protected:
  ~ICam() = default;
};

}  // namespace vantrel
