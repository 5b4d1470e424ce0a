/*
 * Wires the open camera, the current panels and the host together by walking one table, and
 * unwires them by walking it again. Both ends of a row are plain text, looked up at run time in
 * the objects' meta-objects, so one table serves cameras and panels with differing signals and
 * slots. A caller's function turns each role into an object, and a row with an end that is missing
 * or lacks the member is passed over. Nothing here remembers what was connected: removal works the
 * rows out afresh, so it must run while both ends still exist.
 */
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
    {kGroupCapture, "curPrevResIndexChanged(int)", kRoleCamera, "setPreviewResolution(int)", false, true},
    {kGroupCapture, "curSnapResIndexChanged(int)", kRoleCamera, "setStillResolution(int)", false, true},
    {kGroupCapture, "clickedBtnRecord(bool)", kRoleCamera, "toggleRecording()", false, true},
    {kGroupCapture, "clickedBtnCapture(bool)", kRoleCamera, "captureImage()", false, true},
    {kGroupCapture, "sliderPressed()", kRoleCamera, "beginExposureChange()", false, true},
    {kGroupCapture, "sliderReleased()", kRoleCamera, "endExposureChange()", false, true},
    {kGroupCapture, "aexpStateChanged(bool)", kRoleCamera, "setAutoExposure(bool)", false, true},
    {kGroupCapture, "expPanelHideStatusChanged(int)", kRoleCamera, "refreshRegions(int)", false, true},
    {kGroupCapture, "aexpStateChanged(bool)", kRoleHost, "onAutoExpStateChanged(bool)", false, true},
    {kGroupCapture, "expTgtValueChanged(int)", kRoleCamera, "setExposureTarget(int)", false, true},
    {kGroupCapture, "expTimeValueChanged(int)", kRoleHost, "onSliderExpTimeChanged(int)", false, true},
    {kGroupCapture, "expTimeSliderReleased()", kRoleHost, "onSliderExpTimeReleased()", false, true},
    {kGroupCapture, "expGainValueChanged(int)", kRoleCamera, "setExposureGain(int)", false, true},
    {kGroupCapture, "captureModeChanged(bool)", kRoleCamera, "setVideoMode(bool)", false, true},
    {kGroupCapture, "triggerTimeChange(qulonglong)", kRoleCamera, "setTriggerExposure(qulonglong)", false, true},
    {kGroupCapture, "triggerSourceChange(int)", kRoleCamera, "setTriggerSource(int)", false, true},
    {kGroupCapture, "triggerNumberChange(int)", kRoleCamera, "setTriggerCount(int)", false, true},
    {kGroupCapture, "trigger(eTriggerType)", kRoleHost, "onTrigger(eTriggerType)", false, true},
    {kGroupCapture, "btnOptionClicked()", kRoleHost, "openTriggerOptionDlg()", true, true},
    {kGroupCapture, "valueExpTimeEdit()", kRoleHost, "onValueExpTimeEdit()", false, true},
    {kGroupCapture, "focusValueChanged(int)", kRoleCamera, "setFocusPosition(int)", false, true},
    {kGroupCapture, "lightValueChanged(int)", kRoleCamera, "setLightLevel(int)", false, true},
    {kGroupCapture, "startCapture(bool)", kRoleHost, "onStartCapture(bool)", false, true},
    {kGroupCapture, "showWatermark(QString)", kRoleHost, "onShowWatermark(QString)", false, true},
    {kGroupExposure, "sliderPressed()", kRoleCamera, "beginExposureChange()", false, true},
    {kGroupExposure, "sliderReleased()", kRoleCamera, "endExposureChange()", false, true},
    {kGroupExposure, "stateAEChanged(bool)", kRoleCamera, "setAutoExposure(bool)", false, true},
    {kGroupExposure, "stateAEChanged(bool)", kRoleHost, "onAutoExpStateChanged(bool)", false, true},
    {kGroupExposure, "stateLLCChanged(bool)", kRoleCamera, "setLowLightCompensation(bool)", false, true},
    {kGroupExposure, "clickedExpDft(bool)", kRoleCamera, "resetExposure()", false, true},
    {kGroupExposure, "clickedExpDft(bool)", kRoleHost, "onExpDftClicked(bool)", false, true},
    {kGroupExposure, "valueAETgtChanged(int)", kRoleCamera, "setExposureTarget(int)", false, true},
    {kGroupExposure, "valueExpTimeChanged(int)", kRoleHost, "onSliderExpTimeChanged(int)", false, true},
    {kGroupExposure, "expTimeSliderReleased()", kRoleHost, "onSliderExpTimeReleased()", false, true},
    {kGroupExposure, "valueExpGainChanged(int)", kRoleCamera, "setExposureGain(int)", false, true},
    {kGroupExposure, "expPanelHideStatusChanged(int)", kRoleCamera, "refreshRegions(int)", false, true},
    {kGroupExposure, "valueExpTimeEdit()", kRoleHost, "onValueExpTimeEdit()", false, true},
    {kGroupBb, "clickedBB(bool)", kRoleCamera, "blackBalanceOnce()", false, true},
    {kGroupBb, "clickedBBDft(bool)", kRoleHost, "onDefBlackBalance(bool)", false, true},
    {kGroupBb, "valueBBRedChanged(int)", kRoleCamera, "setBlackBalanceRed(int)", false, true},
    {kGroupBb, "valueBBGreenChanged(int)", kRoleCamera, "setBlackBalanceGreen(int)", false, true},
    {kGroupBb, "valueBBBlueChanged(int)", kRoleCamera, "setBlackBalanceBlue(int)", false, true},
    {kGroupBb, "valueBBGrayChanged(int)", kRoleCamera, "setBlackBalanceGrey(int)", false, true},
    {kGroupBb, "bbPanelHideStatusChanged(int)", kRoleCamera, "refreshRegions(int)", false, true},
    {kGroupBlacklevel, "sliderValChanged(int)", kRoleCamera, "setBlackLevel(int)", false, true},
    {kGroupBlacklevel, "sliderValChanged(int)", kRoleHost, "onBlackBlanceValueChanged(int)", false, true},
    {kGroupWb, "stateAutoWBChanged(bool)", kRoleCamera, "setAutoWhiteBalance(bool)", false, true},
    {kGroupWb, "clickedWB(bool)", kRoleCamera, "whiteBalanceOnce()", false, true},
    {kGroupWb, "clickedWBDft(bool)", kRoleCamera, "resetWhiteBalance()", false, true},
    {kGroupWb, "valueWBTempChanged(int)", kRoleCamera, "setColourTemperature(int)", false, true},
    {kGroupWb, "valueWBTintChanged(int)", kRoleCamera, "setTint(int)", false, true},
    {kGroupWb, "valueWBRChanged(int)", kRoleCamera, "setWhiteBalanceRed(int)", false, true},
    {kGroupWb, "valueWBGChanged(int)", kRoleCamera, "setWhiteBalanceGreen(int)", false, true},
    {kGroupWb, "valueWBBChanged(int)", kRoleCamera, "setWhiteBalanceBlue(int)", false, true},
    {kGroupWb, "wbPanelHideStatusChanged(int)", kRoleCamera, "refreshRegions(int)", false, true},
    {kGroupWb, "wbMode(int)", kRoleCamera, "setWhiteBalanceMode(int)", false, true},
    {kGroupColor, "clickedColorDft(bool)", kRoleCamera, "resetColour()", false, true},
    {kGroupColor, "valueHueChanged(int)", kRoleCamera, "setHue(int)", false, true},
    {kGroupColor, "valueSatChanged(int)", kRoleCamera, "setSaturation(int)", false, true},
    {kGroupColor, "valueBriChanged(int)", kRoleCamera, "setBrightness(int)", false, true},
    {kGroupColor, "valueConChanged(int)", kRoleCamera, "setContrast(int)", false, true},
    {kGroupColor, "valueGamChanged(int)", kRoleCamera, "setGamma(int)", false, true},
    {kGroupPower, "clickedLightFrequency(int,bool)", kRoleCamera, "setPowerFrequency(int)", false, true},
    {kGroupPower, "expTimeStepChanged(float)", kRoleHost, "onExpTimeStepChanged(float)", false, true},
    {kGroupFrameSpeed, "valueFrameSpeedChanged(int)", kRoleCamera, "setFrameSpeed(int)", false, true},
    {kGroupFrameSpeed, "valueBandWidthChanged(int)", kRoleCamera, "setBandwidth(int)", false, true},
    {kGroupChroma, "clickedColorMode(bool)", kRoleCamera, "setColour(bool)", false, true},
    {kGroupSample, "clickedSubSample(int,bool)", kRoleCamera, "setBinning(int)", false, true},
    {kGroupBitdepth, "clickedBitdepth(int,bool)", kRoleCamera, "setBitDepth(int)", false, true},
    {kGroupBitdepth, "showPixelFormatName()", kRoleCamera, "listPixelFormats()", false, true},
    {kGroupFlip, "clickedHFlip(bool)", kRoleCamera, "setHFlip(bool)", false, true},
    {kGroupFlip, "clickedVFlip(bool)", kRoleCamera, "setVFlip(bool)", false, true},
    {kGroupFlip, "clickedHFlip(bool)", kRoleHost, "onHFlipClicked(bool)", false, true},
    {kGroupFlip, "clickedVFlip(bool)", kRoleHost, "onVFlipClicked(bool)", false, true},
    {kGroupHist, "levelChanged(ushort*,ushort*)", kRoleCamera, "setLevelRange(ushort*,ushort*)", false, true},
    {kGroupHist, "currentIndexChanged(int)", kRoleCamera, "setHistogramChannel(int)", false, true},
    {kGroupHist, "clickedHisDft(bool)", kRoleCamera, "resetLevelRange()", false, true},
    {kGroupHist, "clickedHisAuto(bool)", kRoleCamera, "autoLevelRange()", false, true},
    {kGroupMisc, "valueSharpnessChanged(int)", kRoleCamera, "setSharpness(int)", false, true},
    {kGroupMisc, "valueDenoiseChanged(int)", kRoleCamera, "setDenoise(int)", false, true},
    {kGroupMisc, "clickedMiscDefault()", kRoleCamera, "resetProcessing()", false, true},
    {kGroupMisc, "enableLowNoise(int)", kRoleCamera, "setLowNoise(int)", false, true},
    {kGroupMisc, "setAntiShutter(int)", kRoleCamera, "setAntiShutter(int)", false, true},
    {kGroupMisc, "ShutterCbbIndexChanged(int)", kRoleCamera, "setShutterMode(int)", false, true},
    {kGroupMisc, "ToneMappingCbbIndexChanged(int)", kRoleCamera, "setToneMapping(int)", false, true},
    {kGroupMisc, "DebayerCbbIndexChanged(int)", kRoleCamera, "setDemosaic(int)", false, true},
    {kGroupTec, "tecStatusChanged(bool,int)", kRoleCamera, "setCooling(bool,int)", false, true},
    {kGroupTec, "tecTempChanged(int)", kRoleCamera, "setCoolingTarget(int)", false, true},
    {kGroupTec, "fanSpeedLevelChanged(int)", kRoleCamera, "setFanSpeed(int)", false, true},
    {kGroupHeat, "heatvalchanged(int)", kRoleCamera, "setHeating(int)", false, false},
    {kGroupHist, "histPanelHideStatusChanged(int)", kRoleHost, "onHistPanelHideStatusChanged(int)", false, true},
    {kGroupDfc, "clickedDfcCapture()", kRoleHost, "onDfcCaptureClicked()", false, true},
    {kGroupDfc, "dfcStatusChanged(bool)", kRoleHost, "onDfcEnabled(bool)", false, true},
    {kGroupFfc, "clickedFfcCapture(int)", kRoleCamera, "captureFlatField(int)", false, true},
    {kGroupFfc, "ffcStatusChanged(bool)", kRoleCamera, "setFlatField(bool)", false, true},
    {kGroupFpnc, "clickedFpncCapture(int)", kRoleCamera, "captureFixedPattern(int)", false, true},
    {kGroupFpnc, "fpncStatusChanged(bool)", kRoleCamera, "setFixedPattern(bool)", false, true},
    {kGroupGain, "clickedGain(int,bool)", kRoleCamera, "setConversionGain(int)", false, true},
    {kRoleHost, "eventTrigger(eTriggerType)", kRoleCamera, "trigger(eTriggerType)", false, false},
};
// Has to be computed in this file, where the size of the table is known: the header declares the
// array without a bound, so sizeof fails elsewhere. A row added above is counted by itself. The
// header must stay included, since its extern is what makes these two constants visible to other
// files.
const int kCameraConnectionCount = int(sizeof kCameraConnections / sizeof kCameraConnections[0]);

