#pragma once
// The application's one top-level window: tabs of image views in the middle,
// the camera dock on the left, the measurement dock below, the tool bars on
// top and the status bar. It owns the context through which the other parts
// talk, shows the views offered to the context, and follows the context's
// current camera and view with its bars; nothing reaches into it.

#include <QFileInfo>
#include <QMainWindow>

#include "context/context.h"
#include "ctrlpanel/ctrl_panel.h"
#include "main_settings.h"
#include "measure/measure_types.h"
#include "views/view.h"

class QComboBox;
class QDockWidget;
class QToolButton;
class QTabWidget;
class OxAdvBar;
class OxDockBar;
class OxDeviceMonitor;
class OxMeasureBar;
class OxMeasureInfo;
class OxStatusBarItem;
class OxTabWidget;
class OxImageView;
class OxVideoView;
class OxAutoCaptureDlg;
class OxSetDlg;
class OxTriggerOptionDlg;

// Window message and parameter that announce a change of device nodes.
constexpr uint32_t kWmDeviceChange = 0x219;
constexpr uintptr_t kDbtDevNodesChanged = 7;
// Native messages that the host layer hands to nativeEvent.
struct HostWindowMessage {
  uint32_t message;
  uintptr_t wParam;
};
extern const char kHostMessageType[];

void hotPlugCallback(void* context);
void secondLibEventCallback(int event, int value, void* context);

class MainWindow : public QMainWindow, public OxCaptureServices, public OxProcessServices {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  QSize sizeHint() const override { return QSize(1000, 800); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  void addView(OxView* view, QString title, int width, int height, double resolution, bool makeCurrent);
  bool selectTabByTitle(const QString& title);
  OxView* videoView() const;
  Calibration getCurCalibration() const;
  void setAdvBarEnabled(bool on) override;
  void enableAutoCapAction(bool on);
  OxContext* context() const { return m_context; }
  OxView* currentView() const { return m_context->currentView(); }
  void updateStatusBar();
  void updateMeasureItem(int index);
  bool handleShortcutKey(int key);

  void loadSettings();
  void saveSettings();
  const MainSettings& settings() const { return m_settings; }

  // The save choices live in the context while the window is open.
  QString saveFolder() const { return m_context->saveChoices().folder; }
  void setSaveFolder(const QString& folder) { m_context->setSaveFolder(folder); }
  QString saveFilter() const { return m_context->saveChoices().filter; }
  void setSaveFilter(const QString& filter) { m_context->setSaveFilter(filter); }

  OxCtrlPanel* ctrlPanel() const { return m_ctrlPanel; }
  OxTabWidget* tabWidget() const { return m_tabWidget; }
  QComboBox* zoomBox() const { return m_zoomBox; }
  QDockWidget* cameraDock() const { return m_cameraDock; }
  OxDockBar* dockBar() const { return m_dockBar; }
  QDockWidget* measureDock() const { return m_measureDock; }
  OxMeasureBar* measureBar() const { return m_measureBar; }
  OxMeasureInfo* measureInfo() const { return m_measureInfo; }
  // Writes the measurement table's visible rows as CSV; false when the file
  // cannot be written.
  bool exportMeasurements(const QString& path);
  QList<QAction*> toolActions() const;

  // Services for the camera layer: automatic paths, the time-lapse in force
  // (the time-lapse dialog's, or the customer panel's while its timed
  // capture runs), and the writing of quick-saved frames.
  QString getSaveFilePath(int medium) override;
  QString getAutoCapFilePath() override;
  double getAutoCapInterval() override;
  int getAutoCapNumber() override;
  int getAutoCapTotalTime() override;
  int getAutoCapLight() override;
  bool liveViewIsCurrent() override;
  bool writeLiveCapture(const QImage& image, const QString& path, double resolutionScale) override;
  void setCustomCapture(bool running);
  double getCurResolution();
  int getCurUnit();
  void endProcess() override;
  // The tabs of live processes: opened for the camera layer, which hands
  // them its results; proView is the first tab whose run goes on.
  bool openProcessView(OxCamera* camera, eProcessKind kind, QSize size, COxProcessor* processor) override;
  int processViewKind() override;
  void showStitchImage(const StitchResult& result) override;
  void setStitchExpanding(bool expanding) override;
  void showEdfFrame(const void* data, int w, int h) override;
  OxView* proView() const;
  OxSetDlg* settingsDialog() const { return m_setDlg; }
  OxAutoCaptureDlg* autoCaptureDialog() const { return m_autoCapDlg; }
  OxTriggerOptionDlg* triggerOptionDialog() const { return m_triggerDlg; }
  QAction* autoCapAction() const { return m_autoCapAct; }

