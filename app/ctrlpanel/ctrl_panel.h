#pragma once
// The control-panel host of the side dock. It builds every camera panel once,
// lists the connected cameras, opens the one the user picks (one at a time)
// with a live view of its own, makes it the context's current camera, wires
// it to the panels and closes it again when its live view closes, its device
// leaves or it reports an error. It reaches the rest of the application only
// through the context and the camera abstraction.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <atomic>

#include "imagepro/histogram_levels.h"

#include "camera/camera_factory.h"
#include "camera/camera_params.h"
#include "camera/camera_types.h"
#include "panels/cam_list_panel.h"
#include "views/view.h"

class OxCamera;
class OxBBPanel;
class OxBitdepthPanel;
class OxBlackLevelPanel;
class OxCapturePanel;
class OxChromaPanel;
class OxColorPanel;
class OxCorrectionPanel;
class OxDfcPanel;
class OxFfcPanel;
class OxFlipPanel;
class OxFpncPanel;
class OxFramePanel;
class OxGainPanel;
class OxHeatPanel;
class OxMiscPanel;
class OxPowerPanel;
class OxSamplePanel;
class OxTecPanel;
class OxTriggerPanel;
class OxContext;
class OxExpPanel;
class OxHistPanel;
class OxLLExpPanel;
class OxNCapturePanel;
class OxNExpPanel;
class OxTWBPanel;
class OxAWBPanel;
class OxRGBWBPanel;
class OxROIWBPanel;
class OxWBPanel;
class OxPanel;
class OxVideoView;
class QTimer;
class QVBoxLayout;

enum eErrors : int {};
enum eWarnings : int {};
Q_DECLARE_METATYPE(eErrors)
Q_DECLARE_METATYPE(eWarnings)
Q_DECLARE_METATYPE(HistogramBlock)

// Panel groups whose collapsed state is stored in "PanelStatus", in the
// order of their keys.
enum PanelGroup : int {
  kGroupCamList,
  kGroupCapture,
  kGroupExposure,
  kGroupBb,
  kGroupBlacklevel,
  kGroupWb,
  kGroupColor,
  kGroupChroma,
  kGroupFrameSpeed,
  kGroupFlip,
  kGroupPower,
  kGroupSample,
  kGroupBitdepth,
  kGroupHist,
  kGroupDfc,
  kGroupFfc,
  kGroupFpnc,
  kGroupMisc,
  kGroupTec,
  kGroupHeat,
  kGroupGain,
  kGroupCount
};

class OxCtrlPanel : public QWidget {
  Q_OBJECT
 public:
  OxCtrlPanel(OxContext* context, QWidget* parent = nullptr);
  ~OxCtrlPanel() override;

  OxContext* context() const { return m_context; }

  int enumerationCount() const { return m_enumerations; }
  int cameraCount() const { return m_cameras.libraryCameraCount(); }
  QString fpsInfoText() const;
  // Trigger exposure range of the open camera as texts; unchanged without a camera.
  void getExpTimeRange(QString& minimum, QString& maximum) const;

  void enumCameras(bool skipSecond);
  void openCamera();
  void closeCamera();
  // The camera and panel connections; made when a camera's panels are set up.
  void connectCamera();
  void disconnectCamera();
  void restorePanels();
  // The I/O-line trigger settings: kept for the cameras that open later and
  // written to the open one.
  void setTriggerOption(const TriggerOption& option);
  // Whether the model of the camera-library device picked last has I/O lines.
  bool currentModelHasIoLines() const { return m_cameras.currentModelHasIoLines(); }

  // Which panels suit the open camera, their values, enabled and collapsed states.
  void setupPanels();
  void fillPanels();
  void enablePanels(bool on);
  void loadPanelStatus();
  void savePanelStatus();
  // The panel that stands for a group now; null for groups this build lacks.
  OxPanel* groupPanel(int group) const;

