#include "ctrlpanel/camera_connections.h"

#include <QMetaObject>
#include <QObject>

#include "ctrlpanel/ctrl_panel.h"

// One row per connection, in the order they are made. The camera signals of
// the first rows exist only on camera-library cameras; rows whose sender
// lacks the signal are skipped.
const CameraConnection kCameraConnections[] = {
    {kRoleCamera, "preciseFramerate(int,int,int)", kRoleHost, "UpdateFrameRange(int,int,int)", false, true},
    {kRoleCamera, "getBitdepth(int,int,bool)", kRoleHost, "UpdateBlackBalanceRange(int,int,bool)", false, true},
    {kRoleCamera, "setPixelFormatName(const char*)", kRoleHost, "UpdatePixelFormatList(const char*)", false, true},
    {kRoleCamera, "setPrePixelFormat(int)", kRoleHost, "OnsetPrePixelFormat(int)", false, true},
    {kRoleCamera, "getBitdepth(int,int,bool)", kRoleHost, "UpdateBlackLevelRange(int,int,bool)", false, true},
    {kRoleCamera, "imageCaptured(QImage)", kRoleHost, "onImageCaptured(QImage)", false, true},
    {kRoleCamera, "imageAutoCaptured(QImage)", kRoleHost, "onImageAutoCaptured(QImage)", false, true},
    {kRoleCamera, "sendEvent(eEvent,int)", kRoleHost, "handleEvent(eEvent,int)", false, true},
    {kRoleCamera, "startedRecVideo(int)", kRoleHost, "onStartedRecVideo(int)", false, true},
    {kRoleCamera, "stopedRecVideo(int,QString)", kRoleHost, "onStopedRecVideo(int,QString)", false, true},
    {kRoleCamera, "auxRectChanged()", kRoleHost, "onAuxRectChanged()", false, true},
    {kRoleCamera, "multiTriggerd(QImage)", kRoleHost, "onMultiTrigger(QImage)", false, true},
    {kRoleCamera, "dfcCaptureCallback(int,int)", kRoleHost, "onDfcCaptureCallback(int,int)", false, true},
    {kRoleCamera, "ffcCapture(int,int)", kRoleHost, "onFfcCapture(int,int)", false, true},
    {kRoleCamera, "fpncCapture(int,int)", kRoleHost, "onFpncCapture(int,int)", false, true},
    {kRoleCamera, "setBbVal(unsigned short*)", kRoleHost, "onSetBlackBalanceValue(unsigned short*)", false, true},
    {kRoleCamera, "histLevelChanged(ushort*,ushort*)", kRoleHost, "onLevelChanged(ushort*,ushort*)", false, true},
    {kGroupCapture, "captureModeChanged(bool)", kRoleHost, "onCaptureModeChanged(bool)", false, true},
    {kGroupCapture, "curPrevResIndexChanged(int)", kRoleCamera, "onCurPreviewResIndexChanged(int)", false, true},
    {kGroupCapture, "curSnapResIndexChanged(int)", kRoleCamera, "onCurSnapResIndexChanged(int)", false, true},
    {kGroupCapture, "clickedBtnRecord(bool)", kRoleCamera, "onRecordVideoClicked(bool)", false, true},
    {kGroupCapture, "clickedBtnCapture(bool)", kRoleCamera, "onCaptureImageClicked(bool)", false, true},
    {kGroupCapture, "sliderPressed()", kRoleCamera, "onSliderPressed()", false, true},
    {kGroupCapture, "sliderReleased()", kRoleCamera, "onSliderReleased()", false, true},
    {kGroupCapture, "aexpStateChanged(int)", kRoleCamera, "onAutoExpStateChanged(int)", false, true},
    {kGroupCapture, "expPanelHideStatusChanged(int)", kRoleCamera, "onPanelHideStatusChanged(int)", false, true},
    {kGroupCapture, "aexpStateChanged(int)", kRoleHost, "onAutoExpStateChanged(int)", false, true},
    {kGroupCapture, "expTgtValueChanged(int)", kRoleCamera, "onExpTgtValueChanged(int)", false, true},
    {kGroupCapture, "expTimeValueChanged(int)", kRoleHost, "onSliderExpTimeChanged(int)", false, true},
    {kGroupCapture, "expTimeSliderReleased()", kRoleHost, "onSliderExpTimeReleased()", false, true},
    {kGroupCapture, "expGainValueChanged(int)", kRoleCamera, "onExpGainValueChanged(int)", false, true},
    {kGroupCapture, "captureModeChanged(bool)", kRoleCamera, "onCaptureModeChanged(bool)", false, true},
    {kGroupCapture, "triggerTimeChange(qulonglong)", kRoleCamera, "onTriggerTimeChanged(qulonglong)", false, true},
    {kGroupCapture, "triggerSourceChange(int)", kRoleCamera, "onTriggerSourceChanged(int)", false, true},
    {kGroupCapture, "triggerNumberChange(int)", kRoleCamera, "onTriggerNumberChanged(int)", false, true},
    {kGroupCapture, "trigger(eTriggerType)", kRoleHost, "onTrigger(eTriggerType)", false, true},
    {kGroupCapture, "btnOptionClicked()", kRoleHost, "openTriggerOptionDlg()", true, true},
    {kGroupCapture, "valueExpTimeEdit()", kRoleHost, "onValueExpTimeEdit()", false, true},
    {kGroupCapture, "focusValueChanged(int)", kRoleCamera, "onFocusValueChanged(int)", false, true},
    {kGroupCapture, "lightValueChanged(int)", kRoleCamera, "onLightValueChanged(int)", false, true},
    {kGroupCapture, "startCapture(bool)", kRoleHost, "onStartCapture(bool)", false, true},
    {kGroupCapture, "showWatermark(QString)", kRoleHost, "onShowWatermark(QString)", false, true},
    {kGroupExposure, "sliderPressed()", kRoleCamera, "onSliderPressed()", false, true},
    {kGroupExposure, "sliderReleased()", kRoleCamera, "onSliderReleased()", false, true},
    {kGroupExposure, "stateAEChanged(int)", kRoleCamera, "onAutoExpStateChanged(int)", false, true},
    {kGroupExposure, "stateAEChanged(int)", kRoleHost, "onAutoExpStateChanged(int)", false, true},
    {kGroupExposure, "stateLLCChanged(int)", kRoleCamera, "onLowLightCompStateChanged(int)", false, true},
    {kGroupExposure, "clickedExpDft(bool)", kRoleCamera, "onExpDftClicked(bool)", false, true},
    {kGroupExposure, "clickedExpDft(bool)", kRoleHost, "onExpDftClicked(bool)", false, true},
    {kGroupExposure, "valueAETgtChanged(int)", kRoleCamera, "onExpTgtValueChanged(int)", false, true},
    {kGroupExposure, "valueExpTimeChanged(int)", kRoleHost, "onSliderExpTimeChanged(int)", false, true},
    {kGroupExposure, "expTimeSliderReleased()", kRoleHost, "onSliderExpTimeReleased()", false, true},
    {kGroupExposure, "valueExpGainChanged(int)", kRoleCamera, "onExpGainValueChanged(int)", false, true},
    {kGroupExposure, "expPanelHideStatusChanged(int)", kRoleCamera, "onPanelHideStatusChanged(int)", false, true},
    {kGroupExposure, "valueExpTimeEdit()", kRoleHost, "onValueExpTimeEdit()", false, true},
    {kGroupBb, "clickedBB(bool)", kRoleCamera, "onBBClicked(bool)", false, true},
    {kGroupBb, "clickedBBDft(bool)", kRoleHost, "onDefBlackBalance(bool)", false, true},
    {kGroupBb, "valueBBRedChanged(int)", kRoleCamera, "onBBRedValueChanged(int)", false, true},
    {kGroupBb, "valueBBGreenChanged(int)", kRoleCamera, "onBBGreenValueChanged(int)", false, true},
    {kGroupBb, "valueBBBlueChanged(int)", kRoleCamera, "onBBBlueValueChanged(int)", false, true},
    {kGroupBb, "valueBBGrayChanged(int)", kRoleCamera, "onBBGrayValueChanged(int)", false, true},
    {kGroupBb, "bbPanelHideStatusChanged(int)", kRoleCamera, "onPanelHideStatusChanged(int)", false, true},
    {kGroupBlacklevel, "sliderValChanged(int)", kRoleCamera, "onBlackBlanceValueChanged(int)", false, true},
    {kGroupBlacklevel, "sliderValChanged(int)", kRoleHost, "onBlackBlanceValueChanged(int)", false, true},
    {kGroupWb, "stateAutoWBChanged(int)", kRoleCamera, "onAWBStateChanged(int)", false, true},
    {kGroupWb, "clickedWB(bool)", kRoleCamera, "onWBClicked(bool)", false, true},
    {kGroupWb, "clickedWBDft(bool)", kRoleCamera, "onWBDftClicked(bool)", false, true},
    {kGroupWb, "valueWBTempChanged(int)", kRoleCamera, "onWBTempValueChanged(int)", false, true},
    {kGroupWb, "valueWBTintChanged(int)", kRoleCamera, "onWBTintValueChanged(int)", false, true},
    {kGroupWb, "valueWBRChanged(int)", kRoleCamera, "onWBRValueChanged(int)", false, true},
    {kGroupWb, "valueWBGChanged(int)", kRoleCamera, "onWBGValueChanged(int)", false, true},
    {kGroupWb, "valueWBBChanged(int)", kRoleCamera, "onWBBValueChanged(int)", false, true},
    {kGroupWb, "wbPanelHideStatusChanged(int)", kRoleCamera, "onPanelHideStatusChanged(int)", false, true},
    {kGroupWb, "wbMode(int)", kRoleCamera, "onWBMode(int)", false, true},
    {kGroupColor, "clickedColorDft(bool)", kRoleCamera, "onColorDftClicked(bool)", false, true},
    {kGroupColor, "valueHueChanged(int)", kRoleCamera, "onHueValueChanged(int)", false, true},
    {kGroupColor, "valueSatChanged(int)", kRoleCamera, "onSatValueChanged(int)", false, true},
    {kGroupColor, "valueBriChanged(int)", kRoleCamera, "onBriValueChanged(int)", false, true},
    {kGroupColor, "valueConChanged(int)", kRoleCamera, "onContrastValueChanged(int)", false, true},
    {kGroupColor, "valueGamChanged(int)", kRoleCamera, "onGammaValueChanged(int)", false, true},
    {kGroupPower, "clickedLightFrequency(int,bool)", kRoleCamera, "onLightFrequencyClicked(int,bool)", false, true},
    {kGroupPower, "expTimeStepChanged(float)", kRoleHost, "onExpTimeStepChanged(float)", false, true},
    {kGroupFrameSpeed, "valueFrameSpeedChanged(int)", kRoleCamera, "onFrameSpeedLevelChanged(int)", false, true},
    {kGroupFrameSpeed, "valueBandWidthChanged(int)", kRoleCamera, "onBandWidthValueChanged(int)", false, true},
    {kGroupChroma, "clickedColorMode(int,bool)", kRoleCamera, "onColorModeClicked(int,bool)", false, true},
    {kGroupSample, "clickedSubSample(int,bool)", kRoleCamera, "onSubsampleClicked(int,bool)", false, true},
    {kGroupBitdepth, "clickedBitdepth(int,bool)", kRoleCamera, "onBitdepthClicked(int,bool)", false, true},
    {kGroupBitdepth, "showPixelFormatName()", kRoleCamera, "onShowPixelFormatName()", false, true},
    {kGroupFlip, "clickedHFlip(bool)", kRoleCamera, "onHFlipClicked(bool)", false, true},
    {kGroupFlip, "clickedVFlip(bool)", kRoleCamera, "onVFlipClicked(bool)", false, true},
    {kGroupFlip, "clickedHFlip(bool)", kRoleHost, "onHFlipClicked(bool)", false, true},
    {kGroupFlip, "clickedVFlip(bool)", kRoleHost, "onVFlipClicked(bool)", false, true},
    {kGroupHist, "levelChanged(ushort*,ushort*)", kRoleCamera, "onLevelChanged(ushort*,ushort*)", false, true},
    {kGroupHist, "currentIndexChanged(int)", kRoleCamera, "onCurHistChanneltIndexChanged(int)", false, true},
    {kGroupHist, "clickedHisDft(bool)", kRoleCamera, "onHistDftClicked(bool)", false, true},
    {kGroupHist, "clickedHisAuto(bool)", kRoleCamera, "onHistAutoClicked(bool)", false, true},
    {kGroupMisc, "valueSharpnessChanged(int)", kRoleCamera, "onSharpnessValueChanged(int)", false, true},
    {kGroupMisc, "valueDenoiseChanged(int)", kRoleCamera, "onDenoiseValueChanged(int)", false, true},
    {kGroupMisc, "clickedMiscDefault()", kRoleCamera, "onMiscDftClicked()", false, true},
    {kGroupMisc, "enableLowNoise(int)", kRoleCamera, "onEnableLowNoise(int)", false, true},
    {kGroupMisc, "setAntiShutter(int)", kRoleCamera, "onSetAntiShutter(int)", false, true},
    {kGroupMisc, "ShutterCbbIndexChanged(int)", kRoleCamera, "onShutterCbbIndexChanged(int)", false, true},
    {kGroupMisc, "ToneMappingCbbIndexChanged(int)", kRoleCamera, "onToneMappingCbbIndexChanged(int)", false, true},
    {kGroupMisc, "DebayerCbbIndexChanged(int)", kRoleCamera, "onDebayerCbbIndexChanged(int)", false, true},
    {kGroupTec, "tecStatusChanged(bool,int)", kRoleCamera, "onTecStatusChanged(bool,int)", false, true},
    {kGroupTec, "tecTempChanged(int)", kRoleCamera, "onTecTempChanged(int)", false, true},
    {kGroupTec, "fanSpeedLevelChanged(int)", kRoleCamera, "onFanSpeedLevelChanged(int)", false, true},
    {kGroupHeat, "heatvalchanged(int)", kRoleCamera, "onHeatLevelChanged(int)", false, false},
    {kGroupHist, "histPanelHideStatusChanged(int)", kRoleHost, "onHistPanelHideStatusChanged(int)", false, true},
    {kGroupDfc, "clickedDfcCapture()", kRoleHost, "onDfcCaptureClicked()", false, true},
    {kGroupDfc, "dfcStatusChanged(bool)", kRoleHost, "onDfcEnabled(bool)", false, true},
    {kGroupFfc, "clickedFfcCapture(int)", kRoleCamera, "onCaptureFfc(int)", false, true},
    {kGroupFfc, "ffcStatusChanged(bool)", kRoleCamera, "onFfcEnabled(bool)", false, true},
    {kGroupFpnc, "clickedFpncCapture(int)", kRoleCamera, "onCaptureFpnc(int)", false, true},
    {kGroupFpnc, "fpncStatusChanged(bool)", kRoleCamera, "onFpncEnabled(bool)", false, true},
    {kGroupGain, "clickedGain(int,bool)", kRoleCamera, "onGainClicked(int,bool)", false, true},
    {kRoleHost, "eventTrigger(eTriggerType)", kRoleCamera, "onEventTrigger(eTriggerType)", false, false},
};
const int kCameraConnectionCount = int(sizeof kCameraConnections / sizeof kCameraConnections[0]);

