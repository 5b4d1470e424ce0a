// The control-panel host's connections between the open camera, the panels
// that are current for it and the host itself. Every connection names both
// ends as members, so the compiler checks that they exist and that the
// signal's arguments feed the receiver; each panel connects its own.
#include <QMetaObject>

#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/black_panels.h"
#include "panels/capture_panel.h"
#include "panels/color_panel.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/exposure_panel.h"
#include "panels/frame_panel.h"
#include "panels/hist_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"
#include "panels/wb_panel.h"
#include "views/live_view.h"
#include "views/measure_manager.h"

// Rebuilds the whole set of connections from the pointers as they stand at this moment. Each link
// function reads a current-panel member such as m_expPanel, m_wbPanel or m_chromaPanel once, so
// the panels for the camera's kind have to be chosen before this call. Pointing one of these
// members at another panel later moves no connection; that takes another call.
void OxCtrlPanel::connectCamera() {
  // Comes first so that a second call for the same camera does not stack connections: Qt keeps
  // duplicates, and with two of them one click on record would toggle the recording twice. It also
  // runs before the null check, so a call without a camera still removes the old links.
  disconnectCamera();
  OxCamera* camera = m_camera;
  if (!camera) return;
  linkCameraToHost(camera);
  // Tested by kind because the slots behind these signals deal with ranges, pixel formats and
  // correction progress that only the library's cameras report.
  if (camera->type() == kCameraLibrary) linkLibraryCameraToHost(camera);
  linkCapturePanel(camera);
  linkExposurePanel(camera);
  linkBlackBalancePanel(camera);
  linkBlackLevelPanel(camera);
  linkWhiteBalancePanel(camera);
  linkColourPanel(camera);
  linkPowerPanel(camera);
  linkFramePanel(camera);
  linkChromaPanel(camera);
  linkSamplePanel(camera);
  linkBitdepthPanel(camera);
  linkFlipPanel(camera);
  linkHistogramPanel(camera);
  linkMiscPanel(camera);
  linkTecPanel(camera);
  linkHeatPanel(camera);
  linkDfcPanel();
  linkFfcPanel(camera);
  linkFpncPanel(camera);
  linkGainPanel(camera);
  linkHostToCamera(camera);
}

// Breaks exactly the connections whose handles were collected in m_cameraLinks. A connection made
// without appending its handle there would survive into the next camera. The frame-rate and
// pixel-format connections have handles in members of their own and are not touched here.
void OxCtrlPanel::disconnectCamera() {
  // A handle whose sender or receiver has since been destroyed is harmless: Qt has already dropped
  // that connection and disconnect just returns false. qAsConst keeps the loop from detaching the
  // shared list.
  for (const QMetaObject::Connection& link : qAsConst(m_cameraLinks)) disconnect(link);
  // Without clearing, the list would grow by a full set of dead handles with every camera opened.
  m_cameraLinks.clear();
}

// A flip mirrors the live picture; the shapes drawn on it follow, so they
// keep marking what they marked.
void OxCtrlPanel::onHFlipClicked(bool) {
  // The checked state is ignored because a mirror undoes itself: switching the flip on mirrors the
  // shapes, switching it off mirrors them again and puts them back. This holds as long as the slot
  // runs once per change of the flip. m_liveView is a QPointer, so it reads as null after the view
  // is destroyed, and then nothing is done.
  if (OxMeasureManager* manager = m_liveView ? m_liveView->measureManager() : nullptr)
    manager->flipShapesHorizontally();
}

void OxCtrlPanel::onVFlipClicked(bool) {
  // Works as the horizontal case does, on the other axis; the two are independent, so with both
  // flips on the shapes have been mirrored once each way.
  if (OxMeasureManager* manager = m_liveView ? m_liveView->measureManager() : nullptr) manager->flipShapesVertically();
}

