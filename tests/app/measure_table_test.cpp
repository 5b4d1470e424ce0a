// The measurement table against the main window and a real canvas: it lists
// the current canvas's shapes with their columns, a click on a row selects
// the shape, an edit in a cell changes the shape, and the CSV export parses
// back to the same values. Calibrations made from a drawn line convert the
// values and are still there after a restart.
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "dialog_answer.h"
#include "measure/annotation_shapes.h"
#include "measure/calibration.h"
#include "measure/measure_records.h"
#include "measure/measure_vocabulary.h"
#include "measure/shape_factory.h"
#include "shell/main_window.h"
#include "shell/tab_widget.h"
#include "support/tree_paths.h"
#include "test_view.h"
#include "views/calibration_dialog.h"
#include "views/calibration_list.h"
#include "views/info_dialog.h"
#include "views/info_table.h"
#include "views/measure_bar.h"
#include "views/measure_cells.h"
#include "views/measure_commands.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"
#include "views/scale_bar_dialog.h"

using Points = QList<QPointF>;

namespace {

OxShape* shapeOf(int type, const Points& points) {
  OxShape* s = createShape(type);
  for (int i = 0; i < points.size(); ++i) s->setPoint(i, points[i]);
  return s;
}

// Reads a CSV file with Python's csv module: a list of rows of fields.
QList<QStringList> parseCsvFile(const QString& path) {
  // No deadline of real time (a loaded machine can take more than half a
  // minute to start an interpreter); the test's own time-out bounds it.
  QProcess python;
  python.start("/usr/bin/python3", {"-c",
                                    "import csv, json, sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                    "    print(json.dumps(list(csv.reader(f))))\n",
                                    path});
  python.waitForFinished(-1);
  QList<QStringList> rows;
  for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    QStringList fields;
    for (const QJsonValue& field : row.toArray()) fields << field.toString();
    rows << fields;
  }
  return rows;
}

}  // namespace

class MeasureTableTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;
  TestView* m_view = nullptr;

  MainWindow& window() { return *m_window; }
  OxMeasureInfo* table() { return window().measureInfo(); }
  OxMeasureManager* manager() { return m_view->canvas()->measureManager(); }
  void add(OxShape* s) { manager()->undoStack()->push(new AddShapeCommand(manager(), s)); }

  // Three shapes of different kinds on a 200 x 150 image.
  void addShapes() {
    add(shapeOf(kShapeCircle, {{50, 50}, {53, 54}}));
    add(shapeOf(kShapeAngle, {{100, 0}, {0, 0}, {0, 100}}));
    add(shapeOf(kShapeAnnulus, {{100, 75}, {103, 79}, {106, 83}}));
  }

 private slots:
  void initTestCase() {
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
  }

  // One window for all the cases (it takes long to build); each case gets
  // a fresh image view.
  void init() {
    if (!m_window) m_window = std::make_unique<MainWindow>();
    m_view = new TestView(window().tabWidget(), kViewStill);
    window().addView(m_view, "image", 200, 150, 0.0, true);
    window().show();
    window().measureDock()->show();
  }
  void cleanup() {
    while (window().tabWidget()->count() > 0) {
      QWidget* w = window().tabWidget()->widget(0);
      window().tabWidget()->removeTab(0);
      delete w;
    }
  }
  void cleanupTestCase() { m_window.reset(); }

  void listsTheShapesWithTheirColumns() {
    addShapes();
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(table()->columnCount(), 19);
    QCOMPARE(table()->cell(0, 2)->text(), langText("ids_circle"));
    QCOMPARE(table()->cell(1, 3)->text(), QString("A1"));
    QCOMPARE(table()->cell(0, 9)->value(), 10.);
    QVERIFY(std::fabs(table()->cell(1, 13)->value() - 90) < 1e-5);
    QCOMPARE(table()->cell(2, 14)->value(), 5.);
    QCOMPARE(table()->cell(2, 6)->point(), QPointF(100, 75));
    // Each column's cell kind by its title.
    const int kinds[] = {0, 1, 6, 6, 2, 7, 9, 9, 9, 8, 8, 8, 6, 8, 8, 8, 3, 4, 5};
    for (int c = 0; c < 19; ++c) QCOMPARE(table()->cell(0, c)->kind(), kinds[c]);
    // Switching away from the canvas and back refills the table from it.
    auto* other = new TestView(window().tabWidget(), kViewStill);
    window().addView(other, "other", 20, 20, 0.0, true);
    QCOMPARE(table()->rowCount(), 0);
    window().tabWidget()->setCurrentWidget(m_view);
    QCOMPARE(table()->rowCount(), 3);
    // Undoing the last addition takes its row away.
    manager()->undoStack()->undo();
    QCOMPARE(table()->rowCount(), 2);
  }

  void clickingRowsSelectsShapes() {
    addShapes();
    const QList<OxShape*> shapes = manager()->shapes();
    table()->onCellSingleClicked(table()->table()->model()->index(1, 3));
    QCOMPARE(manager()->currentShape(), shapes[1]);
    QVERIFY(!shapes[0]->selected && shapes[1]->selected && !shapes[2]->selected);
    table()->setKeyState(1);  // Ctrl held
    table()->onCellSingleClicked(table()->table()->model()->index(2, 3));
    QVERIFY(shapes[1]->selected && shapes[2]->selected);
    table()->setKeyState(0);
    // A Shift range from the last plain click, and Escape clears it.
    table()->onCellSingleClicked(table()->table()->model()->index(0, 3));
    table()->setKeyState(2);
    table()->onCellSingleClicked(table()->table()->model()->index(2, 3));
    QVERIFY(shapes[0]->selected && shapes[1]->selected && shapes[2]->selected);
    table()->setKeyState(0);
    // The table follows a selection made on the canvas.
    manager()->setCurrentShape(shapes[1]);
    QCOMPARE(table()->selectedRows(), QList<int>{1});
  }

  void editingCellsChangesTheShape() {
    addShapes();
    OxShape* ring = manager()->shapes().at(2);
    // The name, typed into its cell.
    auto* name = qobject_cast<InfoBaseItem*>(table()->cell(2, 3)->editor());
    table()->cell(2, 3)->clickAt(5);
    QVERIFY(name->lineEdit()->isVisible());
    name->lineEdit()->setText("Ring, \"inner\"");
    emit name->lineEdit()->editingFinished();
    QCOMPARE(ring->name, QString("Ring, \"inner\""));
    // The pen width, by its spin box; each edit is one step of the history.
    qobject_cast<PenWidthItem*>(table()->cell(2, 16)->editor())->setValue(3);
    QCOMPARE(ring->penWidth, 3);
    // The centre, typed beyond the image: the ring goes as far as its points
    // stay in the image (its rim points reach x + 6).
    auto* centre = qobject_cast<InfoPointItem*>(table()->cell(2, 6)->editor());
    centre->xItem()->setEditing(true);
    centre->xItem()->lineEdit()->setText("500");
    emit centre->xItem()->lineEdit()->editingFinished();
    QCOMPARE(ring->center().x(), 194.);
    manager()->undoStack()->undo();
    QCOMPARE(ring->center(), QPointF(100, 75));
    // Typing the name it already has posts nothing.
    const int steps = manager()->undoStack()->count();
    table()->cell(2, 3)->clickAt(5);
    emit name->lineEdit()->editingFinished();
    QCOMPARE(manager()->undoStack()->count(), steps);
    // A locked shape's cells take no edits; its lock button does.
    qobject_cast<CButtonItem*>(table()->cell(2, 1)->editor())->click();
    QVERIFY(ring->locked);
    table()->cell(2, 3)->clickAt(5);
    QVERIFY(!name->lineEdit()->isVisible());
    QVERIFY(table()->cell(2, 1)->editor()->isEnabled());
  }

  // The export's fields come back unchanged through a CSV reader, names
  // with commas and quotes included; a name that would be a formula comes
  // back as text.
  void exportParsesBack() {
    addShapes();
    manager()->shapes().at(0)->name = "=HYPERLINK(\"x\")";
    manager()->shapes().at(1)->name = "a, \"b\"";
    manager()->requestUpdate();
    OxShape* hidden = shapeOf(kShapePoint, {{5, 5}});
    hidden->visible = false;
    add(hidden);
    QTemporaryDir dir;
    const QString path = dir.filePath("m.csv");
    QVERIFY(m_window->exportMeasurements(path));
    const QList<QStringList> rows = parseCsvFile(path);
    QCOMPARE(rows.size(), 4);  // header and three visible shapes
    QCOMPARE(rows[0].size(), 13);
    QCOMPARE(rows[0][0], langText("ids_type"));
    QCOMPARE(rows[1][1], QString("'=HYPERLINK(\"x\")"));
    QCOMPARE(rows[2][1], QString("a, \"b\""));
    QCOMPARE(rows[1][3], QString("(50.00,50.00)"));
    QCOMPARE(rows[1][6], QString("10.00"));
    QCOMPARE(rows[2][10], QString("90.00"));
    QCOMPARE(rows[3][11], QString("5.00"));
    for (const QStringList& row : rows) QCOMPARE(row.size(), 13);
  }

  // A line of 500.004 pixels over 100 µm: 5,000,000 pixels per metre, and
  // every value follows the unit chosen.
  void calibrationFromADrawnLine_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("area");
    QTest::newRow("pixel") << 0 << 10. << 78.539815;
    QTest::newRow("nm") << 1 << 2000. << 3141592.6;
    QTest::newRow("um") << 2 << 2. << 3.1415926;
    QTest::newRow("mm") << 3 << 0.002 << 3.1415926e-6;
    QTest::newRow("cm") << 4 << 0.0002 << 3.1415926e-8;
    QTest::newRow("m") << 5 << 2e-6 << 3.1415926e-12;
    QTest::newRow("inch") << 6 << 2e-6 / 0.0254 << 3.1415926e-12 / 0.0254 / 0.0254;
  }
  void calibrationFromADrawnLine() {
    QFETCH(int, unit);
    QFETCH(double, diameter);
    QFETCH(double, area);
    OxCalibrationDlg dialog({}, true);
    dialog.onLengthChanged(500.004);
    QCOMPARE(dialog.pixelEdit()->text(), QString("500.00"));
    dialog.magnificationBox()->setEditText("40X");
    dialog.unitBox()->setCurrentIndex(1);
    dialog.lengthEdit()->setText(QString::fromUtf8("１００"));  // full-width digits
    QCOMPARE(dialog.resolutionEdit()->text(), QString("5000000.00"));
    QVERIFY(dialog.okButton()->isEnabled());
    QSignalSpy done(&dialog, &OxCalibrationDlg::calibrationComplete);
    dialog.okButton()->click();
    QCOMPARE(done.size(), 1);
    const Calibration c = done.at(0).at(0).value<Calibration>();
    QCOMPARE(c.magnification, QString("40X"));
    QCOMPARE(c.resolution, 5e6);
    QCOMPARE(c.unit, 2);
    add(shapeOf(kShapeCircle, {{50, 50}, {53, 54}}));
    manager()->setResolution(c.resolution);
    manager()->setUnit(unit);
    QList<OxShapeInfo> infos;
    manager()->shapeInfos(infos);
    QVERIFY(std::fabs(infos[0].diameter / diameter - 1) < 1e-9);
    QVERIFY(std::fabs(infos[0].area / area - 1) < 1e-6);
  }

  // Lengths that cannot calibrate are refused with a message and keep OK
  // off; a real length again makes a resolution.
  void calibrationRefusesLengthsThatCannotCalibrate_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("nan") << "nan";
    QTest::newRow("infinite") << "inf";
    QTest::newRow("too large") << "1e999";
    QTest::newRow("negative") << "-5";
  }
  void calibrationRefusesLengthsThatCannotCalibrate() {
    QFETCH(QString, typed);
    OxCalibrationDlg dialog({}, false);
    dialog.onLengthChanged(254);
    dialog.magnificationBox()->setEditText("10X");
    dialog.lengthEdit()->setText(typed);
    QVERIFY(!dialog.okButton()->isEnabled());
    QVERIFY(!dialog.messageLabel()->isHidden());
    QVERIFY(dialog.resolutionEdit()->text().isEmpty());
    QCOMPARE(calibrationResolution(254, readTypedNumber(typed), 5), 0.);
    dialog.unitBox()->setCurrentIndex(5);
    dialog.lengthEdit()->setText("1");
    QCOMPARE(dialog.resolutionEdit()->text(), QString("10000.00"));
    QVERIFY(dialog.messageLabel()->isHidden());
    QVERIFY(dialog.okButton()->isEnabled());
    // A new pixel length waits for the real length again.
    dialog.onLengthChanged(300);
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.onLengthChanged(300 + 1e-7);
    QCOMPARE(dialog.pixelEdit()->text(), QString("300.00"));
  }

  // The calibration mode's line reports its length; the calibration made
  // joins the tool bar and the stored list, and is there after a restart.
  void calibrationsSurviveARestart() {
    manager()->setCalibrationMode(true, QPointF(100, 75), 100);
    OxShape* line = manager()->calibrationLine();
    QVERIFY(line);
    QCOMPARE(line->points, Points({{70, 75}, {130, 75}}));
    QCOMPARE(manager()->shapeCount(), 0);
    window().onCalibrationComplete(Calibration{"10X", 2e6, 3});
    QVERIFY(!manager()->calibrationLine());
    QCOMPARE(window().measureBar()->magnifyBox()->currentText(), QString("10X"));
    QCOMPARE(window().measureBar()->unitBox()->currentIndex(), 3);
    // A cancelled calibration stores nothing.
    manager()->setCalibrationMode(true, QPointF(100, 75), 100);
    window().onCalibrationComplete(Calibration{QString(), 1.0, 0});
    window().saveSettings();
    cleanup();
    m_window.reset();
    init();
    QCOMPARE(window().settings().calibrations.size(), 1);
    QCOMPARE(window().settings().calibrations.at(0).magnification, QString("10X"));
    QCOMPARE(window().settings().calibrations.at(0).resolution, 2e6);
    QCOMPARE(window().settings().calibrations.at(0).unit, 3);
    QCOMPARE(window().measureBar()->magnifyBox()->currentText(), QString("10X"));
  }

  // A scale bar of 50 µm at 2 pixels per µm is 100 pixels at the centre.
  void scaleBarFromItsDialog() {
    manager()->setResolution(2e6);
    OxScaleBarDlg dialog(true, 2, nullptr);
    dialog.lengthEdit()->setText(QString::fromUtf8("５０"));
    QCOMPARE(dialog.unitIndex(), 2);
    QCOMPARE(dialog.length(), 50.f);
    manager()->addScaleBar(dialog.length(), dialog.unitIndex());
    auto* bar = dynamic_cast<OxScaleBar*>(manager()->shapes().value(0));
    QVERIFY(bar);
    QCOMPARE(bar->barLength, 100.);
    QCOMPARE(bar->points, Points{QPointF(100, 75)});
    QCOMPARE(table()->rowCount(), 1);
    // Lengths without a finite pixel length add nothing.
    manager()->addScaleBar(std::numeric_limits<float>::infinity(), 2);
    manager()->addScaleBar(0, 2);
    QCOMPARE(manager()->shapeCount(), 1);
  }

  void scaleBarDialogRefusesBadLengths() {
    for (const char* typed : {"", "abc", "0", "-2", "inf"}) {
      OxScaleBarDlg dialog(false, 0, nullptr);
      dialog.lengthEdit()->setText(typed);
      DialogAnswerer answers({kMsgOk});
      dialog.onAccept();
      QCOMPARE(answers.shown.size(), 1);
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(dialog.unitIndex(), 0);
    }
  }

  // Label contents: the entries follow the choices, and flags of several
  // bits short of all of them end as the highest chosen bit.
  void labelCellChoices() {
    OxMeasureItem cell(2);
    auto* combo = qobject_cast<LabelItem*>(cell.editor());
    cell.setLabelChoices(0x00B);
    QCOMPARE(combo->count(), 5);
    combo->setCurrentIndex(3);
    QCOMPARE(cell.labelFlags(), 0x002);
    cell.setLabelFlags(0x00B);
    QCOMPARE(combo->currentIndex(), 1);
    cell.setLabelFlags(0x003);
    QCOMPARE(cell.labelFlags(), 0x002);
    cell.setLabelChoices(0);
    QCOMPARE(combo->count(), 5);
  }

  // The property dialog: OK without a change is no change; an edit is.
  void propertyDialog() {
    addShapes();
    OxShapeInfo info = table()->rowInfo(0);
    InfoDialog dialog;
    dialog.setShapeInfo(info);
    dialog.onAccepted();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.nameEdit()->setText("Big");
    dialog.onAccepted();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.shapeInfo().name, QString("Big"));
    dialog.lockBox()->setChecked(true);
    QVERIFY(!dialog.nameEdit()->isEnabled());
    QVERIFY(dialog.lockBox()->isEnabled());
    // Rows without a value are hidden: a circle has no angle.
    QVERIFY(dialog.valueTable()->isRowHidden(9));
    QVERIFY(!dialog.valueTable()->isRowHidden(5));
  }

  // The calibration list page and the resolution choice refuse resolutions
  // that are not finite numbers above 0.
  void calibrationListDialogs() {
    const QList<Calibration> list = {{"10X", 5e6, 2}, {"40X", 2e7, 2}};
    OxCalibEditDlg edit(list[0], list);
    edit.resolutionEdit()->setText("inf");
    {
      DialogAnswerer answers({kMsgOk});
      edit.onAccept();
      QCOMPARE(answers.shown.size(), 1);
    }
    edit.resolutionEdit()->setText("3e6");
    edit.magnificationBox()->setEditText("40X");
    {
      DialogAnswerer answers({kMsgOk});
      edit.onAccept();
      QCOMPARE(answers.shown.size(), 1);
    }
    edit.magnificationBox()->setEditText("10X");
    edit.onAccept();
    QCOMPARE(edit.result(), int(QDialog::Accepted));
    QCOMPARE(edit.edited().resolution, 3e6);

    OxReadCalibDlg choose(list, 1234.5);
    QCOMPARE(choose.resolutionEdit()->text(), QString("1234.50"));
    choose.magnificationBox()->setCurrentIndex(2);
    QVERIFY(!choose.resolutionEdit()->isEnabled());
    QCOMPARE(choose.resolution(), 2e7);
    choose.magnificationBox()->setCurrentIndex(0);
    QCOMPARE(choose.resolutionEdit()->text(), QString("20000000.00"));
    choose.resolutionEdit()->setText("nan");
    {
      DialogAnswerer answers({kMsgOk});
      choose.onAccept();
      QCOMPARE(answers.shown.size(), 1);
    }
    choose.resolutionEdit()->setText("0");
    choose.onAccept();
    QCOMPARE(choose.result(), int(QDialog::Accepted));
    QCOMPARE(choose.resolution(), 0.);
  }

  // Every shape kind, a scale bar and the table in one window. The grab is
  // checked for the shapes' colours; with MIROVEX_SCREENSHOT set to a file
  // name it is also saved there, for a look by eye (run under xvfb-run with
  // QT_QPA_PLATFORM=xcb to see real fonts).
  void screenshotOfEveryShape() {
    window().resize(1900, 1150);
    QImage picture(1280, 800, QImage::Format_RGB888);
    picture.fill(QColor(235, 235, 225));
    m_view->resetImage(1280, 800);
    m_view->canvas()->setImage(picture);
    m_view->setZoomPercent(100);
    manager()->setResolution(2e6);
    const QList<QPair<int, Points>> shapes = {
        {kShapeRect, {{20, 20}, {120, 80}}},
        {kShapeEllipse, {{140, 20}, {240, 80}}},
        {kShapePolygon, {{260, 20}, {340, 30}, {320, 90}, {270, 70}}},
        {kShapeHLine, {{360, 30}, {460, 30}}},
        {kShapeVLine, {{480, 20}, {480, 90}}},
        {kShapeArbLine, {{500, 20}, {600, 80}}},
        {kShapeArrow, {{20, 120}, {110, 170}}},
        {kShapePoint, {{140, 140}}},
        {kShapeAngle, {{260, 110}, {180, 170}, {260, 170}}},
        {kShape4PtAngle, {{290, 180}, {360, 180}, {290, 120}, {350, 160}}},
        {kShapeParallel, {{380, 120}, {480, 120}, {390, 170}, {470, 170}}},
        {kShapeTwoParallels,
         {{500, 110}, {620, 110}, {500, 120}, {620, 120}, {500, 160}, {620, 160}, {620, 175}, {500, 175}}},
        {kShapeVertical, {{20, 230}, {120, 230}, {70, 290}}},
        {kShape4PtVertical, {{140, 280}, {240, 280}, {170, 270}, {170, 210}}},
        {kShapeCircle, {{290, 250}, {320, 250}}},
        {kShape2PtCircle, {{340, 220}, {400, 280}}},
        {kShape3PtCircle, {{430, 250}, {470, 210}, {510, 250}}},
        {kShapeCurve, {{530, 210}, {550, 240}, {570, 215}, {590, 260}, {620, 230}}},
        {kShapeAnnulus, {{60, 350}, {80, 350}, {100, 350}}},
        {kShapeTwoCircles, {{160, 350}, {180, 350}, {240, 350}, {255, 350}}},
        {kShape3PtTwoCircles, {{290, 330}, {320, 330}, {290, 370}, {360, 330}, {380, 330}, {360, 360}}},
        {kShapeArc, {{400, 360}, {440, 320}, {480, 360}}},
        {kShapeText, {{500, 310}, {630, 340}}},
    };
    for (const auto& shape : shapes) {
      Points doubled;
      for (const QPointF& p : shape.second) doubled << p * 2;
      OxShape* s = shapeOf(shape.first, doubled);
      if (shape.first == kShapeText) s->setText("Mirovex measures");
      add(s);
    }
    manager()->addScaleBar(50, 2);
    manager()->shapes().last()->setPoint(0, QPointF(1120, 780));
    manager()->setCurrentShape(nullptr);
    manager()->requestUpdate();
    QCOMPARE(table()->rowCount(), shapes.size() + 1);
    QApplication::processEvents();
    const QImage shot = window().grab().toImage();
    QVERIFY(!shot.isNull());
    const QImage canvas = m_view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
      red += int(std::count(line, line + canvas.width(), qRgb(255, 0, 0)));
    }
    QVERIFY2(red > 100, "the labels are drawn in red");
    const QString path = qEnvironmentVariable("MIROVEX_SCREENSHOT");
    if (!path.isEmpty()) QVERIFY(shot.save(path));
  }

  // The calibration line is dragged by its ends and its body like a shape,
  // reports its length at every paint, and never enters the history.
  void calibrationLineIsDraggedOutsideTheHistory() {
    manager()->setCalibrationMode(true, QPointF(100, 75), 100);
    OxShape* line = manager()->calibrationLine();
    QSignalSpy lengths(manager(), &OxMeasureManager::calibrationLengthChanged);
    auto mouse = [&](QEvent::Type type, QPointF at) {
      QMouseEvent e(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      if (type == QEvent::MouseButtonPress) manager()->mousePressEvent(&e, at);
      if (type == QEvent::MouseMove) manager()->mouseMoveEvent(at);
      if (type == QEvent::MouseButtonRelease) manager()->mouseReleaseEvent(&e, at);
    };
    mouse(QEvent::MouseButtonPress, {130, 75});
    mouse(QEvent::MouseMove, {150, 75});
    mouse(QEvent::MouseButtonRelease, {150, 75});
    QCOMPARE(line->points, Points({{70, 75}, {150, 75}}));
    mouse(QEvent::MouseButtonPress, {100, 75});
    mouse(QEvent::MouseMove, {100, 95});
    mouse(QEvent::MouseButtonRelease, {100, 95});
    QCOMPARE(line->points, Points({{70, 95}, {150, 95}}));
    QCOMPARE(manager()->undoStack()->count(), 0);
    QImage target(200, 150, QImage::Format_RGB32);
    QPainter painter(&target);
    manager()->paint(&painter);
    QCOMPARE(lengths.last().at(0).toDouble(), 80.);
    // The calibration dialog follows the line.
    OxCalibrationDlg dialog({}, false);
    connect(manager(), &OxMeasureManager::calibrationLengthChanged, &dialog, &OxCalibrationDlg::onLengthChanged);
    manager()->paint(&painter);
    QCOMPARE(dialog.pixelEdit()->text(), QString("80.00"));
    manager()->setCalibrationMode(false);
    QVERIFY(!manager()->calibrationLine());
  }

  void cellEditors() {
    OxMeasureItem visible(0);
    QSignalSpy changed(&visible, &OxMeasureItem::contentChanged);
    qobject_cast<CButtonItem*>(visible.editor())->click();
    QCOMPARE(changed.size(), 1);
    QVERIFY(!visible.checked());
    OxMeasureItem colour(4);
    colour.setPenColor(QColor(1, 2, 3));
    QCOMPARE(colour.penColor(), QColor("red"));
    colour.setPenColor(QColor(128, 128, 128));
    QCOMPARE(qobject_cast<PenColorItem*>(colour.editor())->currentIndex(), 18);
    OxMeasureItem width(3);
    width.setPenWidth(12);
    QCOMPARE(width.penWidth(), 8);
    OxMeasureItem number(8);
    number.setEditable(true);
    number.setValue(3);
    QSignalSpy edited(&number, &OxMeasureItem::contentChanged);
    auto* base = qobject_cast<InfoBaseItem*>(number.editor());
    number.clickAt(1);
    base->lineEdit()->setText(QString::fromUtf8("１２．５"));
    emit base->lineEdit()->editingFinished();
    QCOMPARE(number.value(), 12.5);
    number.clickAt(1);
    base->lineEdit()->setText("abc");
    emit base->lineEdit()->editingFinished();
    QCOMPARE(number.value(), 12.5);
    QCOMPARE(edited.size(), 2);
    number.setValue(-1);
    QCOMPARE(base->QLabel::text(), QString("--"));
    OxMeasureItem point(9);
    point.setPoint(QPointF());
    auto* p = qobject_cast<InfoPointItem*>(point.editor());
    QCOMPARE(p->xItem()->QLabel::text(), QString("--"));
    QVERIFY(p->yItem()->isHidden());
  }

  // The window follows its current view: quick saving from the live view
  // only, the table refilled from the view's canvas; delete-all asks first.
  void viewCommandsFollowTheCurrentView() {
    addShapes();
    auto* live = new TestView(window().tabWidget(), kViewLive);
    window().addView(live, "live", 64, 48, 0.0, true);
    QAction* quickSave = window().toolActions().at(2);
    QVERIFY(quickSave->isEnabled() == live->isLive());
    QCOMPARE(table()->rowCount(), 0);
    window().tabWidget()->setCurrentWidget(m_view);
    QVERIFY(!quickSave->isEnabled());
    QCOMPARE(table()->rowCount(), 3);
    QVERIFY(!window().proView());
    {
      DialogAnswerer answers({kMsgCancel});
      window().onDeleteAllClicked();
      QCOMPARE(answers.shown.size(), 1);
    }
    QCOMPARE(manager()->shapeCount(), 3);
    {
      DialogAnswerer answers({kMsgOk});
      window().onDeleteAllClicked();
    }
    QCOMPARE(manager()->shapeCount(), 0);
    QCOMPARE(table()->rowCount(), 0);
    manager()->undoStack()->undo();
    QCOMPARE(table()->rowCount(), 3);
    // Table message 8 with -1 asks for rows 65535 to 65535: none of them,
    // so the current shape stays the selection.
    window().onRecvTableMsg(eMMsg(kTableRange), -1);
    int selected = 0;
    for (OxShape* s : manager()->shapes()) selected += s->selected;
    QCOMPARE(selected, 1);
  }
};

QTEST_MAIN(MeasureTableTest)
#include "measure_table_test.moc"