namespace {

// Tells whether the object's class, or a base of it, has the member. The object must not be null,
// and the signature must be normalised and without Qt's leading code digit, because the lookup
// compares text.
bool declares(const QObject* object, const QByteArray& signature, bool signal) {
  // metaObject() is virtual, so a plain QObject pointer still yields the real class, and a signal
  // that just one camera class declares is found.
  const QMetaObject* meta = object->metaObject();
  // Index 0 is a valid member and -1 means not found, hence >= 0. indexOfMethod finds signals as
  // well as slots, which a row that forwards to a signal relies on; indexOfSignal keeps a slot of
  // the same name from passing as a sender's signal.
  return (signal ? meta->indexOfSignal(signature) : meta->indexOfMethod(signature)) >= 0;
}

}  // namespace

// The resolver may return null for a role that has no object now. For removal it must give the
// same objects as when the rows were connected: if another panel has become current for a group in
// between, the row is looked up on the new panel and the old panel keeps its connection. So
// disconnect before swapping panels, and before deleting the camera.
int applyCameraConnections(const std::function<QObject*(int role)>& resolve, bool connect) {
  int handled = 0;
  // Table order matters when rows share a signal, since Qt calls directly connected slots in the
  // order they were connected. For captureModeChanged(bool) the host's onCaptureModeChanged runs
  // before the camera's setVideoMode; for aexpStateChanged(bool) the camera's setAutoExposure runs
  // before the host's slot. Moving a row can change what a slot finds already done.
  for (int i = 0; i < kCameraConnectionCount; ++i) {
    const CameraConnection& row = kCameraConnections[i];
    // Two rows, heatvalchanged and eventTrigger, are left alone on removal. The camera receives
    // both, and Qt drops a connection when either end is destroyed. They are not counted either:
    // if connecting handled 100 rows with these two among them, removing handles 98.
    if (!connect && !row.removedOnClose) continue;
    QObject* sender = resolve(row.sender);
    QObject* receiver = resolve(row.receiver);
    // Meta-objects store signatures without spare blanks and with const references reduced to
    // values: a slot declared as f(const QString &) is listed as f(QString). Normalising the row's
    // text in the same way lets the two match.
    const QByteArray signalSig = QMetaObject::normalizedSignature(row.signal);
    const QByteArray methodSig = QMetaObject::normalizedSignature(row.method);
    // The null tests must come first, as declares() dereferences its object. Asking before
    // connecting also spares the log Qt's "no such signal" warning for a member that a camera or
    // panel simply does not have. Whether the arguments fit is not tested here; Qt accepts a
    // receiver that takes fewer, as clickedSubSample(int,bool) to setBinning(int) does.
    if (!sender || !receiver || !declares(sender, signalSig, true) ||
        !declares(receiver, methodSig, false))
      continue;
    // The string form of connect expects the digit that the SIGNAL() and SLOT() macros put in
    // front, so sliderPressed() becomes "2sliderPressed()". It is added after the lookups, which
    // need the bare signature.
    const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + signalSig;
    // The digit tells Qt where to search the receiver: 1 among its slots, 2 among its signals. The
    // btnOptionClicked() row therefore ends in "2openTriggerOptionDlg()" and would not connect
    // with a 1.
    const QByteArray method =
        QByteArray::number(row.receiverIsSignal ? QSIGNAL_CODE : QSLOT_CODE) + methodSig;
    // Removal names both ends and both members, so it takes away just this row's connection:
    // dropping clickedHFlip(bool) to the camera leaves the one to the host until its own row comes
    // up. An automatic connection calls the slot directly when the receiver lives in the emitting
    // thread and queues the call otherwise.
    if (connect)
      QObject::connect(sender, signal.constData(), receiver, method.constData(),
                       Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
    else
      QObject::disconnect(sender, signal.constData(), receiver, method.constData());
    // Counts rows handed to Qt, not connections made. A second connecting pass over the same
    // objects returns the same number, although the unique flag turns each repeat away.
    ++handled;
  }
  return handled;
}
