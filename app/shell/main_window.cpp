/*
 * Assembles the main window and keeps its parts in step with the context, which holds the current
 * view and camera. A view reported by the context becomes a tab, a tab change sets the context's
 * current view, and the context's answering signal refreshes the zoom box, the save action, the
 * bars and the status items. Settings flow from the store into the widgets while they are built
 * and are collected again in saveSettings. The build steps depend on one another, so their order
 * in the constructor matters.
 */
#include "main_window.h"

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "frame_widgets.h"
#include "host/device_monitor.h"
#include "tab_widget.h"
#include "views/measure_bar.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  // Comes first because the context, the language and the builders below take their values from
  // m_settings.
  loadSettings();
  m_context = new OxContext(this);
  m_context->setSaveChoices({m_settings.defaultWorkDir, m_settings.defaultImgFmt, m_settings.measureWithLayer});
  m_context->setProcessServices(this);
  connect(m_context, &OxContext::viewOpened, this, &MainWindow::onViewOpened);
  connect(m_context, &OxContext::currentViewChanged, this, &MainWindow::onCurrentViewChanged);
  connect(m_context, &OxContext::currentCameraChanged, this, &MainWindow::onCurrentCameraChanged);
  // Has to precede the builders, which fetch their texts with langText while creating the widgets.
  loadLanguage(g_langTable, m_settings.language);
  buildStatusBar();
  // Connects the control panel to the status items, so buildStatusBar must have run; buildToolBars
  // in turn connects to the control panel made here.
  buildDocks();
  buildCentralArea();
  buildToolBars();
  buildFileCommands();
  setStyleSheet(";");
  // Runs after the widgets are built, because its connections need the control panel.
  startLibraries();
  setFocusPolicy(Qt::ClickFocus);
  // Gives the corner to the left dock area, so the camera dock reaches the bottom and the
  // measurement dock starts to its right.
  setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
}

// The context is the first child and goes first: the tabs must not report
// their removal to it while the children are deleted.
MainWindow::~MainWindow() {
  if (m_tabWidget) disconnect(m_tabWidget, nullptr, this, nullptr);
}

void MainWindow::loadSettings() {
  const auto store = openSettingsStore();
  m_settings = readMainSettings(*store);
}

void MainWindow::saveSettings() {
  // The save choices can change in the context while the program runs, so they are copied back
  // before writing; otherwise the values read at start would be stored again.
  const SaveChoices& save = m_context->saveChoices();
  m_settings.defaultWorkDir = save.folder;
  m_settings.defaultImgFmt = save.filter;
  m_settings.measureWithLayer = save.withLayer;
  const auto store = openSettingsStore();
  // Without a measurement bar the index read at start is kept.
  const int calibrationIndex = m_measureBar ? m_measureBar->magnifyBox()->currentIndex() : m_settings.calibrationIndex;
  writeMainSettings(*store, m_settings, calibrationIndex);
}

void MainWindow::buildStatusBar() {
  auto item = [this] { return new OxStatusBarItem(QString(), this); };
  m_recordItem = item();
  m_fpsItem = item();
  m_tempItem = item();
  m_sizeItem = item();
  m_resItem = item();
  m_autoCapItem = item();
  // This list, not the order of creation, sets the order from left to right. The items start with
  // empty texts and so start hidden.
  for (OxStatusBarItem* i : {m_autoCapItem, m_recordItem, m_fpsItem, m_tempItem, m_sizeItem, m_resItem})
    statusBar()->addPermanentWidget(i);
}

