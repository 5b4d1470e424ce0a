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

#include "camera/camera_params.h"
#include "camera/camera_types.h"
#include "panels/cam_list_panel.h"
#include "shell/frame_widgets.h"
#include "shell/sdk_table.h"
#include "views/view.h"

class OxCamera;
class OxCapturePanel;
class OxContext;
class OxNCapturePanel;
class OxPanel;
class OxVideoView;
class QTimer;
class QVBoxLayout;

enum eErrors : int {};
enum eWarnings : int {};
Q_DECLARE_METATYPE(eErrors)
Q_DECLARE_METATYPE(eWarnings)

// Panel groups whose collapsed state is stored in "PanelStatus", in the
// order of their keys.
enum PanelGroup : int {
  kGroupCamList, kGroupCapture, kGroupExposure, kGroupBb, kGroupBlacklevel, kGroupWb,
  kGroupColor, kGroupChroma, kGroupFrameSpeed, kGroupFlip, kGroupPower, kGroupSample,
  kGroupBitdepth, kGroupHist, kGroupDfc, kGroupFfc, kGroupFpnc, kGroupMisc, kGroupTec,
  kGroupHeat, kGroupGain, kGroupCount
};

class OxCtrlPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMaxLibraryDevices = 128;
  static constexpr int kMaxSecondDevices = 64;

  OxCtrlPanel(OxContext* context, QWidget* parent = nullptr);
  ~OxCtrlPanel() override;

  OxContext* context() const { return m_context; }

  int enumerationCount() const { return m_enumerations; }
  int cameraCount() const { return m_cameraCount; }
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
  const QList<OxPanel*>& layoutPanels() const { return m_layoutPanels; }
  const QList<OxPanel*>& allPanels() const { return m_allPanels; }
  bool isTriggerCamera() const { return m_triggerCamera; }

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

 private:
  void buildPanels();
  void buildLayout();
  void addSecondLibraryCameras();
  OxCamera* createCamera(const OXCamList& entry);
  void failOpen();
  // The live view for a camera's title: the one left open by an earlier
  // camera of that title, or a new one.
  OxVideoView* liveViewFor(const QString& title);
  // Camera events that move several controls.
  void showAutoExposureTime(uint32_t microseconds);
  void onParamsReloaded();

  QList<OxPanel*> m_layoutPanels;
  QList<OxPanel*> m_allPanels;
  OxContext* m_context;
  QVBoxLayout* m_panelLayout = nullptr;
  OxCamListPanel* m_camListPanel = nullptr;
  OxCapturePanel* m_capturePanel = nullptr;
  OxNCapturePanel* m_normalCapturePanel = nullptr;
  OxCamera* m_camera = nullptr;
  QPointer<OxVideoView> m_liveView;  // the open camera's
  QHash<QString, QPointer<OxVideoView>> m_liveViews;  // by title, with those left open
  TriggerOption m_triggerOption;
  uint32_t m_lastExpTime = 0;
  QTimer* m_infoTimer = nullptr;
  std::array<CamDevice, kMaxLibraryDevices> m_libraryDevices{};
  CamDevice m_currentLibraryDevice{};
  std::array<PalvoDevice, kMaxSecondDevices> m_secondDevices{};
  PalvoDevice m_currentSecondDevice{};
  bool m_greyBlackBalance = false;
  bool m_triggerCamera = false;
  int32_t m_expStep = 1;
  int m_enumerations = 0;
  int m_cameraCount = 0;
};
