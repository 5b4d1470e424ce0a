#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QRadioButton>
#include <QSlider>
#include "../app/dialog_answer.h"
#include "camera/camera.h"
#include "camera/palvo/ncamera.h"
#include "camera/ucamera/ucamera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "context/context.h"
#include "host/device_monitor.h"
#include "measure/shape.h"
#include "measure/shape_factory.h"
#include "panels/black_panels.h"
#include "panels/capture_panel.h"
#include "panels/exposure_panel.h"
#include "panels/mode_panels.h"
#include "panels/wb_panel.h"
#include "shell/frame_widgets.h"
#include "shell/main_window.h"
#include "shell/tab_widget.h"
#include "support/tree_paths.h"
#include "views/aux_rect.h"
#include "views/image_view.h"
#include "views/live_canvas.h"
#include "views/live_view.h"
#include "views/measure_manager.h"
#include "views/pro_view.h"

namespace {
// A live view that notes the size of every frame it is handed.
class RecordingLiveView : public OxVideoView {
 public:
  void updateFrame(const void* data, int w, int h) override {
    sizes << QSize(w, h);
    OxVideoView::updateFrame(data, w, h);
  }
  QList<QSize> sizes;
};
}  // namespace

// The host on the simulated cameras of VANTREL_SIM: a colour UCMOS01200KPA
// and a monochrome UCMOS00390KMA.
class HostTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;
  QByteArray m_sim;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  OxTabWidget* tabs() { return m_window->tabWidget(); }
  QStringList listedNames() {
    QStringList names;
    for (const OXCamList& e : host()->camListPanel()->cameras()) names << e.name;
    return names;
  }
  // Clicks the line of the camera, as the user does.
  void openCamera(const QString& name) {
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    for (int i = 0; i < list.size(); ++i)
      if (list[i].name == name) host()->camListPanel()->onCamClicked(i);
  }
  static QString liveTitle(const QString& name) { return langText("ids_video") + "[" + name + "]"; }

 private slots:
  void initTestCase() {
    m_sim = qgetenv("VANTREL_SIM");
    QVERIFY(!m_sim.isEmpty());
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
  }
  void init() {
    qputenv("VANTREL_SIM", m_sim);
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
    store->sync();
    m_window = std::make_unique<MainWindow>();
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
    qunsetenv("PALVO_SIM");
  }

  void listShowsTheCatalogueNames() {
    QStringList names = listedNames();
    names.sort();
    QCOMPARE(names, (QStringList{"UCMOS00390KMA", "UCMOS01200KPA"}));
    for (const OXCamList& e : host()->camListPanel()->cameras()) QCOMPARE(e.kind, 1);
    QVERIFY(!host()->capturePanel()->captureButton()->isEnabled());
  }

  // Second-library cameras are in the list the window starts with, after
  // the camera-library ones, without waiting for a device event.
  void secondLibraryCamerasAreListedAtStart() {
    qputenv("PALVO_SIM", "2");
    m_window = std::make_unique<MainWindow>();
    qunsetenv("PALVO_SIM");
    QList<int> kinds;
    for (const OXCamList& e : host()->camListPanel()->cameras()) kinds << e.kind;
    QCOMPARE(kinds, (QList<int>{kCameraLibrary, kCameraLibrary, kCameraSecondLib, kCameraSecondLib}));
  }

  // Without devices the list holds the placeholder, which opens nothing.
  void placeholderWithoutDevices() {
    qunsetenv("VANTREL_SIM");
    host()->enumCameras(false);
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().kind, 0);
    QCOMPARE(list.first().name, langText("ids_nodevice"));
    openCamera(langText("ids_nodevice"));
    QVERIFY(!host()->camera());
    QCOMPARE(tabs()->count(), 0);
  }

  // The processing bar's focus fusion runs on the open camera's frames into
  // a tab of its own; the second click ends it and the tab keeps the result.
  void processingBarRunsFocusFusion() {
    openCamera("UCMOS01200KPA");
    OxCamera* camera = host()->camera();
    QVERIFY(camera);
    auto* bar = m_window->findChild<OxAdvBar*>();
    QVERIFY(bar && bar->edfAction()->isEnabled());
    bar->edfAction()->trigger();
    QVERIFY(camera->isProcessing());
    auto* view = qobject_cast<OxEdfView*>(m_window->currentView());
    QVERIFY(view && view->processing());
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), langText("ids_edf") + "1*");
    QVERIFY(!bar->stitchAction()->isEnabled());
    const QImage grey = view->canvas()->image();
    QTRY_VERIFY_WITH_TIMEOUT(view->canvas()->image() != grey, 30000);
    bar->edfAction()->trigger();
    QVERIFY(!camera->isProcessing());
    QVERIFY(!view->processing());
    QVERIFY(bar->stitchAction()->isEnabled());
    QCOMPARE(tabs()->indexOf(view), tabs()->currentIndex());
  }

  // Opening shows the live tab with the camera's pictures; a second click
  // while one is open changes nothing.
  void openingCreatesTheLiveTab() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->tabText(0), liveTitle("UCMOS01200KPA"));
    QCOMPARE(tabs()->tabText(0), QString("Live[UCMOS01200KPA]"));
    auto* view = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(view);
    QCOMPARE(view->imageSize(), QSize(host()->camera()->frameHeader().width, host()->camera()->frameHeader().height));
    const QImage blank = view->canvas()->image();
    QTRY_VERIFY_WITH_TIMEOUT(view->canvas()->image() != blank, 10000);
    QVERIFY(host()->capturePanel()->captureButton()->isEnabled());
    QCOMPARE(host()->capturePanel()->previewCombo()->count(), host()->camera()->resolutions().size());
    for (OxPanel* panel : {static_cast<OxPanel*>(host()->camListPanel()), static_cast<OxPanel*>(host()->capturePanel()),
                           static_cast<OxPanel*>(host()->wbPanel())})
      QVERIFY(host()->layoutPanels().contains(panel));

    OxCamera* first = host()->camera();
    openCamera("UCMOS00390KMA");
    QCOMPARE(host()->camera(), first);
    QCOMPARE(tabs()->count(), 1);
  }

  // A snap opens an unsaved still tab with the pixels the camera captured.
  void snapCreatesAStillTab() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    QSignalSpy captured(host()->camera(), &OxCamera::imageCaptured);
    // The capture takes a frame of the running stream: its first frame shows
    // that it runs (a fixed pause need not on a loaded machine).
    QSignalSpy frames(host()->camera(), &OxCamera::frameReady);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 10000);
    host()->capturePanel()->captureButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(tabs()->count(), 2, 10000);
    QCOMPARE(captured.count(), 1);
    auto* still = qobject_cast<OxImageView*>(tabs()->widget(1));
    QVERIFY(still);
    QCOMPARE(tabs()->tabText(1), QString("1*"));
    QVERIFY(still->isModified());
    const QImage img = captured.at(0).at(0).value<QImage>();
    QVERIFY(!img.isNull());
    QCOMPARE(still->image().convertToFormat(QImage::Format_RGB888), img.convertToFormat(QImage::Format_RGB888));
    QCOMPARE(tabs()->currentIndex(), 0);
  }

  // Closing the window closes the live view, which closes the camera and
  // stores the panel states and the camera's settings.
  void closingWritesPanelStatusAndCameraSettings() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    host()->capturePanel()->hideGroupBox();
    {
      DialogAnswerer no({kMsgNo});
      QVERIFY(m_window->close());
    }
    QVERIFY(!host()->camera());
    auto store = openSettingsStore();
    store->sync();
    QVERIFY(store->childGroups().contains("PanelStatus"));
    QCOMPARE(store->value("PanelStatus/PanelCapture").toInt(), 1);
    QCOMPARE(store->value("PanelStatus/PanelCamList").toInt(), 0);
    QVERIFY(store->childGroups().contains("UCMOS01200KPA"));
    QVERIFY(!host()->capturePanel()->captureButton()->isEnabled());
    QCOMPARE(host()->capturePanel()->previewCombo()->count(), 0);
  }

  // A stored collapsed state comes back when the next camera opens.
  void storedStatesComeBack() {
    writeCameraSetting("PanelStatus", "PanelCapture", 1);
    writeCameraSetting("PanelStatus", "PanelCamList", 7);  // clamped to 1
    QVERIFY(!host()->capturePanel()->isGroupBoxHidden());
    openCamera("UCMOS00390KMA");
    QVERIFY(host()->camera());
    QVERIFY(host()->capturePanel()->isGroupBoxHidden());
    QVERIFY(host()->camListPanel()->isGroupBoxHidden());
  }

  // Closing the current live view as the user does closes its camera: the
  // context moves to the next view and drops the camera, and the panels and
  // the window's bars follow it.
  void closingTheCurrentViewMovesTheContext() {
    OxContext* context = m_window->context();
    openCamera("UCMOS01200KPA");
    OxCamera* camera = host()->camera();
    QVERIFY(camera);
    OxView* live = m_window->videoView();
    QCOMPARE(context->currentCamera(), camera);
    QCOMPARE(context->currentView(), live);
    QSignalSpy frames(camera, &OxCamera::frameReady);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 10000);  // the stream runs
    host()->capturePanel()->captureButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(tabs()->count(), 2, 10000);
    auto* still = qobject_cast<OxImageView*>(tabs()->widget(1));
    QVERIFY(still);
    QCOMPARE(context->currentView(), live);  // the still opened behind

    QSignalSpy views(context, &OxContext::currentViewChanged);
    QSignalSpy cameras(context, &OxContext::currentCameraChanged);
    QMetaObject::invokeMethod(tabs(), "closeWidgetAt", Q_ARG(int, 0));
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(views.count(), 1);
    QCOMPARE(views.at(0).at(0).value<OxView*>(), static_cast<OxView*>(still));
    QCOMPARE(context->currentView(), static_cast<OxView*>(still));
    QCOMPARE(m_window->currentView(), static_cast<OxView*>(still));
    QCOMPARE(cameras.count(), 1);
    QCOMPARE(context->currentCamera(), nullptr);
    QVERIFY(!host()->camera());
    QVERIFY(!host()->capturePanel()->captureButton()->isEnabled());
    QCOMPARE(host()->capturePanel()->previewCombo()->count(), 0);
    QVERIFY(!m_window->toolActions().at(3)->isEnabled());  // time-lapse needs a camera
    QCOMPARE(m_window->zoomBox()->currentIndex(), still->scaleIndex());
  }

  // Two cameras stream at once, each to a live view of its own: a frame of
  // one never reaches the other's view, whichever view is current.
  void framesReachOnlyTheirOwnCamerasView() {
    std::vector<CamDevice> records(128);
    QCOMPARE(sdkCall<kSlotDllEnumCamera>(records.data()), 2u);
    std::unique_ptr<OxUCamera> cameras[2];
    RecordingLiveView* views[2] = {};
    QSize sizes[2];
    for (int i = 0; i < 2; ++i) {
      cameras[i] = std::make_unique<OxUCamera>(records[i]);
      QCOMPARE(cameras[i]->open(), 0);
      sizes[i] = QSize(cameras[i]->frameHeader().width, cameras[i]->frameHeader().height);
      views[i] = new RecordingLiveView;
      views[i]->showCamera(cameras[i].get());
      QVERIFY(m_window->context()->openView(views[i], {cameras[i]->getTitle(), sizes[i], 1.0, true}));
    }
    QVERIFY(sizes[0] != sizes[1]);
    QCOMPARE(m_window->currentView(), static_cast<OxView*>(views[1]));
    QTRY_VERIFY_WITH_TIMEOUT(views[0]->sizes.size() >= 3 && views[1]->sizes.size() >= 3, 10000);
    for (int i = 0; i < 2; ++i) {
      cameras[i]->close();
      for (const QSize& size : views[i]->sizes) QCOMPARE(size, sizes[i]);
    }
  }

  // A device that leaves while its camera is open closes the camera and
  // reports the removal.
  void unplugClosesTheCamera() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    QSignalSpy errors(host(), &OxCtrlPanel::errorOccured);
    qunsetenv("VANTREL_SIM");
    DialogAnswerer ok({kMsgOk});
    emit host()->eventHotPlug();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(int(errors.at(0).at(0).value<eErrors>()), 2);
    QVERIFY(!host()->camera());
    QCOMPARE(listedNames(), QStringList{langText("ids_nodevice")});
    QCOMPARE(ok.shown.size(), 1);
    QCOMPARE(ok.shown.first().text, langText("ids_surpriseremoval"));
  }

  // A camera that reports its own device gone leaves the list with it, so
  // it is not offered for a re-open that must fail; plugged in again, it is
  // listed at the device monitor's next change.
  void unplugAndReplugRefreshTheList() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    qunsetenv("VANTREL_SIM");
    {
      DialogAnswerer ok({kMsgOk});
      emit host()->camera()->sendEvent(kEvtError, kCamErrRemoved);
      QTRY_VERIFY(!host()->camera());
      QCOMPARE(ok.shown.size(), 1);
    }
    QCOMPARE(listedNames(), QStringList{langText("ids_nodevice")});
    // The live tab keeps the last frame and says that its camera is gone;
    // the status bar keeps no rate or temperature of it.
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live);
    QCOMPARE(live->canvas()->notice(), langText("ids_cameragone"));
    QVERIFY(!langText("ids_cameragone").isEmpty());
    for (OxStatusBarItem* item : m_window->statusBar()->findChildren<OxStatusBarItem*>())
      QVERIFY2(!item->text().startsWith(langText("ids_framerate")) && !item->text().startsWith(langText("ids_stemp")),
               qPrintable(item->text()));
    qputenv("VANTREL_SIM", m_sim);
    auto* monitor = m_window->findChild<OxDeviceMonitor*>();
    QVERIFY(monitor);
    monitor->handleAction("add");
    QTRY_VERIFY(listedNames().contains("UCMOS01200KPA"));
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    QCOMPARE(m_window->videoView(), static_cast<OxView*>(live));
    QCOMPARE(live->canvas()->notice(), QString());
  }

  // Flipping the picture mirrors the shapes drawn on the live view too, so
  // they keep marking what they marked.
  void flipsMirrorTheLiveShapes() {
    openCamera("UCMOS01200KPA");
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live && live->measureManager());
    OxMeasureManager* manager = live->measureManager();
    const QSize size = live->imageSize();
    OxShape* point = createShape(kShapePoint);
    point->points = {QPointF(10, 20)};
    manager->insertShape(point, 0);
    host()->flipPanel()->hBox()->click();
    QCOMPARE(point->points, (QList<QPointF>{QPointF(2 * ((size.width() - 1) / 2) - 10, 20)}));
    host()->flipPanel()->hBox()->click();
    host()->flipPanel()->vBox()->click();
    QCOMPARE(point->points, (QList<QPointF>{QPointF(10, 2 * ((size.height() - 1) / 2) - 20)}));
  }

  // The camera's connections are made once however often its panels are
  // set up again, and are gone once they are removed.
  void cameraConnectionsAreMadeOnce() {
    openCamera("UCMOS01200KPA");
    OxCamera* camera = host()->camera();
    QVERIFY(camera);
    QSignalSpy warnings(host(), &OxCtrlPanel::warnOccured);
    DialogAnswerer ok({kMsgOk, kMsgOk, kMsgOk});
    host()->connectCamera();
    host()->connectCamera();
    emit camera->sendEvent(kEvtWarning, 1);
    QCOMPARE(warnings.count(), 1);
    host()->disconnectCamera();
    emit camera->sendEvent(kEvtWarning, 1);
    QCOMPARE(warnings.count(), 1);
    host()->connectCamera();
  }

  // The live tab of a camera whose device left stays open; the camera
  // plugged in and opened again shows in that tab once more, and closing
  // the tab closes it.
  void reopenedCameraShowsInItsTab() {
    openCamera("UCMOS01200KPA");
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live);
    qunsetenv("VANTREL_SIM");
    {
      DialogAnswerer ok({kMsgOk});
      emit host()->eventHotPlug();
      QTRY_VERIFY(!host()->camera());
    }
    QCOMPARE(tabs()->count(), 1);
    qputenv("VANTREL_SIM", m_sim);
    emit host()->eventHotPlug();
    QTRY_VERIFY(listedNames().contains("UCMOS01200KPA"));
    {
      // No error however long the open's stream takes to send its first
      // frame: the answerer stays until that frame came.
      DialogAnswerer errors({kMsgOk});
      openCamera("UCMOS01200KPA");
      QVERIFY(host()->camera());
      QSignalSpy frames(host()->camera(), &OxCamera::frameReady);
      QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 10000);
      QCOMPARE(errors.shown.size(), 0);
    }
    QVERIFY(host()->camera());
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(m_window->currentView(), static_cast<OxView*>(live));
    QCOMPARE(live->camera(), host()->camera());
    QMetaObject::invokeMethod(tabs(), "closeWidgetAt", Q_ARG(int, 0));
    QVERIFY(!host()->camera());
  }

  // A monochrome camera has no white-balance and no colour-mode panel, and
  // balances its black in grey.
  void monochromeCameraHasNoColourPanels() {
    openCamera("UCMOS00390KMA");
    QVERIFY(host()->camera());
    const QList<OxPanel*> panels = host()->layoutPanels();
    QVERIFY(!panels.contains(static_cast<OxPanel*>(host()->wbPanel())));
    QVERIFY(!panels.contains(static_cast<OxPanel*>(host()->chromaPanel())));
    QVERIFY(panels.contains(static_cast<OxPanel*>(host()->bbPanel())));
    QVERIFY(host()->bbPanel()->row(OxBBPanel::kRed).slider->isHidden());
    QVERIFY(!host()->bbPanel()->row(OxBBPanel::kGray).slider->isHidden());
  }

  // A camera of the second library whose device has red, green and blue
  // gains and a balance region gets the panel with those controls, and
  // they reach the camera; the temperature panel is not laid out.
  void secondLibraryCameraGetsItsBalancePanel() {
    // The simulated device answers only while the second library lists it.
    qputenv("PALVO_SIM", "1");
    m_window = std::make_unique<MainWindow>();
    int index = -1;
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    for (int i = 0; i < list.size(); ++i)
      if (list[i].kind == kCameraSecondLib) index = i;
    QVERIFY(index >= 0);
    host()->camListPanel()->onCamClicked(index);
    auto* camera = qobject_cast<OxNCamera*>(host()->camera());
    QVERIFY(camera);
    QVERIFY(camera->isColor());
    auto* wb = qobject_cast<OxROIWBPanel*>(host()->wbPanel());
    QVERIFY2(wb, host()->wbPanel()->metaObject()->className());
    QVERIFY(qobject_cast<OxNExpPanel*>(host()->expPanel()));
    QVERIFY(!host()->expPanel()->expTimeInMs);
    const QList<OxPanel*> panels = host()->layoutPanels();
    QVERIFY(panels.contains(static_cast<OxPanel*>(wb)));
    for (OxPanel* panel : host()->allPanels())
      if (panel != wb && qobject_cast<OxWBPanel*>(panel)) QVERIFY(!panels.contains(panel));
    // Manual mode frees the gains, which the camera takes.
    wb->modeButton(OxGainWBPanel::kManual)->click();
    QCOMPARE(int(camera->currentParams()[kParamAutoWb].value), 0);
    QVERIFY(wb->gainRow(0).slider->isEnabled());
    wb->gainRow(0).slider->setValue(17);
    QCOMPARE(int(camera->currentParams()[kParamWbRed].value), 17);
    wb->gainRow(2).slider->setValue(200);
    QCOMPARE(int(camera->currentParams()[kParamWbBlue].value), 200);
    // The region mode shows the balance's region while the panel is open.
    if (wb->isGroupBoxHidden()) wb->hideGroupBox();
    wb->modeButton(OxGainWBPanel::kRegion)->click();
    QCOMPARE(int(camera->currentParams()[kParamAutoWb].value), 2);
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live);
    QVERIFY(!live->canvas()->auxRect(kAuxRectWhiteBalance)->isHidden());
    wb->modeButton(OxGainWBPanel::kManual)->click();
    QVERIFY(live->canvas()->auxRect(kAuxRectWhiteBalance)->isHidden());
  }

  // The area the black balance measures shows on the live view while its
  // panel is open, and goes when the panel is collapsed.
  void blackBalanceRegionFollowsItsPanel() {
    openCamera("UCMOS01200KPA");
    QVERIFY(host()->camera());
    auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
    QVERIFY(live);
    OxAuxRect* rect = live->canvas()->auxRect(kAuxRectBlackBalance);
    QVERIFY(rect);
    QVERIFY(host()->bbPanel()->isGroupBoxHidden());
    QVERIFY(rect->isHidden());
    host()->bbPanel()->hideGroupBox();
    QTRY_VERIFY(!rect->isHidden());
    QVERIFY(!rect->rect().isEmpty());
    host()->bbPanel()->hideGroupBox();
    QTRY_VERIFY(rect->isHidden());
  }

  // A stored resolution is the one the camera streams at, on the first open
  // after a start and on opening again.
  void storedResolutionReachesTheCamera() {
    writeCameraSetting("UCMOS01200KPA", "PreviewResolution", 1);
    for (int round = 0; round < 2; ++round) {
      openCamera("UCMOS01200KPA");
      OxCamera* camera = host()->camera();
      QVERIFY(camera);
      QCOMPARE(host()->capturePanel()->previewCombo()->currentIndex(), 1);
      const QSize second = camera->resolutions().value(1);
      QCOMPARE(QSize(camera->frameHeader().width, camera->frameHeader().height), second);
      unsigned index = 9;
      QCOMPARE(sdkCall<kSlotGetESize>(static_cast<OxUCamera*>(camera)->handle(), &index), 0);
      QCOMPARE(index, 1u);
      auto* view = qobject_cast<OxVideoView*>(m_window->videoView());
      QVERIFY(view);
      QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), second, 5000);
      QMetaObject::invokeMethod(tabs(), "closeWidgetAt", Q_ARG(int, 0));
      QVERIFY(!host()->camera());
    }
  }
};

QTEST_MAIN(HostTest)
#include "host_test.moc"