void MainWindow::buildDocks() {
  m_dockBar = new OxDockBar(this);
  // The bar starts hidden because the camera dock is shown first. The dock title's hideDock and
  // the bar's sideBarHidden lead to the two handlers that swap them.
  m_dockBar->hide();
  addToolBar(Qt::LeftToolBarArea, m_dockBar);
  connect(m_dockBar, &OxDockBar::sideBarHidden, this, &MainWindow::onShowSideDocks);

  m_cameraDock = new QDockWidget(langText("ids_camera"), this);
  m_cameraDock->setAllowedAreas(Qt::LeftDockWidgetArea);
  // Closable is the only feature set, so the dock can be neither moved nor floated.
  m_cameraDock->setFeatures(QDockWidget::DockWidgetClosable);
  auto* title = new OxDockTitle(1, m_cameraDock);
  m_cameraDock->setTitleBarWidget(title);
  addDockWidget(Qt::LeftDockWidgetArea, m_cameraDock);

  m_ctrlPanel = new OxCtrlPanel(m_context, this);
  m_ctrlPanel->setTriggerOption(m_settings.trigger);
  connect(m_ctrlPanel, &OxCtrlPanel::notifyFpsInfo, m_fpsItem, &OxStatusBarItem::setItemText);
  connect(m_ctrlPanel, &OxCtrlPanel::notifyRecordInfo, m_recordItem, &OxStatusBarItem::setItemText);
  connect(m_ctrlPanel, &OxCtrlPanel::notifyAutoCapInfo, m_autoCapItem, &OxStatusBarItem::setItemText);
  connect(m_ctrlPanel, &OxCtrlPanel::notifyTempInfo, m_tempItem, &OxStatusBarItem::setItemText);
  connect(m_ctrlPanel, &OxCtrlPanel::errorOccured, this, &MainWindow::handleError);
  connect(m_ctrlPanel, &OxCtrlPanel::warnOccured, this, &MainWindow::handleWarning);
  connect(title, &OxDockTitle::hideDock, this, &MainWindow::onHideSideDocks);
  connect(m_ctrlPanel, &OxCtrlPanel::panelsLaidOut, this, &MainWindow::reLayoutActions);
  m_cameraDock->setWidget(m_ctrlPanel);
  m_cameraDock->raise();
  // Called once by hand, since a panelsLaidOut sent during the panel's construction would have
  // come before the connection above.
  reLayoutActions();
}

void MainWindow::buildCentralArea() {
  auto* layout = new QVBoxLayout;
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  m_tabWidget = new OxTabWidget(this);
  connect(m_tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurTabChanged);
  layout->addWidget(m_tabWidget);

  m_infoBtn = new QToolButton(this);
  m_infoBtn->setFixedSize(dpiScaled(20), dpiScaled(12));
  m_infoBtn->setStyleSheet(
      "QToolButton:hover{ background:light gray } QToolButton{ border-radius:6px; "
      "background:transparent}");
  layout->addWidget(m_infoBtn, 0, Qt::AlignHCenter | Qt::AlignBottom);

  m_measureInfo = new OxMeasureInfo;
  m_measureInfo->setColumnsVisible(m_settings.measureColumns);
  m_measureTabs = new QTabWidget;
  m_measureTabs->setTabPosition(QTabWidget::South);
  m_measureTabs->addTab(m_measureInfo, langText("ids_measurement"));

  m_measureDock = new QDockWidget(this);
  m_measureDock->setAllowedAreas(Qt::BottomDockWidgetArea);
  m_measureDock->setFeatures(QDockWidget::DockWidgetClosable);
  // An empty widget in place of the title bar leaves the dock without a visible title.
  m_measureDock->setTitleBarWidget(new QWidget(m_measureDock));
  m_measureDock->setWidget(m_measureTabs);
  addDockWidget(Qt::BottomDockWidgetArea, m_measureDock);

  // The up arrow goes with a hidden dock; onInfoBtnClicked changes the two together.
  m_infoBtn->setArrowType(Qt::UpArrow);
  m_measureDock->hide();
  m_measureDockHeight = m_measureDock->sizeHint().height();
  connect(m_infoBtn, &QToolButton::clicked, this, &MainWindow::onInfoBtnClicked);
  connect(m_measureInfo, &OxMeasureInfo::postTableMsg, this, &MainWindow::onRecvTableMsg);

  auto* central = new QWidget;
  central->setLayout(layout);
  setCentralWidget(central);
}

void MainWindow::buildToolBars() {
  // Switches off QMainWindow's own context menu, through which docks and tool bars could be shown
  // or hidden behind the window's back.
  setContextMenuPolicy(Qt::NoContextMenu);
  buildMainToolBar();
  buildMeasureBar();
  m_advBar = new OxAdvBar;
  addToolBar(Qt::TopToolBarArea, m_advBar);
  connect(m_advBar, &OxAdvBar::process, m_ctrlPanel, &OxCtrlPanel::onProcess);
}