// What only camera-library cameras tell the host.
void OxCtrlPanel::linkLibraryCameraToHost(OxCamera* camera) {
  m_cameraLinks << connect(camera, &OxCamera::preciseFramerate, this, &OxCtrlPanel::UpdateFrameRange);
  // getBitdepth feeds two slots, this one and UpdateBlackLevelRange below, since both the black
  // balance and the black level have ranges that follow the bit depth. Qt calls them in the order
  // of connection, so the balance range is updated first.
  m_cameraLinks << connect(camera, &OxCamera::getBitdepth, this, &OxCtrlPanel::UpdateBlackBalanceRange);
  // The slot takes a bare character pointer. It has to be used during the call, because a queued
  // delivery would carry the pointer and not the text behind it.
  m_cameraLinks << connect(camera, &OxCamera::setPixelFormatName, this, &OxCtrlPanel::UpdatePixelFormatList);
  m_cameraLinks << connect(camera, &OxCamera::setPrePixelFormat, this, &OxCtrlPanel::OnsetPrePixelFormat);
  m_cameraLinks << connect(camera, &OxCamera::getBitdepth, this, &OxCtrlPanel::UpdateBlackLevelRange);
  // Progress of flat-field and fixed-pattern runs comes from library cameras alone, while
  // dark-field progress is linked for every camera in linkCameraToHost.
  m_cameraLinks << connect(camera, &OxCamera::ffcCapture, this, &OxCtrlPanel::onFfcCapture);
  m_cameraLinks << connect(camera, &OxCamera::fpncCapture, this, &OxCtrlPanel::onFpncCapture);
  // Carries a pointer to the channel values, not a copy, so the sender's array must stay alive
  // until the slot returns.
  m_cameraLinks << connect(camera, &OxCamera::setBbVal, this, &OxCtrlPanel::onSetBlackBalanceValue);
}

// What every camera tells the host.
void OxCtrlPanel::linkCameraToHost(OxCamera* camera) {
  m_cameraLinks << connect(camera, &OxCamera::imageCaptured, this, &OxCtrlPanel::onImageCaptured);
  // The slot receives the image by value. QImage shares its pixels until one side writes, so
  // burning the overlay text into the slot's image leaves the camera's own untouched.
  m_cameraLinks << connect(camera, &OxCamera::imageAutoCaptured, this, &OxCtrlPanel::onImageAutoCaptured);
  m_cameraLinks << connect(camera, &OxCamera::sendEvent, this, &OxCtrlPanel::handleEvent);
  // The panel shows a recording only on this report, not on the click. Flag 0 sets the record
  // state and disables the preview size and the frame panel; flag 2 shows the camera's refusal
  // text and returns, and other values emit error 5, both leaving the controls as they were.
  m_cameraLinks << connect(camera, &OxCamera::startedRecVideo, this, &OxCtrlPanel::onStartedRecVideo);
  m_cameraLinks << connect(camera, &OxCamera::stopedRecVideo, this, &OxCtrlPanel::onStopedRecVideo);
  m_cameraLinks << connect(camera, &OxCamera::auxRectChanged, this, &OxCtrlPanel::onAuxRectChanged);
  m_cameraLinks << connect(camera, &OxCamera::multiTriggerd, this, &OxCtrlPanel::onMultiTrigger);
  m_cameraLinks << connect(camera, &OxCamera::dfcCaptureCallback, this, &OxCtrlPanel::onDfcCaptureCallback);
  // The way back for the histogram levels: the panel sends its levels to the camera in
  // linkHistogramPanel, and the camera sends its own to the host here. The two ushort pointers are
  // valid only as long as the sender keeps the values.
  m_cameraLinks << connect(camera, &OxCamera::histLevelChanged, this, &OxCtrlPanel::onLevelChanged);
}

