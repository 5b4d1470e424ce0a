/*
 * Drives a complete main window through its tabs, docks, measurement bar, status bar and device
 * events. A fresh window is built before each test and data row, and its tabs are deleted
 * afterwards; the SDK table, the texts and the settings store last for the whole run, so a test
 * that stores extra settings removes them again. Most views are TestView objects added through the
 * window's own addView, so titles, numbering and current-tab handling take the real path. Message
 * boxes are answered from a list given to DialogAnswerer, which also records what was shown.
 */
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <thread>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "dialog_answer.h"
#include "host/device_monitor.h"
#include "shell/main_window.h"
#include "shell/tab_widget.h"
#include "support/tree_paths.h"
#include "test_view.h"
#include "views/calibration_dialog.h"
#include "views/image_view.h"
#include "views/live_view.h"
#include "views/measure_bar.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"
#include "views/pro_view.h"
#include "views/tool_action.h"

class MainWindowTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  // Filled once in initTestCase and kept for all tests. Members are destroyed in reverse order, so
  // a window still alive at the end would go before the tables.
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  MainWindow& window() { return *m_window; }
  // An empty title asks the window for a number instead. The view is current after the call, which
  // the tests below rely on.
  TestView* addView(const QString& title, bool modified = false, eViewType type = kViewStill) {
    auto* view = new TestView(window().tabWidget(), type);
    // Set before the view is added, because tests read the title's star straight afterwards.
    view->modified = modified;
    view->setObjectName(title);
    window().addView(view, title, 64, 48, 0.0, true);
    return view;
  }
  QStringList tabTitles() {
    QStringList titles;
    for (int i = 0; i < window().tabWidget()->count(); ++i) titles << window().tabWidget()->tabText(i);
    return titles;
  }

 private slots:
  // Runs once, before the first window exists. Clearing the store keeps settings of an earlier run
  // out of the checks, and English is fixed because later tests compare button and action texts.
  void initTestCase() {
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
    // Above the accepted width: the window must bring it down to 640, and closing it must store
    // 640.
    store->setValue("PanelWidth", 1000);
  }

  void init() { m_window = std::make_unique<MainWindow>(); }
  // removeTab() only takes the page out and leaves it alive, so each view is fetched first, then
  // removed, then deleted. Deleting directly also avoids the questions that closing a modified
  // view would raise.
  void cleanup() {
    while (window().tabWidget()->count() > 0) {
      QWidget* w = window().tabWidget()->widget(0);
      window().tabWidget()->removeTab(0);
      delete w;
    }
    m_window.reset();
  }

  void windowIsBuiltWithItsParts() {
    QVERIFY(window().context());
    QCOMPARE(window().ctrlPanel()->context(), window().context());
    QCOMPARE(window().sizeHint(), QSize(1000, 800));
    QCOMPARE(window().settings().panelWidth, 640);
    // The language file next to the program's folder was loaded: the texts are real.
    QStringList texts;
    for (QAction* a : window().toolActions()) texts << a->text();
    QCOMPARE(texts, (QStringList{"Open", "Save As", "Quick Save", "Start Time-lapse", "Settings", "About"}));
    QVERIFY(window().toolActions().at(0)->isEnabled());
    // With no view there is nothing to save. Later tests reach this same action by its index, 1.
    QVERIFY(!window().toolActions().at(1)->isEnabled());
    QCOMPARE(window().toolActions().at(2)->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(window().cameraDock()->windowTitle(), QString("Camera"));
    QCOMPARE(window().dockWidgetArea(window().cameraDock()), Qt::LeftDockWidgetArea);
    QCOMPARE(window().dockWidgetArea(window().measureDock()), Qt::BottomDockWidgetArea);
    // isHidden() and not isVisible(): the window is not shown in this test, so isVisible() would
    // be false for every dock.
    QVERIFY(window().measureDock()->isHidden());
    QCOMPARE(window().cameraDock()->widget(), static_cast<QWidget*>(window().ctrlPanel()));
    QVERIFY(window().tabWidget()->tabsClosable());
    // Direct children only, so a toolbar nested inside a dock or a view would not be counted.
    QCOMPARE(window().findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly).size(),
             4);  // main, measurement, processing, side bar
    QCOMPARE(window().ctrlPanel()->enumerationCount(), 1);
  }

  // A new shape's message travels from the canvas through its view to the
  // main window, which gives the shape its table row; the list actions
  // follow the table: off while it is empty, on with the first row.
  void shapeAddedMessageSetsTheListActions() {
    TestView* view = addView("image");
    QVERIFY(!window().measureBar()->layerAction()->isEnabled());
    // The message is sent by hand while the canvas has no shape. The action must stay off, because
    // the table's rows decide and not the message alone; the real scale bar below then adds a row
    // and turns it on.
    emit view->canvas()->measureManager()->postMeasureMsg(eMMsg(4), 0);
    QVERIFY(!window().measureBar()->layerAction()->isEnabled());
    view->canvas()->measureManager()->addScaleBar(10, 0);
    QCOMPARE(window().measureInfo()->rowCount(), 1);
    QVERIFY(window().measureBar()->layerAction()->isEnabled());
  }

  // The measurement bar acts on the current canvas: its tool, its unit, and
  // the live canvas's calibration; a canvas back at selecting checks the
  // bar's select tool.
  void measureBarDrivesTheCurrentCanvas() {
    {
      // The block ends the store's life before the window is built again. The window made by
      // init() was constructed before these values existed, so it cannot serve here.
      auto store = openSettingsStore();
      store->beginWriteArray("Calibration", 1);
      store->setArrayIndex(0);
      store->setValue("Magnification", "10x");
      store->setValue("Resolution", 4e5);
      store->setValue("Unit", 2);
      store->endArray();
      store->setValue("CalibrationIndex", 0);
    }
    // The new window is fully constructed before the assignment deletes the old one, so two exist
    // for a moment.
    m_window = std::make_unique<MainWindow>();
    TestView* live = addView("live", false, kViewLive);
    TestView* still = addView("still");
    OxMeasureBar* bar = window().measureBar();
    QVERIFY(bar->isEnabled());
    OxMeasureManager* manager = still->measureManager();
    // The still view was added last and is current, so only its manager takes the tool; the live
    // canvas stays at selecting.
    bar->toolActions().at(9)->trigger();
    QCOMPARE(manager->tool(), int(kToolRect));
    QCOMPARE(live->measureManager()->tool(), int(kToolSelect));
    manager->setTool(kToolSelect);
    QVERIFY(bar->toolActions().at(0)->isChecked());
    // Unlike the tool, the unit goes to both canvases, not just the current one.
    bar->unitBox()->setCurrentIndex(3);
    QCOMPARE(manager->unit(), 3);
    QCOMPARE(live->measureManager()->unit(), 3);
    QCOMPARE(live->measureManager()->resolution(), 0.0);
    // The bar's list is one ahead of the stored array: array entry 0, "10x", is list index 1. The
    // stored CalibrationIndex of 0 therefore left the live canvas at 0.0, and index 1 gives it
    // 4e5. The still canvas is current but keeps 0.0, since the magnification concerns the live
    // picture.
    bar->setMagnificationIndex(1);
    QCOMPARE(live->measureManager()->resolution(), 4e5);
    QCOMPARE(manager->resolution(), 0.0);
    auto store = openSettingsStore();
    // Later windows read the same store and would otherwise start with this calibration.
    store->remove("Calibration");
    store->remove("CalibrationIndex");
  }

  // OK in the calibration dialog calibrates the picture the line was drawn
  // on, still or processed: its measurements and the status bar leave pixels
  // at once. The live picture follows the magnification chosen instead.
  void calibrationOkAppliesToItsImage_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("still") << int(kViewStill);
    QTest::newRow("processed") << int(kViewProcessed);
  }
  void calibrationOkAppliesToItsImage() {
    QFETCH(int, kind);
    window().show();
    OxView* view = nullptr;
    if (kind == kViewStill) {
      auto* still = new OxImageView(true, window().tabWidget());
      QImage picture(64, 48, QImage::Format_RGB888);
      picture.fill(Qt::gray);
      still->setImage(picture);
      view = still;
    } else {
      view = new TestView(window().tabWidget(), kViewProcessed);
    }
    window().addView(view, "calibrated", 64, 48, 0.0, true);
    view->setScale(1.0);
    OxMeasureManager* manager = view->measureManager();
    QCOMPARE(manager->resolution(), 0.0);
    // trigger() returns while the dialog is open, so the test can find it as a child of the window
    // and fill it in.
    window().measureBar()->calibrationAction()->trigger();
    auto* dialog = window().findChild<OxCalibrationDlg*>();
    QVERIFY(dialog);
    // Stands for drawing the calibration line: the dialog receives a length of 40 pixels.
    emit manager->calibrationLengthChanged(40.0);
    auto* magnification = dialog->findChild<QComboBox*>();
    magnification->setEditText("12X");
    QList<QLineEdit*> edits;
    // The editable magnification box has a line edit too, but its parent is the box. Asking for
    // the dialog as parent, enabled and writable, leaves just the field for the real length, and
    // the size check below fails if the layout gains another.
    for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
      if (e->isEnabled() && !e->isReadOnly() && e->parent() == dialog) edits << e;
    QCOMPARE(edits.size(), 1);
    edits.first()->setText("1");  // the real length, in the first unit
    QPushButton* ok = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "OK") ok = b;
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    QVERIFY(manager->resolution() > 0);
    if (kind == kViewStill) {
      bool shown = false;
      // An uncalibrated view's resolution text contains "NA", so a "Resolution" label without it
      // shows that the status bar was refreshed by OK, with no change of tab.
      for (QLabel* l : window().statusBar()->findChildren<QLabel*>())
        shown = shown || (l->text().startsWith("Resolution") && !l->text().contains("NA"));
      QVERIFY(shown);
    }
  }

  void viewsAreNumberedAndNotDuplicated() {
    addView(QString());
    addView(QString());
    // Untitled views are numbered 1, 2 and so on. After "1" is removed the next is "3", so the
    // freed number is not used again, and the star comes after the number. Fixed titles count
    // separately: "Stitching" starts at 1 between the two "Extended Depth of Field" tabs.
    QCOMPARE(tabTitles(), (QStringList{"1", "2"}));
    window().tabWidget()->removeTab(0);
    addView(QString());
    addView(QString(), true);
    QCOMPARE(tabTitles(), (QStringList{"2", "3", "4*"}));
    addView("Extended Depth of Field");
    addView("Stitching");
    addView("Extended Depth of Field");
    QCOMPARE(tabTitles().mid(3), (QStringList{"Extended Depth of Field1", "Stitching1", "Extended Depth of Field2"}));
    // A title already in use adds no tab; the window goes to the existing one instead, here "3" at
    // index 1. Starting from tab 0 makes that move visible. The view was not taken over, so the
    // test still owns it and deletes it.
    auto* duplicate = new TestView;
    window().tabWidget()->setCurrentIndex(0);
    window().addView(duplicate, "3", 10, 10, 0.0, true);
    QCOMPARE(window().tabWidget()->currentIndex(), 1);
    QCOMPARE(window().tabWidget()->count(), 6);
    delete duplicate;
  }

  void currentTabDrivesZoomAndStatus() {
    window().show();
    TestView* view = addView("image");
    QCOMPARE(window().currentView(), view);
    QCOMPARE(window().zoomBox()->count(), 13);
    QVERIFY(view->fitted());
    // The size label shows the 64 and 48 passed to addView.
    QCOMPARE(window().statusBar()->findChildren<QLabel*>().size(), 6);
    bool sizeShown = false;
    for (QLabel* l : window().statusBar()->findChildren<QLabel*>()) sizeShown = sizeShown || l->text() == "64 x 48";
    QVERIFY(sizeShown);
    QCOMPARE(window().videoView(), nullptr);
    TestView* live = addView("live", false, kViewLive);
    QCOMPARE(window().videoView(), live);
  }

  // One wheel notch is 120: up raises the index, down lowers it. At either end the index stays but
  // the event is still consumed. With a single entry there is nothing to step through, so the
  // event passes on to the tabs.
  void wheelOverTabsSteps_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("consumed");
    QTest::newRow("up at last stays") << 13 << 12 << 120 << 12 << true;
    QTest::newRow("up steps") << 13 << 5 << 120 << 6 << true;
    QTest::newRow("down steps") << 13 << 5 << -120 << 4 << true;
    QTest::newRow("down at first stays") << 13 << 0 << -120 << 0 << true;
    QTest::newRow("one entry passes") << 1 << 0 << 120 << 0 << false;
  }
  void wheelOverTabsSteps() {
    QFETCH(int, entries);
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QFETCH(bool, consumed);
    QComboBox* zoom = window().zoomBox();
    zoom->clear();
    for (int i = 0; i < entries; ++i) zoom->addItem(QString::number(i));
    zoom->setCurrentIndex(start);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The filter is called directly, so its return value, which tells whether the event is
    // swallowed, can be checked.
    QCOMPARE(window().eventFilter(window().tabWidget(), &wheel), consumed);
    QCOMPARE(zoom->currentIndex(), expected);
    // Over a slider the wheel is swallowed in every row, also in the one where the tabs let it
    // pass.
    QSlider slider;
    QVERIFY(window().eventFilter(&slider, &wheel));
  }

  // Without a udev daemon, which alone sends udev's announcements, the
  // monitor hears the kernel's, so a replug is still noticed.
  void deviceMonitorHearsTheKernelWithoutTheDaemon() {
    QTemporaryDir dir;
    const QByteArray control = QFile::encodeName(dir.path() + "/control");
    QCOMPARE(OxDeviceMonitor(nullptr, control).source(), QByteArray("kernel"));
    // An ordinary file at the control path is enough for the monitor to choose udev. The choice is
    // made at construction, so each check builds a new monitor.
    QFile file(QString::fromLocal8Bit(control));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(OxDeviceMonitor(nullptr, control).source(), QByteArray("udev"));
  }

  // Device changes of every origin reach the host's re-enumeration.
  void deviceChangesReachTheHost() {
    OxCtrlPanel* host = window().ctrlPanel();
    const int before = host->enumerationCount();
    auto* monitor = window().findChild<OxDeviceMonitor*>();
    QVERIFY(monitor);
    // Three actions bring only two new enumerations. These calls run on the window's own thread,
    // so the count can be compared at once.
    monitor->handleAction("add");
    monitor->handleAction("remove");
    monitor->handleAction("bind");
    QCOMPARE(host->enumerationCount(), before + 2);
    // The callback comes from a foreign thread, as from a camera library. It must return without
    // waiting for the window, because join() blocks the main thread here. The enumeration follows
    // once the event loop runs, hence the retrying comparison.
    std::thread gige([&] { hotPlugCallback(m_window.get()); });
    gige.join();
    QTRY_COMPARE(host->enumerationCount(), before + 3);
    // The spy must exist before the thread starts, or the signal could be missed. This callback
    // has two effects: one velqnamEvent and one more enumeration.
    QSignalSpy velqnam(m_window.get(), &MainWindow::velqnamEvent);
    std::thread second([&] { secondLibEventCallback(1, 0, m_window.get()); });
    second.join();
    QTRY_COMPARE(velqnam.count(), 1);
    QTRY_COMPARE(host->enumerationCount(), before + 4);
  }

  void errorsAndWarningsShowTheirBox_data() {
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("boxes");
    QTest::newRow("preview failed") << false << 0 << 1;
    QTest::newRow("removed") << false << 2 << 1;
    QTest::newRow("record failed") << false << 6 << 1;
    QTest::newRow("unknown error") << false << 7 << 0;
    QTest::newRow("negative error") << false << -1 << 0;
    QTest::newRow("path warning") << true << 1 << 1;
    QTest::newRow("unknown warning") << true << 2 << 1;
  }
  void errorsAndWarningsShowTheirBox() {
    QFETCH(bool, warning);
    QFETCH(int, code);
    QFETCH(int, boxes);
    // The list holds one answer per expected box; 128 answers OK. Codes 7 and -1 show no box and
    // therefore get an empty list. Warnings differ: code 2 still shows a box, with an empty text.
    DialogAnswerer answers(boxes ? QList<int>{128} : QList<int>{});
    if (warning)
      window().handleWarning(eWarnings(code));
    else
      window().handleError(eErrors(code));
    QCOMPARE(answers.shown.size(), boxes);
    if (boxes) QCOMPARE(answers.shown.at(0).buttons, QStringList{"OK"});
    if (warning && code == 1) QCOMPARE(answers.shown.at(0).text, QString("Failed to make path"));
    if (warning && code == 2) QVERIFY(answers.shown.at(0).text.isEmpty());
  }

  void exposureRangeFillsTheWarning_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("two placeholders") << "between %s and %s."
                                      << "between 1 ms and 2 s.";
    QTest::newRow("after a tag") << "<b>%s</b> to <i>%s</i>"
                                 << "<b>1 ms</b> to <i>1 ms</i>";
    QTest::newRow("none") << "out of range"
                          << "out of range";
  }
  void exposureRangeFillsTheWarning() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(exposureWarningText(text, "1 ms", "2 s"), result);
    // The value is inserted literally. Text that looks like a regular expression's back-reference,
    // here \1$0, must come out unchanged and not be expanded.
    QCOMPARE(exposureWarningText("%s-%s", "\\1$0", "x"), QString("\\1$0-x"));
  }

  void closingSavesTheSettingsUnlessCancelled() {
    TestView* modified = addView("a", true);
    window().show();
    {
      // 64 is Cancel: close() is refused, the tab stays and the settings are not written. In the
      // second round 1 is No, so the view is dropped without saving and the window closes.
      DialogAnswerer answers({64});
      QVERIFY(!window().close());
      QCOMPARE(answers.shown.size(), 1);
    }
    QCOMPARE(window().tabWidget()->count(), 1);
    QVERIFY(!openSettingsStore()->contains("DefaultImgFmt"));
    window().setSaveFilter("*.png");
    {
      DialogAnswerer answers({1});
      QVERIFY(window().close());
      QCOMPARE(answers.shown.value(0).buttons.size(), 3);  // the only tab is tab 0
    }
    Q_UNUSED(modified);
    QCOMPARE(window().tabWidget()->count(), 0);
    auto store = openSettingsStore();
    QCOMPARE(store->value("DefaultImgFmt").toString(), QString("*.png"));
    // The store was filled with 1000; closing writes back the limited value the window worked
    // with.
    QCOMPARE(store->value("PanelWidth").toInt(), 640);
    QCOMPARE(store->value("SettingLang").toString(), QString("en"));
    store->remove("DefaultImgFmt");
  }

  void tabsCloseWithPrompts() {
    OxTabWidget* tabs = window().tabWidget();
    TestView* first = addView("first", true);
    addView("second", true);
    addView("third", true);
    tabs->setCurrentIndex(0);
    {
      // Closing the others prompts for the third with five buttons; "no to
      // all" closes the second without asking.
      DialogAnswerer answers({4});
      // These slots are called by name, so renaming one still compiles and shows up only as a
      // failure here.
      QMetaObject::invokeMethod(tabs, "onCloseOtherAct");
      QCOMPARE(answers.shown.size(), 1);
      QCOMPARE(answers.shown.at(0).buttons.size(), 5);
    }
    QCOMPARE(tabTitles(), QStringList{"first*"});
    {
      // 2 is Yes. Tab 0 gets three buttons and not five, since no further tab is left to which an
      // answer "to all" could apply.
      DialogAnswerer answers({2});
      QMetaObject::invokeMethod(tabs, "closeWidgetAt", Q_ARG(int, 0));
      QCOMPARE(answers.shown.value(0).buttons.size(), 3);
    }
    QCOMPARE(tabs->count(), 0);
    Q_UNUSED(first);

    addView("x");
    addView("y", true);
    addView("z");
    {
      // "Yes to all" asks for saving also of the unmodified views after it.
      DialogAnswerer answers({8});
      QVERIFY(tabs->closeAllExcept(0));
      QCOMPARE(answers.shown.size(), 1);
    }
    QCOMPARE(tabTitles(), QStringList{"x"});
    {
      // With no answers prepared, no box may appear: index -1 is ignored, and the unmodified "x"
      // closes without a question.
      DialogAnswerer none({});
      QMetaObject::invokeMethod(tabs, "closeWidgetAt", Q_ARG(int, -1));
      QMetaObject::invokeMethod(tabs, "closeWidgetAt", Q_ARG(int, 0));
      QCOMPARE(none.shown.size(), 0);
    }
    QCOMPARE(tabs->count(), 0);
  }

  // Every question comes before any tab goes: Cancel on the last one keeps
  // all tabs, and the answers given before it save nothing.
  void closeAllRecordsTheSaveDecision() {
    OxTabWidget* tabs = window().tabWidget();
    QStringList closed;
    addView("a", true);
    // The comparison goes through QByteArray because comparing two char pointers would compare
    // addresses, not text.
    for (const char* t : {"b", "c"}) addView(t, QByteArray(t) == "c");
    // All views write to one list, so it also records the order between them.
    for (int i = 0; i < tabs->count(); ++i) static_cast<TestView*>(tabs->widget(i))->closeLog = &closed;
    {
      // Questions run from the last tab to the first: Yes for c, b is unmodified and skipped, then
      // Cancel for a. The Yes must not have saved c by then, so the log stays empty.
      DialogAnswerer answers({2, 64});
      QVERIFY(!tabs->closeAllExcept(-1));
      QCOMPARE(answers.shown.size(), 2);
    }
    QCOMPARE(closed, QStringList{});
    QCOMPARE(tabTitles(), (QStringList{"a*", "b", "c*"}));
    {
      // Yes for c, No for a: c is saved, then every tab goes.
      DialogAnswerer answers({2, 1});
      QVERIFY(tabs->closeAllExcept(-1));
    }
    // c appears twice: first saved, then closed without saving again. The others are only closed,
    // and the closing also runs from the last tab to the first.
    QCOMPARE(closed, (QStringList{"c:save", "c:nosave", "b:nosave", "a:nosave"}));
    QCOMPARE(tabs->count(), 0);
  }

  // Quit, then Cancel at the question about an unsaved picture: the live
  // view (and so the camera) and the other tabs are all still there.
  void quitCancelledKeepsEveryTab() {
    window().show();
    QStringList closed;
    // A braced list is evaluated from left to right, which fixes the tab order. The live view
    // comes last and so is reached before the question about the first tab; it must not be closed
    // on the way.
    for (TestView* v : {addView("unsaved", true), addView("saved"), addView("live", false, kViewLive)})
      v->closeLog = &closed;
    {
      DialogAnswerer answers({64});
      QVERIFY(!window().close());
      QCOMPARE(answers.shown.size(), 1);
    }
    QCOMPARE(tabTitles(), (QStringList{"unsaved*", "saved", "live"}));
    QCOMPARE(closed, QStringList{});
  }

  // Marking is repeatable: "a*" stays "a*". Unmarking removes every star, also one inside the
  // title, so "a**b*" becomes "ab". An empty title gets no star.
  void titleMark_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("result");
    QTest::newRow("mark") << "a" << true << "a*";
    QTest::newRow("no second mark") << "a*" << true << "a*";
    QTest::newRow("unmark all") << "a**b*" << false << "ab";
    QTest::newRow("empty") << "" << true << "";
  }
  void titleMark() {
    QFETCH(QString, title);
    QFETCH(bool, modified);
    QFETCH(QString, result);
    QCOMPARE(markedTitle(title, modified), result);
  }

  // The undo history decides the save action and the title's mark only for
  // a view that belongs to a file: a still image opened or saved, a
  // processed result saved. A capture never saved, an unsaved result and the
  // live view keep what they had.
  void undoStateFollowsOnlyViewsWithAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("follows");
    QTest::newRow("opened still image") << "opened" << true;
    QTest::newRow("capture never saved") << "capture" << false;
    QTest::newRow("saved processed result") << "saved result" << true;
    QTest::newRow("unsaved processed result") << "result" << false;
    QTest::newRow("live view") << "live" << false;
  }
  void undoStateFollowsOnlyViewsWithAFile() {
    QFETCH(QString, kind);
    QFETCH(bool, follows);
    QTemporaryDir dir;
    OxView* view = nullptr;
    if (kind == "opened" || kind == "capture") {
      auto* still = new OxImageView(kind == "capture");
      view = still;
      window().addView(view, "view", 64, 48, 0.0, true);
      still->setImage(QImage(64, 48, QImage::Format_RGB888));
    } else if (kind == "live") {
      view = addView("view", false, kViewLive);
    } else {
      view = new OxEdfView(nullptr, kPosBottomLeft);
      window().addView(view, "view", 64, 48, 0.0, true);
      // Saving gives the result a file, the only difference between the two processed rows.
      if (kind == "saved result") QVERIFY(view->writeImage(dir.filePath("r.png"), false));
    }
    QAction* save = window().toolActions().at(1);
    // Views without a file may start with save on or off, so the test compares with the state
    // found here and not with a fixed value.
    const bool saveBefore = save->isEnabled();
    const QString titleBefore = window().tabWidget()->tabText(0);
    QUndoStack* history = view->measureManager()->undoStack();
    history->push(new QUndoCommand("edit"));
    QCOMPARE(save->isEnabled(), follows || saveBefore);
    QCOMPARE(window().tabWidget()->tabText(0), follows ? QString("view*") : titleBefore);
    // Undoing the only edit brings the history back to its clean state: for a view with a file the
    // star goes and save turns off.
    history->undo();
    QCOMPARE(save->isEnabled(), follows ? false : saveBefore);
    QCOMPARE(window().tabWidget()->tabText(0), follows ? QString("view") : titleBefore);
  }

  // Save is offered only for a view with something unsaved: never for the
  // live picture, for a capture until it is saved.
  void saveNeedsAModifiedView() {
    QAction* save = window().toolActions().at(1);
    auto* capture = new OxImageView(true);
    window().addView(capture, QString(), 64, 48, 0.0, true);
    QVERIFY(save->isEnabled());
    auto* live = new OxVideoView;
    window().addView(live, "Live[cam]", 64, 48, 0.0, true);
    QVERIFY(!live->isModified());
    QVERIFY(!save->isEnabled());
    // The same action follows the current tab: on for the capture, off for the live view, and on
    // again when the capture comes back.
    window().tabWidget()->setCurrentIndex(0);
    QVERIFY(save->isEnabled());
  }

  // A histogram's picture replaces a still image's, never another view's.
  void histogramImageGoesOnlyToAStillImage() {
    auto* still = new OxImageView(false);
    window().addView(still, "still", 8, 8, 0.0, true);
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(Qt::magenta);
    window().onHistImageChanged(picture);
    QCOMPARE(still->image().pixelColor(3, 3), QColor(Qt::magenta));
    // The new view becomes current, and the picture is offered to the current view alone. The cyan
    // picture therefore changes neither this view nor the still image in the other tab, which
    // keeps its magenta.
    TestView* other = addView("other");
    const QImage before = other->image();
    picture.fill(Qt::cyan);
    window().onHistImageChanged(picture);
    QCOMPARE(other->image(), before);
    QCOMPARE(still->image().pixelColor(3, 3), QColor(Qt::magenta));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