void MainWindow::buildMainToolBar() {
  auto* bar = new QToolBar(this);
  bar->setStyleSheet(";");
  bar->setIconSize(QSize(g_toolIconSize, g_toolIconSize));
  bar->setAllowedAreas(Qt::TopToolBarArea);
  bar->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, bar);
  auto action = [this](const char* icon, const char* key) { return new QAction(QIcon(icon), langText(key), this); };
  m_openAct = action(":/images/open.svg", "ids_open");
  m_openAct->setShortcut(QKeySequence::Open);
  m_saveAct = action(":/images/save.svg", "ids_save");
  m_saveAct->setShortcut(QKeySequence::Save);
  // Saving stays off until onCurrentViewChanged finds a modified view that is not being processed.
  m_saveAct->setEnabled(false);
  m_quickSaveAct = action(":/images/qsave.svg", "ids_quicksave");
  m_quickSaveAct->setShortcut(QKeySequence(Qt::Key_F4));
  m_quickSaveAct->setEnabled(false);
  m_autoCapAct = action(":/images/acstart.svg", "ids_videostarttimelapse");
  m_autoCapAct->setEnabled(false);
  m_settingsAct = action(":/images/set.svg", "ids_option");
  m_aboutAct = action(":/images/about.svg", "ids_about");
  // The box starts empty; onCurrentViewChanged fills it with the zoom steps once there is a view.
  m_zoomBox = new QComboBox(this);
  m_zoomBox->setToolTip(langText("ids_zoom"));
  bar->addActions({m_openAct, m_saveAct, m_quickSaveAct, m_autoCapAct});
  bar->addWidget(m_zoomBox);
  bar->addActions({m_settingsAct, m_aboutAct});
  connect(m_quickSaveAct, &QAction::triggered, m_ctrlPanel, &OxCtrlPanel::onQuickSaveImage);
  connect(m_zoomBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::onCurZoomScaleIndexChanged);
}

void MainWindow::buildMeasureBar() {
  m_measureBar = new OxMeasureBar;
  m_measureBar->setParent(this);
  addToolBar(Qt::TopToolBarArea, m_measureBar);
  connect(m_measureBar, &OxMeasureBar::saveWithLayer, m_context, &OxContext::setSaveWithLayer);
  // The entries go in before the index that selects one of them. The clicked, unit and
  // magnification signals are connected only after these calls, so the starting values do not run
  // their handlers.
  m_measureBar->setMagnifications(m_settings.calibrations);
  m_measureBar->setLayerMode(m_settings.measureWithLayer);
  m_measureBar->setMagnificationIndex(m_settings.calibrationIndex);
  m_measureBar->setUnitIndex(0);
  connect(m_measureBar, &OxMeasureBar::clicked, this, &MainWindow::onMeasureToolClicked);
  connect(m_measureBar, &OxMeasureBar::curUnitChanged, this, &MainWindow::onMeasureUnitChanged);
  connect(m_measureBar, &OxMeasureBar::deleteAllClicked, this, &MainWindow::onDeleteAllClicked);
  connect(m_measureBar, &OxMeasureBar::curMagnifyChanged, this, &MainWindow::onMeasureMagnifyChanged);
  connectMeasureCommands();
}

// The tool bar's kind becomes the tool of the current canvas's manager.
void MainWindow::onMeasureToolClicked(eActType type) {
  OxView* view = currentView();
  OxMeasureManager* manager = view ? view->measureManager() : nullptr;
  const int tool = toolOfActType(int(type));
  // A missing view, a view without a manager or a kind that maps to 0 or less leaves the current
  // tool as it is.
  if (manager && tool > 0) manager->setTool(tool);
}

// Every canvas shows its values in the unit of the tool bar.
void MainWindow::onMeasureUnitChanged(int index) {
  // Only open tabs need the change here, since addView gives a later view the bar's unit. Tabs
  // without a measurement manager are skipped.
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    auto* view = qobject_cast<OxView*>(m_tabWidget->widget(i));
    OxMeasureManager* manager = view ? view->measureManager() : nullptr;
    if (!manager) continue;
    manager->setUnit(index);
    manager->requestUpdate();
  }
}