  OxCamera* camera() const { return m_camera; }
  OxVideoView* liveView() const;
  OxCamListPanel* camListPanel() const { return m_camListPanel; }
  OxCapturePanel* capturePanel() const { return m_capturePanel; }
  OxNCapturePanel* normalCapturePanel() const { return m_normalCapturePanel; }
  OxCapturePanel* customerCapturePanel() const { return m_customerPanel; }
  const QList<OxPanel*>& layoutPanels() const { return m_layoutPanels; }
  const QList<OxPanel*>& allPanels() const { return m_allPanels; }
  bool isTriggerCamera() const { return m_triggerCamera; }
  OxExpPanel* expPanel() const { return m_expPanel; }
  OxWBPanel* wbPanel() const { return m_wbPanel; }
  OxColorPanel* colorPanel() const { return m_colorPanel; }
  OxHistPanel* histPanel() const { return m_histPanel; }
  OxBBPanel* bbPanel() const { return m_bbPanel; }
  OxBlackLevelPanel* blackLevelPanel() const { return m_blackLevelPanel; }
  OxPowerPanel* powerPanel() const { return m_powerPanel; }
  OxFramePanel* framePanel() const { return m_framePanel; }
  OxChromaPanel* chromaPanel() const { return m_chromaPanel; }
  OxFlipPanel* flipPanel() const { return m_flipPanel; }
  OxSamplePanel* samplePanel() const { return m_samplePanel; }
  OxBitdepthPanel* bitdepthPanel() const { return m_bitdepthPanel; }
  OxTecPanel* tecPanel() const { return m_tecPanel; }
  OxHeatPanel* heatPanel() const { return m_heatPanel; }
  OxMiscPanel* miscPanel() const { return m_miscPanel; }
  OxGainPanel* gainPanel() const { return m_gainPanel; }
  OxDfcPanel* dfcPanel() const { return m_dfcPanel; }
  OxFfcPanel* ffcPanel() const { return m_ffcPanel; }
  OxFpncPanel* fpncPanel() const { return m_fpncPanel; }
  OxTriggerPanel* triggerPanel() const { return m_triggerPanel; }
  // The exposure time rounded to the step that avoids mains flicker.
  uint32_t roundExpTime(int64_t t) const;
  int32_t exposureStep() const { return m_expStep; }

 signals:
  void notifyFpsInfo(const QString& text);
  void notifyTempInfo(const QString& text);
  void notifyRecordInfo(const QString& text);
  void notifyAutoCapInfo(const QString& text);
  void notifyProfileInfo();
  void eventHotPlug(QString str = QString());
  void eventTrigger(eTriggerType type);
  void errorOccured(eErrors code);
  void warnOccured(eWarnings code);
  void openTriggerOptionDlg();
  void autoCaptureFinished();
  // A frame of a triggered burst, for the shell to show or save.
  void multiTriggerFrame(QImage img);
  // The customer panel's timed capture started or stopped.
  void customCaptureChanged(bool running);
  // A text for the status bar, shown until replaced; an empty one clears it.
  void statusMessage(const QString& text);
  // The status bar's text, when it is this one, no longer holds.
  void statusMessageWithdrawn(const QString& text);
  // A histogram of the library's frame thread, queued to the GUI thread.
  void histogramArrived(HistogramBlock block);
  // The list of panels in layout order changed for a newly opened camera.
  void panelsLaidOut();

 public slots:
  void onQuickSaveImage();
  void handleEvent(eEvent event, int value);
  void onProcess(eAdvMode mode);
  void onViewClosed(eViewType type);
  // The panels follow the context's camera: set up for it, or off without one.
  void onCurrentCameraChanged(OxCamera* camera);
  void onSecondLibEvent(uint event, uint value);