// The panel is either the plain one or, where buildCustomerPanel has replaced it, the customer's.
// Both are reached through the base class, so one set of connections serves either.
void OxCtrlPanel::linkCapturePanel(OxCamera* camera) {
  OxCapturePanel* panel = m_capturePanel;
  // A group can lack its panel. Connecting from a null sender would only log a warning and append
  // an invalid handle, so each link function leaves early instead.
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxCapturePanel::captureModeChanged, this, &OxCtrlPanel::onCaptureModeChanged);
  m_cameraLinks << connect(panel, &OxCapturePanel::curPrevResIndexChanged, camera, &OxCamera::setPreviewResolution);
  m_cameraLinks << connect(panel, &OxCapturePanel::curSnapResIndexChanged, camera, &OxCamera::setStillResolution);
  // One signal both starts and stops; the camera decides which from its own state.
  m_cameraLinks << connect(panel, &OxCapturePanel::clickedBtnRecord, camera, &OxCamera::toggleRecording);
  m_cameraLinks << connect(panel, &OxCapturePanel::clickedBtnCapture, camera, &OxCamera::captureImage);
  // Pressed and released bracket a drag of the slider, so these two connections belong together:
  // without the second, a begun change would never be ended from this panel.
  m_cameraLinks << connect(panel, &OxCapturePanel::sliderPressed, camera, &OxCamera::beginExposureChange);
  m_cameraLinks << connect(panel, &OxCapturePanel::sliderReleased, camera, &OxCamera::endExposureChange);
  // The camera is connected ahead of the host's onAutoExpStateChanged. With direct calls the slots
  // run in that order, so the host reacts after the camera has been switched.
  m_cameraLinks << connect(panel, &OxCapturePanel::aexpStateChanged, camera, &OxCamera::setAutoExposure);
  m_cameraLinks << connect(panel, &OxCapturePanel::expPanelHideStatusChanged, camera, &OxCamera::refreshRegions);
  m_cameraLinks << connect(panel, &OxCapturePanel::aexpStateChanged, this, &OxCtrlPanel::onAutoExpStateChanged);
  m_cameraLinks << connect(panel, &OxCapturePanel::expTgtValueChanged, camera, &OxCamera::setExposureTarget);
  // The slider reports a position, which the host handles before an exposure time reaches the
  // camera. Target and gain need no such step and go straight to the camera.
  m_cameraLinks << connect(panel, &OxCapturePanel::expTimeValueChanged, this, &OxCtrlPanel::onSliderExpTimeChanged);
  m_cameraLinks << connect(panel, &OxCapturePanel::expTimeSliderReleased, this, &OxCtrlPanel::onSliderExpTimeReleased);
  m_cameraLinks << connect(panel, &OxCapturePanel::expGainValueChanged, camera, &OxCamera::setExposureGain);
  m_cameraLinks << connect(panel, &OxCapturePanel::captureModeChanged, camera, &OxCamera::setVideoMode);
  m_cameraLinks << connect(panel, &OxCapturePanel::triggerTimeChange, camera, &OxCamera::setTriggerExposure);
  m_cameraLinks << connect(panel, &OxCapturePanel::triggerSourceChange, camera, &OxCamera::setTriggerSource);
  m_cameraLinks << connect(panel, &OxCapturePanel::triggerNumberChange, camera, &OxCamera::setTriggerCount);
  // A trigger does not go to the camera directly. The panel tells the host, and the camera listens
  // to the host's eventTrigger, connected in linkHostToCamera.
  m_cameraLinks << connect(panel, &OxCapturePanel::trigger, this, &OxCtrlPanel::onTrigger);
  // Signal to signal: the host passes the request on, and whoever listens to openTriggerOptionDlg
  // opens the dialog.
  m_cameraLinks << connect(panel, &OxCapturePanel::btnOptionClicked, this, &OxCtrlPanel::openTriggerOptionDlg);
  m_cameraLinks << connect(panel, &OxCapturePanel::valueExpTimeEdit, this, &OxCtrlPanel::onValueExpTimeEdit);
  m_cameraLinks << connect(panel, &OxCapturePanel::focusValueChanged, camera, &OxCamera::setFocusPosition);
  m_cameraLinks << connect(panel, &OxCapturePanel::lightValueChanged, camera, &OxCamera::setLightLevel);
  // Goes through the host because starting involves more than the time-lapse: it turns off
  // automatic exposure and sets the light. With a lead time of 5, starting calls
  // switchLight(false) and stopping calls switchLight(true); with a lead time of 0 both call
  // switchLight(true).
  m_cameraLinks << connect(panel, &OxCapturePanel::startCapture, this, &OxCtrlPanel::onStartCapture);
  // The text belongs to the live view, not the camera. Time-lapse images pick it up from there
  // when they are saved.
  m_cameraLinks << connect(panel, &OxCapturePanel::showWatermark, this, &OxCtrlPanel::onShowWatermark);
}