void MainWindow::startLibraries() {
  // Both libraries get this window as the context pointer of their callbacks, so it has to stay
  // valid for as long as they may call back.
  sdkCall<kSlotGigeEnable>(&hotPlugCallback, static_cast<void*>(this));
  // Connected before the second callback is registered, so the panel is already listening when the
  // first event arrives.
  connect(this, &MainWindow::velqnamEvent, m_ctrlPanel, &OxCtrlPanel::onSecondLibEvent);
  sdkCall<kSlotPalvoInit>(&secondLibEventCallback, static_cast<void*>(this));
  sdkCall<kSlotPalvoPriFlag>(0, 1);
  m_deviceMonitor = new OxDeviceMonitor(this);
  connect(m_deviceMonitor, &OxDeviceMonitor::devNodesChanged, this, &MainWindow::onDevNodesChanged);
}

QList<QAction*> MainWindow::toolActions() const {
  return {m_openAct, m_saveAct, m_quickSaveAct, m_autoCapAct, m_settingsAct, m_aboutAct};
}

bool MainWindow::selectTabByTitle(const QString& title) {
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    // Compares the whole tab text, so a tab marked with "*" is not found by its bare title. The
    // first match wins.
    if (m_tabWidget->tabText(i) == title) {
      m_tabWidget->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

OxView* MainWindow::videoView() const {
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    auto* view = qobject_cast<OxView*>(m_tabWidget->widget(i));
    // Returns the first live view in tab order, or null when no tab holds one.
    if (view && view->viewType() == kViewLive) return view;
  }
  return nullptr;
}

// Entry 0 of the magnification box is "NA": no calibration.
Calibration MainWindow::getCurCalibration() const {
  const int i = m_measureBar ? m_measureBar->magnifyBox()->currentIndex() : 0;
  // Box entries are one ahead of the list: with two calibrations, entries 1 and 2 give items 0 and
  // 1, while -1, 0 and 3 give a default Calibration.
  if (i < 1 || i > m_settings.calibrations.size()) return Calibration();
  return m_settings.calibrations.at(i - 1);
}

void MainWindow::setAdvBarEnabled(bool on) {
  // Stopping comes first because it leaves the enabled states untouched; the next call then sets
  // both actions alike.
  m_advBar->stopProcess();
  m_advBar->setActionsEnabled(on);
}

void MainWindow::enableAutoCapAction(bool on) { m_autoCapAct->setEnabled(on); }

// Untitled images, EDF results and stitched results are counted separately, and a counter is
// raised before it is used. The comparison is with the texts of the loaded language, so callers
// must pass exactly those; other titles come back unchanged.
QString MainWindow::numberedTitle(const QString& title) {
  if (title.isEmpty()) return QString::number(++m_imageCounter);
  if (title == langText("ids_edf")) return title + QString::number(++m_edfCounter);
  if (title == langText("ids_stitch")) return title + QString::number(++m_stitchCounter);
  return title;
}

void MainWindow::onViewOpened(OxView* view, const ViewPlacement& placement) {
  const QSize size = placement.imageSize;
  // The view's resolution is the calibration's times the placement's scale: 2.0 with a scale of
  // 0.5 gives 1.0.
  addView(view, placement.title, size.width(), size.height(),
          getCurCalibration().resolution * placement.resolutionScale, placement.makeCurrent);
}

void MainWindow::addView(OxView* view, QString title, int width, int height, double resolution, bool makeCurrent) {
  // A title that already has a tab brings that tab forward and adds nothing. Numbering comes
  // later, so an empty title does not match an earlier numbered tab.
  if (!view || selectTabByTitle(title)) return;
  OxView* current = currentView();
  if (current && current->measureManager()) current->measureManager()->setTool(1);
  // Holds back repainting until the tab is complete. It has to be switched on again at the end, or
  // the window would stay frozen.
  setUpdatesEnabled(false);
  view->setSaveChoices(m_context->sharedSaveChoices());
  connect(view, &OxView::customMeasureMsg, this, &MainWindow::onRecvCustomMsg);
  connect(view, &OxView::profileMsg, this, &MainWindow::onRecvProMsg);
  // A zoom made in the view moves the box, and the box's change then reaches the current view
  // through onCurZoomScaleIndexChanged.
  connect(view, &OxView::scaleIndexChanged, m_zoomBox, &QComboBox::setCurrentIndex);
  connect(view, &OxView::close, this, &MainWindow::onViewClosed);
  connect(view, &OxView::canvChanged, this, &MainWindow::updateStatusBar);
  connect(view, &OxView::canUndoChanged, this, &MainWindow::onCanUndoChanged);
  // A save asked for on closing tells its file as the save command does.
  connect(view, &OxView::imageSaved, this, [this](const QString& path) {
    statusBar()->showMessage(formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(path)}));
  });
  title = numberedTitle(title);
  // The star is added after numbering, which compares the bare title with the language texts.
  if (view->isModified()) title += "*";
  view->resetImage(width, height);
  if (OxMeasureManager* manager = view->measureManager()) {
    manager->setResolution(resolution);
    manager->setUnit(m_measureBar->unitBox()->currentIndex());
    manager->setDefaultPens(m_settings.defaultPens);
    manager->requestUpdate();
  }
  // The first tab of an empty QTabWidget becomes current by itself, so currentChanged can fire
  // inside this call even when makeCurrent is false. The view is therefore connected, sized and
  // calibrated beforehand.
  const int index = m_tabWidget->addTab(view, title);
  if (makeCurrent) m_tabWidget->setCurrentIndex(index);
  setUpdatesEnabled(true);
}