 private slots:
  void onCamClicked(OXCamList entry);
  void onShowVideoInfo();
  void onEventEnum();
  void onEventHotPlug(QString str);
  void onAuxRectChanged();
  void onImageCaptured(QImage img);
  void onAutoExpStateChanged(bool on);
  void onExpTimeStepChanged(float milliseconds);
  void onSliderExpTimeChanged(int position);
  void onSliderExpTimeReleased();
  void onValueExpTimeEdit();
  void onExpDftClicked(bool checked = false);
  void onLevelChanged(ushort* low, ushort* high);
  void onHistPanelHideStatusChanged(int type);
  void onDefBlackBalance(bool checked = false);
  void onSetBlackBalanceValue(unsigned short* values);
  void UpdateBlackBalanceRange(int bitdepth, int mode, bool pixelFormats);
  void onBlackBlanceValueChanged(int value);
  void UpdateBlackLevelRange(int bitdepth, int mode, bool pixelFormats);
  void UpdateFrameRange(int minimum, int maximum, int current);
  void OnPFRValueChange(int value);
  void UpdatePixelFormatList(const char* name);
  void OnsetPrePixelFormat(int index);
  void onDfcCaptureClicked();
  void onDfcCaptureCallback(int step, int total);
  void onDfcEnabled(bool on);
  void onFfcCapture(int step, int total);
  void onFpncCapture(int step, int total);
  void onLibraryCorrectionCaptureClicked();
  void onTrigger(eTriggerType type);
  void onCaptureModeChanged(bool video);
  void onHFlipClicked(bool checked);
  void onVFlipClicked(bool checked);
  // Captures, time-lapse and recording.
  void onImageAutoCaptured(QImage img);
  void onMultiTrigger(QImage img);
  void onStartCapture(bool start);
  void onShowWatermark(QString text);
  void onStartedRecVideo(int flag);
  void onStopedRecVideo(int flag, QString info);

 private:
  void buildPanels();
  void buildCustomerPanel();
  void buildLayout();
  void addSecondLibraryCameras();
  void addVideoClassCameras();
  // The open camera's connections, one function per end (connectCamera).
  void linkCameraToHost(OxCamera* camera);
  void linkLibraryCameraToHost(OxCamera* camera);
  void linkCapturePanel(OxCamera* camera);
  void linkExposurePanel(OxCamera* camera);
  void linkBlackBalancePanel(OxCamera* camera);
  void linkBlackLevelPanel(OxCamera* camera);
  void linkWhiteBalancePanel(OxCamera* camera);
  void linkColourPanel(OxCamera* camera);
  void linkPowerPanel(OxCamera* camera);
  void linkFramePanel(OxCamera* camera);
  void linkChromaPanel(OxCamera* camera);
  void linkSamplePanel(OxCamera* camera);
  void linkBitdepthPanel(OxCamera* camera);
  void linkFlipPanel(OxCamera* camera);
  void linkHistogramPanel(OxCamera* camera);
  void linkMiscPanel(OxCamera* camera);
  void linkTecPanel(OxCamera* camera);
  void linkHeatPanel(OxCamera* camera);
  void linkDfcPanel();
  void linkFfcPanel(OxCamera* camera);
  void linkFpncPanel(OxCamera* camera);
  void linkGainPanel(OxCamera* camera);
  void linkHostToCamera(OxCamera* camera);
  void failOpen();
  // The live view for a camera's title: the one left open by an earlier
  // camera of that title, or a new one.
  OxVideoView* liveViewFor(const QString& title);
  // Camera events that move several controls.
  void showAutoExposureTime(uint32_t microseconds);
  void showWhiteBalanceMode(int mode);
  void onParamsReloaded();
  // Moves both exposure sliders to the time and hands it to the camera.
  void applyExposureTime(uint32_t microseconds);
  int64_t exposureTop() const;
  void fillExposureAndColour(const ParamsCfg& cfg);
  void fillBalanceAndHistogram(const ParamsCfg& cfg);
  void fillModes(const ParamsCfg& cfg);
  void fillProcessingAndCooling(const ParamsCfg& cfg);
  void buildModePanels();
  // The current capture, exposure, white-balance and chroma panels for the
  // open camera's kind (and, for the second library, its device's controls).
  void chooseCurrentPanels(int kind, const ParamsCfg& cfg);
  void showModePanels(int kind, const ParamsCfg& cfg);
  void dropCameraLinks();
  // A correction run's progress: "done / wanted", or the end of the run,
  // which the status line tells with the text of `capturedKey`.
  void showCorrectionProgress(OxCorrectionPanel* panel, const char* capturedKey, int step, int total);
  // The reference of a correction (kEvtDfcEnded, kEvtFfcEnded or
  // kEvtFpncEnded) is gone: its panel can no longer switch it.
  void onCorrectionDropped(eEvent event);
  void installHistogram();
  static void histogramCallback(const float* grey, const float* red, const float* green, const float* blue,
                                void* context);

