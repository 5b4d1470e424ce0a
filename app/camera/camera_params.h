#pragma once
// The parameter record that every camera kind fills from its device, and the
// event codes with which a camera tells the panels what changed.

#include <QMetaType>
#include <QString>
#include <cstdint>

// One setting of a camera. An entry that is not enabled is a setting the
// camera lacks; its value and range mean nothing then.
struct ParamEntry {
  int64_t value = 0;
  int64_t minimum = 0;
  int64_t maximum = 0;
  uint8_t enabled = 0;
};

// Entry positions in ParamsCfg. Entries without a settings key carry
// capability flags of the camera kind.
enum ParamIndex : int {
  kParamPreviewRes = 0,
  kParamSnapRes = 1,
  kParamAutoExpo = 2,
  kParamAutoExpoTarget = 3,
  kParamExpoComp = 4,
  kParamExpoTime = 5,
  kParamExpoTimeTyped = 6,
  kParamExpoGain = 7,
  kParamWbTemp = 8,
  kParamWbTint = 9,
  kParamCap10 = 10,
  kParamCap11 = 11,
  kParamAutoWb = 12,
  kParamWbRed = 13,
  kParamWbGreen = 14,
  kParamWbBlue = 15,
  kParamSharpness = 16,
  kParamDenoise = 17,
  kParamSaturation = 18,
  kParamGamma = 19,
  kParamContrast = 20,
  kParamHue = 21,
  kParamBrightness = 22,
  kParamPowerFreq = 23,
  kParamBitDepth = 24,
  kParamFrameSpeed = 25,
  kParamHFlip = 26,
  kParamVFlip = 27,
  kParamMonochrome = 28,
  kParamBinSkip = 29,
  kParamTecSwitch = 30,
  kParamTecTarget = 31,
  kParamFanSpeed = 32,
  kParamHeat = 33,
  kParamCap34 = 34,
  kParamAntiShutter = 35,
  kParamDebayer = 36,
  kParamToneMapping = 37,
  kParamCap38 = 38,
  kParamCap39 = 39,
  kParamShutterMode = 40,
  kParamTriggerExpo = 41,
  kParamTriggerSource = 42,
  kParamTriggerNumber = 43,
  kParamModelFlags = 44,
  kParamConvGain = 45,
  kParamConvGainAlt1 = 46,
  kParamConvGainAlt2 = 47,
  kParamFocus = 48,
  kParamLensMode = 49,
  kParamLight = 50,
  kParamPreciseFps = 51,
  kParamBandwidth = 52,
  kParamPixelFormat = 53,
  kParamCount = 54
};

struct ParamsCfg {
  ParamEntry entries[kParamCount];

  ParamEntry& operator[](int i) { return entries[i]; }
  const ParamEntry& operator[](int i) const { return entries[i]; }
};
using pCameraParam = ParamsCfg*;

// The per-camera settings key of an entry; null for entries never stored.
const char* paramSettingsKey(int index);

// What a camera reports through OxCamera::sendEvent. The value's meaning
// depends on the code.
enum eEvent : int {
  kEvtError = 0,    // error code: the host closes the camera
  kEvtWarning = 1,  // warning code (0: exposure outside the range)
  kEvtDfcEnded = 2,
  kEvtFfcEnded = 3,
  kEvtFpncEnded = 4,
  kEvtAutoExpo = 5,  // 0/1
  kEvtExpoTarget = 6,
  kEvtLowLight = 7,
  kEvtExpoTime = 8,       // µs set by the user
  kEvtExpoGain = 9,       // gain set by the user
  kEvtAutoGain = 11,      // gain chosen by automatic exposure
  kEvtAutoExpoTime = 12,  // µs chosen by automatic exposure
  kEvtAutoWb = 14,
  kEvtWbMode = 15,
  kEvtWbTint = 16,
  kEvtWbTemp = 17,
  kEvtWbRed = 18,
  kEvtWbGreen = 19,
  kEvtWbBlue = 20,
  kEvtHue = 21,
  kEvtSaturation = 22,
  kEvtGamma = 23,
  kEvtContrast = 24,
  kEvtBrightness = 25,
  kEvtMonochrome = 26,
  kEvtHistChannel = 27,
  kEvtParamsReloaded = 28,
  kEvtPowerFreq = 29,
  kEvtBinSkip = 30,
  kEvtSharpness = 31,
  kEvtDenoise = 32,
  kEvtDebayer = 33,
  kEvtToneMapping = 34,
  kEvtShutterMode = 35,
  kEvtTriggerEnded = 36,
  kEvtRepaintPanel = 37,  // 0 capture, 1 exposure, 2 white balance, 3 colour, 4 misc
  kEvtWaitDialog = 38,
  kEvtLast = 38
};
Q_DECLARE_METATYPE(eEvent)

// Error codes carried by kEvtError.
enum CameraErrorCode : int {
  kCamErrStart = 0,
  kCamErrRestart = 1,
  kCamErrRemoved = 2,
  kCamErrPreview = 3,
  kCamErrCapture = 4
};

// Settings of one camera in the per-user store, in the group of its display
// name. Values read back are clamped to [minimum, maximum].
// The group is a display name and may hold any character.
// Values are 64-bit, as the camera parameters they keep.
int64_t readCameraSettingClamped(const QString& group, const char* key, int64_t def, int64_t minimum, int64_t maximum);
int64_t readCameraSettingInRange(const QString& group, const char* key, const ParamEntry& entry);
void writeCameraSetting(const QString& group, const char* key, int64_t value);