void MainWindow::updateStatusBar() {
  const OxView* view = currentView();
  if (!view) {
    // The time-lapse item is missing from both lists, so its text survives a change of tab.
    for (OxStatusBarItem* i : {m_recordItem, m_tempItem, m_fpsItem, m_sizeItem, m_resItem}) i->setItemText(QString());
    return;
  }
  m_sizeItem->setItemText(view->sizeText());
  m_resItem->setItemText(view->resolutionText());
  if (view->viewType() == kViewLive) {
    // For a live view only the frame rate is fetched; the record and temperature texts stay as the
    // control panel's signals last set them.
    m_fpsItem->setItemText(m_ctrlPanel->fpsInfoText());
  } else {
    for (OxStatusBarItem* i : {m_recordItem, m_tempItem, m_fpsItem}) i->setItemText(QString());
  }
}

// The current tab is the context's current view.
void MainWindow::onCurTabChanged(int index) {
  // When the last tab goes, the index is -1 and widget() returns null, so the context gets no
  // current view.
  m_context->setCurrentView(qobject_cast<OxView*>(m_tabWidget->widget(index)));
}

// Follows the current view: the zoom steps, the save action and the status bar.
void MainWindow::onCurrentViewChanged(OxView* view) {
  // Clearing and refilling the box changes its index. Unblocked, this would call
  // onCurZoomScaleIndexChanged and force the view to the first zoom step.
  QSignalBlocker block(m_zoomBox);
  m_zoomBox->clear();
  if (view) {
    for (int i = 0; i < g_zoomCount; ++i) m_zoomBox->addItem(QString("%1%").arg(kZoomTable[i]));
    // Fitting comes before scaleIndex is read, so the box shows the resulting step. A view already
    // fitted keeps its zoom.
    if (!view->fitted()) view->zoomToFit();
    m_zoomBox->setCurrentIndex(view->scaleIndex());
  }
  m_saveAct->setEnabled(view && view->isModified() && !view->processing());
  m_measureBar->setEnabled(view && view->supportsLayer());
  followViewInBars(view);
  updateStatusBar();
}

// The processing and time-lapse actions need a camera.
void MainWindow::onCurrentCameraChanged(OxCamera* camera) {
  // A change of camera also ends a running process, as setAdvBarEnabled stops it first.
  setAdvBarEnabled(camera != nullptr);
  enableAutoCapAction(camera != nullptr);
}

// A processed view that closes stops the processing bar's run.
void MainWindow::onViewClosed(eViewType type) {
  // While a process runs, the other action is disabled; this enables both again if a camera is
  // still current.
  if (type == kViewProcessed) setAdvBarEnabled(m_context->currentCamera() != nullptr);
}

void MainWindow::onCurZoomScaleIndexChanged(int index) {
  OxView* view = currentView();
  // The check drops the index -1 that an empty box reports.
  if (view && index >= 0 && index < g_zoomCount) view->setZoomPercent(kZoomTable[index]);
}

void MainWindow::onInfoBtnClicked() {
  // isHidden tells whether the dock itself was hidden, regardless of whether the window is on
  // screen, so it works as the toggle's state.
  const bool show = m_measureDock->isHidden();
  m_measureDock->setVisible(show);
  m_infoBtn->setArrowType(show ? Qt::DownArrow : Qt::UpArrow);
}

void MainWindow::onRecvProMsg(int*, int, bool) {}