// Offers the same exposure controls as the capture panel and ends in the same slots, so a change
// to how one of them is routed usually has to be made in both functions.
void OxCtrlPanel::linkExposurePanel(OxCamera* camera) {
  OxExpPanel* panel = m_expPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxExpPanel::sliderPressed, camera, &OxCamera::beginExposureChange);
  m_cameraLinks << connect(panel, &OxExpPanel::sliderReleased, camera, &OxCamera::endExposureChange);
  m_cameraLinks << connect(panel, &OxExpPanel::stateAEChanged, camera, &OxCamera::setAutoExposure);
  m_cameraLinks << connect(panel, &OxExpPanel::stateAEChanged, this, &OxCtrlPanel::onAutoExpStateChanged);
  m_cameraLinks << connect(panel, &OxExpPanel::stateLLCChanged, camera, &OxCamera::setLowLightCompensation);
  // The camera resets first and the host's onExpDftClicked follows, so the host works with the
  // camera already at its defaults.
  m_cameraLinks << connect(panel, &OxExpPanel::clickedExpDft, camera, &OxCamera::resetExposure);
  m_cameraLinks << connect(panel, &OxExpPanel::clickedExpDft, this, &OxCtrlPanel::onExpDftClicked);
  m_cameraLinks << connect(panel, &OxExpPanel::valueAETgtChanged, camera, &OxCamera::setExposureTarget);
  m_cameraLinks << connect(panel, &OxExpPanel::valueExpTimeChanged, this, &OxCtrlPanel::onSliderExpTimeChanged);
  m_cameraLinks << connect(panel, &OxExpPanel::expTimeSliderReleased, this, &OxCtrlPanel::onSliderExpTimeReleased);
  m_cameraLinks << connect(panel, &OxExpPanel::valueExpGainChanged, camera, &OxCamera::setExposureGain);
  m_cameraLinks << connect(panel, &OxExpPanel::expPanelHideStatusChanged, camera, &OxCamera::refreshRegions);
  m_cameraLinks << connect(panel, &OxExpPanel::valueExpTimeEdit, this, &OxCtrlPanel::onValueExpTimeEdit);
}

void OxCtrlPanel::linkBlackBalancePanel(OxCamera* camera) {
  OxBBPanel* panel = m_bbPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxBBPanel::clickedBB, camera, &OxCamera::blackBalanceOnce);
  // Unlike the one-shot balance, the default is not connected to the camera at all; whatever it
  // changes there has to come from the host's slot.
  m_cameraLinks << connect(panel, &OxBBPanel::clickedBBDft, this, &OxCtrlPanel::onDefBlackBalance);
  m_cameraLinks << connect(panel, &OxBBPanel::valueBBRedChanged, camera, &OxCamera::setBlackBalanceRed);
  m_cameraLinks << connect(panel, &OxBBPanel::valueBBGreenChanged, camera, &OxCamera::setBlackBalanceGreen);
  m_cameraLinks << connect(panel, &OxBBPanel::valueBBBlueChanged, camera, &OxCamera::setBlackBalanceBlue);
  m_cameraLinks << connect(panel, &OxBBPanel::valueBBGrayChanged, camera, &OxCamera::setBlackBalanceGrey);
  m_cameraLinks << connect(panel, &OxBBPanel::bbPanelHideStatusChanged, camera, &OxCamera::refreshRegions);
}

