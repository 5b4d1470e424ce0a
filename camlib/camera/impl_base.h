// ImplBase: the ICam table with the answer of a camera object that lacks an
// operation (E_NOTIMPL, or nothing for the two that return nothing). The
// camera object overrides the operations it has; keeping the full list here
// means a slot can never be left without a body.
#pragma once

#include "camera/icam.h"

namespace vantrel {

class ImplBase : public ICam {
 public:
  HRESULT put_Size(uint32_t width, uint32_t height) override;  // 3
  HRESULT get_Size(int32_t* width, int32_t* height) override;  // 4
  HRESULT put_eSize(uint32_t res) override;  // 5
  HRESULT get_eSize(uint32_t* res) override;  // 6
  HRESULT LevelRangeAuto() override;  // 7
  HRESULT GetHistogram(HistogramCallback fn, void* ctx) override;  // 8
  HRESULT put_ExpoCallback(ExpoCallback fn, void* ctx) override;  // 9
  HRESULT get_AutoExpoEnable(int32_t* mode) override;  // 10
  HRESULT put_AutoExpoEnable(int32_t mode) override;  // 11
  HRESULT get_AutoExpoTarget(uint16_t* target) override;  // 12
  HRESULT put_AutoExpoTarget(int32_t target) override;  // 13
  HRESULT AwbInit(WhiteBalanceCallback fn, void* ctx) override;  // 14
  HRESULT put_CommonAuxRect(const RECT* rect) override;  // 15
  HRESULT get_CommonAuxRect(RECT* rect) override;  // 16
  HRESULT put_AuxRectBlink(int32_t show) override;  // 17
  HRESULT get_AuxRectBlink(int32_t* show) override;  // 18
  HRESULT put_VignetEnable(int32_t enable) override;  // 19
  HRESULT get_VignetEnable(int32_t* enable) override;  // 20
  HRESULT put_VignetAmountReal(double amount) override;  // 21
  HRESULT get_VignetAmountReal(double* amount) override;  // 22
  HRESULT put_VignetMidPointReal(double midpoint) override;  // 23
  HRESULT get_VignetMidPointReal(double* midpoint) override;  // 24
  HRESULT put_WhiteBalanceGain(const int32_t gain[3]) override;  // 25
  HRESULT get_WhiteBalanceGain(int32_t gain[3]) override;  // 26
  HRESULT put_Hue(int32_t hue) override;  // 27
  HRESULT get_Hue(int32_t* hue) override;  // 28
  HRESULT put_Saturation(int32_t saturation) override;  // 29
  HRESULT get_Saturation(int32_t* saturation) override;  // 30
  HRESULT put_Brightness(int32_t brightness) override;  // 31
  HRESULT get_Brightness(int32_t* brightness) override;  // 32
  HRESULT get_ExpoTime(uint32_t* time) override;  // 33
  HRESULT put_ExpoTime(uint32_t time) override;  // 34
  HRESULT get_ExpoAGain(uint16_t* gain) override;  // 35
  HRESULT put_ExpoAGain(uint16_t gain) override;  // 36
  HRESULT put_LevelRange(const uint16_t low[4], const uint16_t high[4]) override;  // 37
  HRESULT get_LevelRange(uint16_t low[4], uint16_t high[4]) override;  // 38
  HRESULT get_Contrast(int32_t* contrast) override;  // 39
  HRESULT put_Contrast(int32_t contrast) override;  // 40
  HRESULT get_Gamma(int32_t* gamma) override;  // 41
  HRESULT put_Gamma(int32_t gamma) override;  // 42
  HRESULT get_Chrome(int32_t* mono) override;  // 43
  HRESULT put_Chrome(int32_t mono) override;  // 44
  HRESULT get_VFlip(int32_t* flip) override;  // 45
  HRESULT put_VFlip(int32_t flip) override;  // 46
  HRESULT get_HFlip(int32_t* flip) override;  // 47
  HRESULT put_HFlip(int32_t flip) override;  // 48
  HRESULT put_Speed(uint16_t level) override;  // 49
  HRESULT get_Speed(uint16_t* level) override;  // 50
  HRESULT get_MaxSpeed() override;  // 51
  HRESULT put_HZ(int32_t frequency) override;  // 52
  HRESULT get_HZ(int32_t* frequency) override;  // 53
  HRESULT put_Mode(int32_t skip) override;  // 54
  HRESULT get_Mode(int32_t* skip) override;  // 55
  HRESULT put_ChromeCallback(ChromeCallback fn, void* ctx) override;  // 56
  HRESULT get_ExpTimeRange(uint32_t* min, uint32_t* max, uint32_t* def) override;  // 57
  HRESULT get_ExpoAGainRange(uint16_t* min, uint16_t* max, uint16_t* def) override;  // 58
  HRESULT get_ResolutionNumber() override;  // 59
  HRESULT get_Resolution(uint32_t index, int32_t* width, int32_t* height) override;  // 60
  HRESULT put_TempTint(int32_t temp, int32_t tint) override;  // 61
  HRESULT get_TempTint(int32_t* temp, int32_t* tint) override;  // 62
  HRESULT put_VignetAmountInt(int32_t amount) override;  // 63
  HRESULT get_VignetAmountInt(int32_t* amount) override;  // 64
  HRESULT put_VignetMidPointInt(int32_t midpoint) override;  // 65
  HRESULT get_VignetMidPointInt(int32_t* midpoint) override;  // 66
  HRESULT AwbOnce(TempTintCallback fn, void* ctx) override;  // 67
  HRESULT put_AWBAuxRect(const RECT* rect) override;  // 68
  HRESULT get_AWBAuxRect(RECT* rect) override;  // 69
  HRESULT put_AEAuxRect(const RECT* rect) override;  // 70
  HRESULT get_AEAuxRect(RECT* rect) override;  // 71
  HRESULT get_MonoMode() override;  // 72
  HRESULT put_MaxAutoExpoTimeAGain(uint32_t time, uint16_t gain) override;  // 73
  HRESULT get_RealExpoTime(uint32_t* time) override;  // 74
  HRESULT get_MaxBitDepth() override;  // 75
  HRESULT get_HighBitDepth(int32_t* high) override;  // 76
  HRESULT put_HighBitDepth(int32_t high) override;  // 77
  HRESULT get_Temperature(int16_t* temperature) override;  // 78
  HRESULT put_Temperature(int16_t temperature) override;  // 79
  HRESULT put_Roi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) override;  // 80
  HRESULT get_Roi(uint32_t* xOffset, uint32_t* yOffset, uint32_t* xWidth, uint32_t* yHeight) override;  // 81
  HRESULT get_Fan(int16_t* speed) override;  // 82
  HRESULT put_Fan(int32_t speed) override;  // 83
  HRESULT get_TEC(int32_t* on) override;  // 84
  HRESULT put_TEC(int32_t on) override;  // 85
  HRESULT get_ResolutionRatio(uint32_t index, int32_t* numerator, int32_t* denominator) override;  // 86
  HRESULT get_TECTarget(int32_t* target) override;  // 87
  HRESULT put_TECTarget(int32_t target) override;  // 88
  HRESULT get_Field() override;  // 89
  HRESULT get_PixelSize(uint32_t index, float* x, float* y) override;  // 90
  HRESULT get_FanMaxSpeed() override;  // 91
  HRESULT get_FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total) override;  // 92
  HRESULT put_Option(uint32_t option, int32_t value) override;  // 93
  HRESULT get_Option(uint32_t option, int32_t* value) override;  // 94
  HRESULT put_Linear(const uint8_t* v8, const uint16_t* v16) override;  // 95
  HRESULT put_Curve(const uint8_t* v8, const uint16_t* v16) override;  // 96
  HRESULT put_ColorMatrix(const double matrix[9]) override;  // 97
  HRESULT put_InitWBGain(const uint16_t gain[3]) override;  // 98
  HRESULT put_BlackBalance(const uint16_t level[3]) override;  // 99
  HRESULT get_BlackBalance(uint16_t level[3]) override;  // 100
  HRESULT AbbOnce(BlackBalanceCallback fn, void* ctx) override;  // 101
  HRESULT put_ABBAuxRect(const RECT* rect) override;  // 102
  HRESULT get_ABBAuxRect(RECT* rect) override;  // 103
  HRESULT get_PixelFormat(int32_t* format) override;  // 104
  HRESULT put_PixelFormat(int32_t format) override;  // 105
  HRESULT FfcOnce() override;  // 106
  HRESULT get_FfcFrames(int32_t* count) override;  // 107
  HRESULT put_FfcFrames(int32_t count) override;  // 108
  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override;  // 109
  HRESULT DfcOnce() override;  // 110
  HRESULT get_DfcFrames(int32_t* count) override;  // 111
  HRESULT put_DfcFrames(int32_t count) override;  // 112
  HRESULT put_RealTime(int32_t mode) override;  // 113
  HRESULT get_RealTime(int32_t* mode) override;  // 114
  HRESULT Flush() override;  // 115
  HRESULT put_Negative(int32_t negative) override;  // 116
  HRESULT get_Negative(int32_t* negative) override;  // 117
  HRESULT put_LEDState(uint16_t led, uint16_t state, uint16_t period) override;  // 118
  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override;  // 119
  HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) override;  // 120
  HRESULT read_UART(uint8_t* buffer, uint32_t length) override;  // 121
  HRESULT write_UART(const uint8_t* buffer, uint32_t length) override;  // 122
  HRESULT DfcExport(const char16_t* path) override;  // 123
  HRESULT DfcImport(const char16_t* path) override;  // 124
  HRESULT FfcExport(const char16_t* path) override;  // 125
  HRESULT FfcImport(const char16_t* path) override;  // 126
  HRESULT read_Pipe(uint32_t pipe, void* buffer, uint32_t length) override;  // 127
  HRESULT write_Pipe(uint32_t pipe, const void* buffer, uint32_t length) override;  // 128
  HRESULT feed_Pipe(uint32_t pipe) override;  // 129
  HRESULT get_MaxAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) override;  // 130
  HRESULT put_MinAutoExpoTimeAGain(uint32_t time, uint16_t gain) override;  // 131
  HRESULT get_MinAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) override;  // 132
  HRESULT get_FocusMotor(FocusMotorRecord* record) override;  // 133
  HRESULT get_FinalSize(int32_t* width, int32_t* height) override;  // 134
  HRESULT put_LevelRangeV2(uint16_t mode, const RECT* roi, const uint16_t low[4], const uint16_t high[4]) override;  // 135
  HRESULT get_LevelRangeV2(uint16_t* mode, RECT* roi, uint16_t low[4], uint16_t high[4]) override;  // 136
  HRESULT get_RawFormat(uint32_t* fourCC, uint32_t* bitsPerPixel) override;  // 137
  HRESULT Trigger(uint16_t count) override;  // 138
  HRESULT get_ModelFlag(uint64_t* flag) override;  // 139
  HRESULT put_RoiN(const uint32_t* xOffset, const uint32_t* yOffset, const uint32_t* xWidth, const uint32_t* yHeight, uint32_t num) override;  // 140
  HRESULT put_AutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain) override;  // 141
  HRESULT get_AutoExpoRange(uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain, uint16_t* minGain) override;  // 142
  HRESULT get_EepromSize(uint16_t* size) override;  // 143
  HRESULT put_SelfTrigger(const SelfTriggerRecord* record) override;  // 144
  HRESULT get_SelfTrigger(SelfTriggerRecord* record) override;  // 145
  HRESULT get_PixelFormatSupport(int8_t index, int32_t* format) override;  // 146
  HRESULT put_XY(int32_t x, int32_t y, int32_t z) override;  // 147
  HRESULT FpncOnce() override;  // 148
  HRESULT get_FpncFrames(int32_t* count) override;  // 149
  HRESULT put_FpncFrames(int32_t count) override;  // 150
  HRESULT FpncExport(const char16_t* path) override;  // 151
  HRESULT FpncImport(const char16_t* path) override;  // 152
  HRESULT get_BinningNumber() override;  // 153
  HRESULT get_BinningValue(uint32_t index, const char** value) override;  // 154
  HRESULT get_BinningMethod(uint32_t index, const char** method) override;  // 155
  HRESULT get_Binning(const char** value, const char** method) override;  // 156
  HRESULT put_Binning(const char* value, const char* method) override;  // 157
  HRESULT Start(DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4, DataCallbackExt dataExt, BufferCallback buffer, void* dataCtx, EventCallback event, EventCallbackExt eventExt, void* eventCtx, void* hwnd, uint32_t message) override;  // 158
  void Stop() override;  // 159
  void Close() override;  // 160
  HRESULT Snap(uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx) override;  // 161
  HRESULT Pause(uint8_t pause) override;  // 162
  HRESULT put_RoiMode(int32_t mode, uint32_t a, uint32_t b) override;  // 163
  HRESULT get_RoiMode(int32_t* mode, uint32_t* a, uint32_t* b) override;  // 164
  HRESULT put_RawCallback(RawCallback fn, void* ctx) override;  // 165
  HRESULT GetHistogramV2(HistogramCallbackV2 fn, void* ctx) override;  // 166
  HRESULT put_Demosaic(DemosaicCallback fn, void* ctx) override;  // 167
  HRESULT DllVenReq(uint32_t mask, uint8_t request, uint8_t direction, uint16_t index, uint16_t value, void* data, uint32_t length, uint32_t* transferred) override;  // 168
  HRESULT get_FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t* delivered, uint32_t* totalDelivered) override;  // 169
  HRESULT export_Cfg(const char* text) override;  // 170
  const CamModel* query_Model() override;  // 171
  HRESULT rwc_Flash(uint32_t action, uint32_t address, uint32_t length, void* data) override;  // 172
  HRESULT DllResetDefect() override;  // 173
  HRESULT AAF(int32_t action, int32_t value, void* data) override;  // 174
  HRESULT get_DeviceList(int8_t index, uint32_t* value) override;  // 175
  HRESULT DllRdEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;  // 176
  HRESULT DllWrEEPROM(uint32_t address, const uint8_t* buffer, uint32_t length) override;  // 177
  HRESULT get_LensInfo(LensInfo* info) override;  // 178
  HRESULT get_AFState(int32_t* mode, int32_t* state1, int32_t* state2) override;  // 179
  HRESULT put_AFMode(uint32_t mode, int32_t fixedWindow, uint32_t nearLimit, uint32_t farLimit) override;  // 180
  HRESULT put_AFRoi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) override;  // 181
  HRESULT put_AFAperture(int32_t aperture) override;  // 182
  HRESULT put_AFFMPos(int32_t position) override;  // 183
  HRESULT PullImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override;  // 184
  HRESULT PullStillImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override;  // 185
  HRESULT TriggerSync(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override;  // 186
  HRESULT DllSetHwEvent(uint32_t port, int32_t enable, uint32_t value) override;  // 187
  HRESULT get_AFRoi(int32_t* xOffset, int32_t* yOffset, int32_t* xWidth, int32_t* yHeight) override;  // 188
  HRESULT query_Capability(const char* name, int32_t arg1, int32_t arg2) override;  // 189
  HRESULT query_Name(const char* name, void* out, int32_t arg) override;  // 190
  HRESULT set_Name(const char* name, const void* data, int32_t arg) override;  // 191
  HRESULT put_Process(ProcessCallback fn, void* ctx) override;  // 192
  void Delete() override;  // 193
  HRESULT StartCamera(uint32_t res) override;  // 194
  HRESULT StopCamera() override;  // 195
  HRESULT SwitchStillResolution(uint32_t res, int32_t entering, int32_t raw) override;  // 196

 protected:
  ImplBase() = default;
  ~ImplBase() = default;
};

}  // namespace vantrel