  QList<OxPanel*> m_layoutPanels;
  QList<OxPanel*> m_allPanels;
  OxContext* m_context;
  QVBoxLayout* m_panelLayout = nullptr;
  OxCamListPanel* m_camListPanel = nullptr;
  OxCapturePanel* m_capturePanel = nullptr;
  OxNCapturePanel* m_normalCapturePanel = nullptr;
  // Only in the customer's builds (organisation "Morav").
  OxCapturePanel* m_customerPanel = nullptr;
  OxNExpPanel* m_nExpPanel = nullptr;
  OxLLExpPanel* m_llExpPanel = nullptr;
  OxExpPanel* m_expPanel = nullptr;
  OxTWBPanel* m_twbPanel = nullptr;
  // The balance panels of the other camera kinds: automatic with a
  // temperature, red/green/blue gains in both variants, gains with a region.
  OxAWBPanel* m_awbPanel = nullptr;
  OxRGBWBPanel* m_rgbWbPanels[2] = {};
  OxROIWBPanel* m_roiWbPanel = nullptr;
  OxWBPanel* m_wbPanel = nullptr;
  OxColorPanel* m_colorPanel = nullptr;
  OxHistPanel* m_histPanel = nullptr;
  OxBBPanel* m_bbPanel = nullptr;
  OxBlackLevelPanel* m_blackLevelPanel = nullptr;
  OxPowerPanel* m_powerPanel = nullptr;
  OxFramePanel* m_framePanel = nullptr;
  OxChromaPanel* m_chromaPanels[2] = {};
  OxChromaPanel* m_chromaPanel = nullptr;
  OxFlipPanel* m_flipPanel = nullptr;
  OxSamplePanel* m_samplePanel = nullptr;
  OxBitdepthPanel* m_bitdepthPanel = nullptr;
  OxTecPanel* m_tecPanel = nullptr;
  OxHeatPanel* m_heatPanel = nullptr;
  OxMiscPanel* m_miscPanel = nullptr;
  OxGainPanel* m_gainPanel = nullptr;
  OxDfcPanel* m_dfcPanel = nullptr;
  OxFfcPanel* m_ffcPanel = nullptr;
  OxFpncPanel* m_fpncPanel = nullptr;
  OxTriggerPanel* m_triggerPanel = nullptr;
  // Frame-rate and pixel-format connections made once per open camera.
  QList<QMetaObject::Connection> m_cameraLinks;
  QMetaObject::Connection m_frameRateToHost;
  QMetaObject::Connection m_frameRateToCamera;
  QMetaObject::Connection m_pixelFormatToCamera;
  int m_previousBitMode = 0;
  // Read by the library's frame thread in the histogram callback.
  std::atomic<bool> m_histogramShown{false};
  OxCamera* m_camera = nullptr;
  QPointer<OxVideoView> m_liveView;                   // the open camera's
  QHash<QString, QPointer<OxVideoView>> m_liveViews;  // by title, with those left open
  TriggerOption m_triggerOption;
  uint32_t m_lastExpTime = 0;
  QTimer* m_infoTimer = nullptr;
  // The connected devices of every kind, and the cameras made for them.
  OxCameraFactory m_cameras;
  bool m_greyBlackBalance = false;
  bool m_triggerCamera = false;
  // Whether the current chroma panel suits the open camera.
  bool m_chromaPanelShown = false;
  // The folder the running time-lapse last wrote an image into.
  QString m_autoCapFolder;
  int32_t m_expStep = 1;
  int m_enumerations = 0;
};