void OxCtrlPanel::linkBlackLevelPanel(OxCamera* camera) {
  OxBlackLevelPanel* panel = m_blackLevelPanel;
  if (!panel) return;
  // The camera gets the new level before the host is told of it.
  m_cameraLinks << connect(panel, &OxBlackLevelPanel::sliderValChanged, camera, &OxCamera::setBlackLevel);
  m_cameraLinks << connect(panel, &OxBlackLevelPanel::sliderValChanged, this, &OxCtrlPanel::onBlackBlanceValueChanged);
}

void OxCtrlPanel::linkWhiteBalancePanel(OxCamera* camera) {
  // Points to the one balance panel chosen for the camera's kind. The signals are those of the
  // common base class, so temperature, tint and the three gains are all connected, although a
  // given panel may offer only some of them.
  OxWBPanel* panel = m_wbPanel;
  if (!panel) return;
  // The same signal is connected again at the end, to the host's onAuxRectChanged. The camera has
  // to come first, so that the region is redrawn for the new mode and not the old one.
  m_cameraLinks << connect(panel, &OxWBPanel::stateAutoWBChanged, camera, &OxCamera::setAutoWhiteBalance);
  m_cameraLinks << connect(panel, &OxWBPanel::clickedWB, camera, &OxCamera::whiteBalanceOnce);
  m_cameraLinks << connect(panel, &OxWBPanel::clickedWBDft, camera, &OxCamera::resetWhiteBalance);
  m_cameraLinks << connect(panel, &OxWBPanel::valueWBTempChanged, camera, &OxCamera::setColourTemperature);
  m_cameraLinks << connect(panel, &OxWBPanel::valueWBTintChanged, camera, &OxCamera::setTint);
  m_cameraLinks << connect(panel, &OxWBPanel::valueWBRChanged, camera, &OxCamera::setWhiteBalanceRed);
  m_cameraLinks << connect(panel, &OxWBPanel::valueWBGChanged, camera, &OxCamera::setWhiteBalanceGreen);
  m_cameraLinks << connect(panel, &OxWBPanel::valueWBBChanged, camera, &OxCamera::setWhiteBalanceBlue);
  m_cameraLinks << connect(panel, &OxWBPanel::wbPanelHideStatusChanged, camera, &OxCamera::refreshRegions);
  m_cameraLinks << connect(panel, &OxWBPanel::wbMode, camera, &OxCamera::setWhiteBalanceMode);
  // Only the region mode shows the balance's region on the live view.
  m_cameraLinks << connect(panel, &OxWBPanel::stateAutoWBChanged, this, &OxCtrlPanel::onAuxRectChanged);
}

void OxCtrlPanel::linkColourPanel(OxCamera* camera) {
  OxColorPanel* panel = m_colorPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxColorPanel::clickedColorDft, camera, &OxCamera::resetColour);
  m_cameraLinks << connect(panel, &OxColorPanel::valueHueChanged, camera, &OxCamera::setHue);
  m_cameraLinks << connect(panel, &OxColorPanel::valueSatChanged, camera, &OxCamera::setSaturation);
  m_cameraLinks << connect(panel, &OxColorPanel::valueBriChanged, camera, &OxCamera::setBrightness);
  m_cameraLinks << connect(panel, &OxColorPanel::valueConChanged, camera, &OxCamera::setContrast);
  m_cameraLinks << connect(panel, &OxColorPanel::valueGamChanged, camera, &OxCamera::setGamma);
}

void OxCtrlPanel::linkPowerPanel(OxCamera* camera) {
  OxPowerPanel* panel = m_powerPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxPowerPanel::clickedLightFrequency, camera, &OxCamera::setPowerFrequency);
  // The step goes to the host, which rounds exposure times to it. Lamps on 50 Hz mains flicker 100
  // times a second, so an exposure that is a multiple of 10 ms takes in whole flicker periods and
  // keeps its brightness steady.
  m_cameraLinks << connect(panel, &OxPowerPanel::expTimeStepChanged, this, &OxCtrlPanel::onExpTimeStepChanged);
}