namespace {

bool declares(const QObject* object, const QByteArray& signature, bool signal) {
  const QMetaObject* meta = object->metaObject();
  return (signal ? meta->indexOfSignal(signature) : meta->indexOfMethod(signature)) >= 0;
}

}  // namespace

int applyCameraConnections(const std::function<QObject*(int role)>& resolve, bool connect) {
  int handled = 0;
  for (int i = 0; i < kCameraConnectionCount; ++i) {
    const CameraConnection& row = kCameraConnections[i];
    if (!connect && !row.removedOnClose) continue;
    QObject* sender = resolve(row.sender);
    QObject* receiver = resolve(row.receiver);
    const QByteArray signalSig = QMetaObject::normalizedSignature(row.signal);
    const QByteArray methodSig = QMetaObject::normalizedSignature(row.method);
    if (!sender || !receiver || !declares(sender, signalSig, true) ||
        !declares(receiver, methodSig, false))
      continue;
    const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + signalSig;
    const QByteArray method =
        QByteArray::number(row.receiverIsSignal ? QSIGNAL_CODE : QSLOT_CODE) + methodSig;
    if (connect)
      QObject::connect(sender, signal.constData(), receiver, method.constData(),
                       Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
    else
      QObject::disconnect(sender, signal.constData(), receiver, method.constData());
    ++handled;
  }
  return handled;
}
