#include "camera/camera_params.h"

#include <QtGlobal>

#include "common/settings_store.h"

namespace {

struct KeyRow {
  int index;
  const char* key;
};

constexpr KeyRow kKeys[] = {
    {kParamPreviewRes, "PreviewResolution"},
    {kParamSnapRes, "SnapResolution"},
    {kParamAutoExpo, "AutoExposureEnable"},
    {kParamAutoExpoTarget, "AutoExposureTarget"},
    {kParamExpoComp, "ExposureComp"},
    {kParamExpoTime, "ExposureTime"},
    {kParamExpoGain, "ExposureAGain"},
    {kParamWbTemp, "WhiteBalanceTemp"},
    {kParamWbTint, "WhiteBalanceTint"},
    {kParamAutoWb, "AutoWhiteBalance"},
    {kParamWbRed, "WhiteBalanceR"},
    {kParamWbGreen, "WhiteBalanceG"},
    {kParamWbBlue, "WhiteBalanceB"},
    {kParamSharpness, "Sharpnesss"},
    {kParamDenoise, "Denoise"},
    {kParamSaturation, "Saturation"},
    {kParamGamma, "Gamma"},
    {kParamContrast, "Contrast"},
    {kParamHue, "Hue"},
    {kParamBrightness, "Brightness"},
    {kParamPowerFreq, "PowerFrequency"},
    {kParamBitDepth, "BitDepth"},
    {kParamFrameSpeed, "FrameSpeed"},
    {kParamHFlip, "HFlip"},
    {kParamVFlip, "VFlip"},
    {kParamMonochrome, "MonochromeEnable"},
    {kParamBinSkip, "BinSkip"},
    {kParamTecSwitch, "TecSwitch"},
    {kParamTecTarget, "TargetTempture"},
    {kParamFanSpeed, "FanSpeedValue"},
    {kParamHeat, "HeatValue"},
    {kParamAntiShutter, "Antishutter"},
    {kParamDebayer, "Debayer"},
    {kParamToneMapping, "ToneMapping"},
    {kParamTriggerExpo, "TriggerSwitch"},
    {kParamTriggerSource, "TriggerSource"},
    {kParamTriggerNumber, "TriggerNumber"},
    {kParamConvGain, "ConversionGain"},
};

QString settingsKey(const QString& group, const char* key) { return group + "/" + QString::fromLatin1(key); }

}  // namespace

const char* paramSettingsKey(int index) {
  for (const KeyRow& row : kKeys)
    if (row.index == index) return row.key;
  return nullptr;
}

int64_t readCameraSettingClamped(const QString& group, const char* key, int64_t def, int64_t minimum, int64_t maximum) {
  bool ok = false;
  int64_t value = openSettingsStore()->value(settingsKey(group, key), qlonglong(def)).toLongLong(&ok);
  if (!ok) value = def;
  // A range whose ends cross (a stored maximum below the minimum) keeps the
  // minimum rather than asserting inside qBound.
  return maximum < minimum ? minimum : qBound(minimum, value, maximum);
}

int64_t readCameraSettingInRange(const QString& group, const char* key, const ParamEntry& entry) {
  return readCameraSettingClamped(group, key, entry.value, entry.minimum, entry.maximum);
}

void writeCameraSetting(const QString& group, const char* key, int64_t value) {
  openSettingsStore()->setValue(settingsKey(group, key), qlonglong(value));
}