void OxCtrlPanel::linkFramePanel(OxCamera* camera) {
  OxFramePanel* panel = m_framePanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxFramePanel::valueFrameSpeedChanged, camera, &OxCamera::setFrameSpeed);
  m_cameraLinks << connect(panel, &OxFramePanel::valueBandWidthChanged, camera, &OxCamera::setBandwidth);
}

void OxCtrlPanel::linkChromaPanel(OxCamera* camera) {
  // One of the two chroma panels, whichever suits the open camera; the other stays unconnected.
  OxChromaPanel* panel = m_chromaPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxChromaPanel::clickedColorMode, camera, &OxCamera::setColour);
}

void OxCtrlPanel::linkSamplePanel(OxCamera* camera) {
  OxSamplePanel* panel = m_samplePanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxSamplePanel::clickedSubSample, camera, &OxCamera::setBinning);
}

void OxCtrlPanel::linkBitdepthPanel(OxCamera* camera) {
  OxBitdepthPanel* panel = m_bitdepthPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxBitdepthPanel::clickedBitdepth, camera, &OxCamera::setBitDepth);
  // Asks the camera for its pixel formats. Names reach the host over setPixelFormatName, which is
  // linked for library cameras only.
  m_cameraLinks << connect(panel, &OxBitdepthPanel::showPixelFormatName, camera, &OxCamera::listPixelFormats);
}

void OxCtrlPanel::linkFlipPanel(OxCamera* camera) {
  OxFlipPanel* panel = m_flipPanel;
  if (!panel) return;
  // The picture is flipped by the camera first and the drawn shapes by the host after it. Both
  // need the click: with one connection missing, shapes and picture would no longer match.
  m_cameraLinks << connect(panel, &OxFlipPanel::clickedHFlip, camera, &OxCamera::setHFlip);
  m_cameraLinks << connect(panel, &OxFlipPanel::clickedVFlip, camera, &OxCamera::setVFlip);
  m_cameraLinks << connect(panel, &OxFlipPanel::clickedHFlip, this, &OxCtrlPanel::onHFlipClicked);
  m_cameraLinks << connect(panel, &OxFlipPanel::clickedVFlip, this, &OxCtrlPanel::onVFlipClicked);
}

void OxCtrlPanel::linkHistogramPanel(OxCamera* camera) {
  OxHistPanel* panel = m_histPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxHistPanel::levelChanged, camera, &OxCamera::setLevelRange);
  m_cameraLinks << connect(panel, &OxHistPanel::currentIndexChanged, camera, &OxCamera::setHistogramChannel);
  m_cameraLinks << connect(panel, &OxHistPanel::clickedHisDft, camera, &OxCamera::resetLevelRange);
  m_cameraLinks << connect(panel, &OxHistPanel::clickedHisAuto, camera, &OxCamera::autoLevelRange);
  // Goes to the host because it owns the histogram callback, which runs on the library's frame
  // thread and reads whether the histogram is shown.
  m_cameraLinks << connect(panel, &OxHistPanel::histPanelHideStatusChanged, this,
                           &OxCtrlPanel::onHistPanelHideStatusChanged);
}

void OxCtrlPanel::linkMiscPanel(OxCamera* camera) {
  OxMiscPanel* panel = m_miscPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxMiscPanel::valueSharpnessChanged, camera, &OxCamera::setSharpness);
  m_cameraLinks << connect(panel, &OxMiscPanel::valueDenoiseChanged, camera, &OxCamera::setDenoise);
  m_cameraLinks << connect(panel, &OxMiscPanel::clickedMiscDefault, camera, &OxCamera::resetProcessing);
  m_cameraLinks << connect(panel, &OxMiscPanel::enableLowNoise, camera, &OxCamera::setLowNoise);
  // The two names are equal, but on the panel this is the signal and on the camera the slot.
  m_cameraLinks << connect(panel, &OxMiscPanel::setAntiShutter, camera, &OxCamera::setAntiShutter);
  m_cameraLinks << connect(panel, &OxMiscPanel::ShutterCbbIndexChanged, camera, &OxCamera::setShutterMode);
  m_cameraLinks << connect(panel, &OxMiscPanel::ToneMappingCbbIndexChanged, camera, &OxCamera::setToneMapping);
  m_cameraLinks << connect(panel, &OxMiscPanel::DebayerCbbIndexChanged, camera, &OxCamera::setDemosaic);
}