 signals:
  void velqnamEvent(uint event, uint value);

 public slots:
  void onCurZoomScaleIndexChanged(int index);
  void onCurTabChanged(int index);
  void onCurrentViewChanged(OxView* view);
  void onCurrentCameraChanged(OxCamera* camera);
  void onViewOpened(OxView* view, const ViewPlacement& placement);
  void onViewClosed(eViewType type);
  void onHideSideDocks();
  void onShowSideDocks(bool folder);
  void handleError(eErrors code);
  void handleWarning(eWarnings code);
  void onRecvCustomMsg(eMMsg msg, int value);
  void onRecvProMsg(int* data, int row, bool gray);
  void onRecvTableMsg(eMMsg msg, int value);
  void onInfoBtnClicked();
  void onCanUndoChanged(bool canUndo);
  void onDevNodesChanged();
  void onMeasureToolClicked(eActType type);
  void onMeasureUnitChanged(int index);
  void onMeasureMagnifyChanged(int index);
  void onDeleteAllClicked();
  // Files, captures and the about box.
  void onOpenImage();
  void onShowImage(const QFileInfo& fileinfo);
  void onSaveImage();
  void onMultiTrigger(QImage img);
  void onAutoCap();
  void onOpenTriggerOptionDlg();
  void onTriggerCounterReset();
  void onOpenAbout();
  void onSetting();
  // View and measurement commands (main_window_view.cpp).
  void onScaleBarClicked();
  void onCalibrationClicked();
  void onCalibrationComplete(Calibration calibration);
  void onCalibrationApply(double resolution);
  void onResLabelDoubleClicked();
  void onNotifyProfile();
  void onExportClicked();
  void onHistImageChanged(QImage& img);
  void reLayoutActions();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

 private:
  void buildStatusBar();
  void buildDocks();
  void buildCentralArea();
  void buildToolBars();
  void buildMainToolBar();
  void buildMeasureBar();
  void startLibraries();
  QString numberedTitle(const QString& title);
  bool zoomByWheel(int delta);
  void keepDockSizes();
  void refreshMeasureItems(bool all);
  void showMessage(const QString& text);
  void buildFileCommands();
  void setAutoCapFace(bool running);
  // View and measurement commands (main_window_view.cpp).
  void connectMeasureCommands();
  void followViewInBars(OxView* view);
  void reloadMeasureTable();
  OxMeasureManager* currentManager() const;
  double getCurResolution() const;

  MainSettings m_settings;
  OxContext* m_context = nullptr;
  OxTabWidget* m_tabWidget = nullptr;
  QTabWidget* m_measureTabs = nullptr;
  OxCtrlPanel* m_ctrlPanel = nullptr;
  QComboBox* m_zoomBox = nullptr;
  QAction* m_openAct = nullptr;
  QAction* m_saveAct = nullptr;
  QAction* m_quickSaveAct = nullptr;
  QAction* m_autoCapAct = nullptr;
  QAction* m_settingsAct = nullptr;
  QAction* m_aboutAct = nullptr;
  OxStatusBarItem* m_recordItem = nullptr;
  OxStatusBarItem* m_fpsItem = nullptr;
  OxStatusBarItem* m_tempItem = nullptr;
  OxStatusBarItem* m_sizeItem = nullptr;
  OxStatusBarItem* m_resItem = nullptr;
  OxStatusBarItem* m_autoCapItem = nullptr;
  int m_imageCounter = 0;
  int m_edfCounter = 0;
  int m_stitchCounter = 0;
  bool m_mouseDown = false;
  bool m_wheelZoom = true;
  int m_measureDockHeight = 0;
  QDockWidget* m_cameraDock = nullptr;
  QDockWidget* m_measureDock = nullptr;
  OxDockBar* m_dockBar = nullptr;
  QToolButton* m_infoBtn = nullptr;
  OxMeasureInfo* m_measureInfo = nullptr;
  OxMeasureBar* m_measureBar = nullptr;
  OxAdvBar* m_advBar = nullptr;
  OxDeviceMonitor* m_deviceMonitor = nullptr;
  OxSetDlg* m_setDlg = nullptr;
  OxAutoCaptureDlg* m_autoCapDlg = nullptr;
  OxTriggerOptionDlg* m_triggerDlg = nullptr;
  bool m_customCapture = false;
};

// The message key of an error code; null for codes without a message.
const char* errorMessageKey(int code);
// Fills the exposure-range warning: each "%s" up to a following "<" takes the
// minimum, every other "%s" the maximum.
QString exposureWarningText(const QString& text, const QString& minimum, const QString& maximum);