void OxCtrlPanel::linkTecPanel(OxCamera* camera) {
  OxTecPanel* panel = m_tecPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxTecPanel::tecStatusChanged, camera, &OxCamera::setCooling);
  m_cameraLinks << connect(panel, &OxTecPanel::tecTempChanged, camera, &OxCamera::setCoolingTarget);
  m_cameraLinks << connect(panel, &OxTecPanel::fanSpeedLevelChanged, camera, &OxCamera::setFanSpeed);
}

void OxCtrlPanel::linkHeatPanel(OxCamera* camera) {
  OxHeatPanel* panel = m_heatPanel;
  if (!panel) return;
  m_cameraLinks << connect(panel, &OxHeatPanel::heatvalchanged, camera, &OxCamera::setHeating);
}

// The dark-field panel speaks only to the host, which runs the capture.
void OxCtrlPanel::linkDfcPanel() {
  OxDfcPanel* panel = m_dfcPanel;
  if (!panel) return;
  // The camera's answer comes back through dfcCaptureCallback, linked in linkCameraToHost, which
  // is why this function needs no camera.
  m_cameraLinks << connect(panel, &OxDfcPanel::clickedDfcCapture, this, &OxCtrlPanel::onDfcCaptureClicked);
  m_cameraLinks << connect(panel, &OxDfcPanel::dfcStatusChanged, this, &OxCtrlPanel::onDfcEnabled);
}

void OxCtrlPanel::linkFfcPanel(OxCamera* camera) {
  OxFfcPanel* panel = m_ffcPanel;
  if (!panel) return;
  // Here the click starts the run in the camera directly, and the host's slot, connected second,
  // reacts once that call has returned. The dark-field panel differs: its click reaches only the
  // host.
  m_cameraLinks << connect(panel, &OxFfcPanel::clickedFfcCapture, camera, &OxCamera::captureFlatField);
  m_cameraLinks << connect(panel, &OxFfcPanel::clickedFfcCapture, this,
                           &OxCtrlPanel::onLibraryCorrectionCaptureClicked);
  m_cameraLinks << connect(panel, &OxFfcPanel::ffcStatusChanged, camera, &OxCamera::setFlatField);
}

void OxCtrlPanel::linkFpncPanel(OxCamera* camera) {
  OxFpncPanel* panel = m_fpncPanel;
  if (!panel) return;
  // Same order as for the flat field: the camera first, then the host's slot, which both
  // corrections share.
  m_cameraLinks << connect(panel, &OxFpncPanel::clickedFpncCapture, camera, &OxCamera::captureFixedPattern);
  m_cameraLinks << connect(panel, &OxFpncPanel::clickedFpncCapture, this,
                           &OxCtrlPanel::onLibraryCorrectionCaptureClicked);
  m_cameraLinks << connect(panel, &OxFpncPanel::fpncStatusChanged, camera, &OxCamera::setFixedPattern);
}

void OxCtrlPanel::linkGainPanel(OxCamera* camera) {
  OxGainPanel* panel = m_gainPanel;
  if (!panel) return;
  // The conversion gain is a setting of its own, apart from the exposure gain that the capture and
  // exposure panels send to setExposureGain.
  m_cameraLinks << connect(panel, &OxGainPanel::clickedGain, camera, &OxCamera::setConversionGain);
}

void OxCtrlPanel::linkHostToCamera(OxCamera* camera) {
  // The one connection here whose sender is the host. The host outlives its cameras, so without
  // disconnectCamera a camera that is replaced but not yet destroyed would go on reacting to
  // triggers meant for the next one.
  m_cameraLinks << connect(this, &OxCtrlPanel::eventTrigger, camera, &OxCamera::trigger);
}
