// Live stitching and extended depth of field from the camera to the tab: a
// simulated camera whose frames the test cuts from a textured picture, so
// the test pans it and sweeps its focus.
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "../app_stitch/test_pictures.h"
#include "camera/camera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "dialog_answer.h"
#include "imagepro/stitch_processor.h"
#include "measure/shape_factory.h"
#include "shell/main_window.h"
#include "shell/tab_widget.h"
#include "support/tree_paths.h"
#include "views/measure_manager.h"
#include "views/pro_view.h"
#include "views/stitch_view.h"

namespace {
// A camera that shows whatever frame the test hands it, as a camera kind's
// frame handler does: to its viewers, then to the running process.
class PanCamera : public OxCamera {
 public:
  PanCamera(int w, int h) { allocFrame(w, h); }
  bool isOpen() const override { return true; }
  void setAutoExposure(bool on) override {
    m_current[kParamAutoExpo].enabled = 1;
    m_current[kParamAutoExpo].value = on;
  }
  void show(const cv::Mat& rgb) {
    const int w = m_header.width, h = m_header.height;
    const int stride = int(m_header.imageSize) / h;
    for (int y = 0; y < h; ++y) std::memcpy(m_frame + size_t(y) * stride, rgb.ptr(y), size_t(w) * 3);
    emit frameReady(m_frame, w, h);
    if (isProcessing()) feedProcessor(m_frame, w, h, 8);
  }
};

cv::Mat imageMat(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.bits()), size_t(rgb.bytesPerLine()))
      .clone();
}

double meanDifference(const cv::Mat& a, const cv::Mat& b) {
  cv::Mat d;
  cv::absdiff(a, b, d);
  const cv::Scalar m = cv::mean(d);
  return (m[0] + m[1] + m[2]) / 3;
}
}  // namespace

class ProcessTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxTabWidget* tabs() { return m_window->tabWidget(); }

  // Hands a frame over and waits for the processor's report of it, counted
  // on the GUI thread as the camera's own slots take it.
  static bool showAndWait(PanCamera& camera, const int& reports, const cv::Mat& frame) {
    const int before = reports;
    camera.show(frame);
    return QTest::qWaitFor([&] { return reports > before; }, 60000);
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<const uchar*>("const uchar*");
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
    m_window = std::make_unique<MainWindow>();
  }
  void cleanup() {
    while (tabs()->count() > 0) {
      QWidget* w = tabs()->widget(0);
      tabs()->removeTab(0);
      delete w;
    }
  }
  void cleanupTestCase() { m_window.reset(); }

  // The test pans the camera right and down over a picture; stopping leaves
  // a tab whose image is the stitched content: the pan's extent, the
  // picture's pixels where frames were blended in.
  void panningEndsInAStillTab() {
    const cv::Mat picture = texture(900, 640, 21);
    const int W = 480, H = 360;
    PanCamera camera(W, H);
    camera.setProcessServices(m_window->context()->processServices());
    int reports = 0;
    connect(
        &camera, &OxCamera::showStitchImage, this, [&] { ++reports; }, Qt::QueuedConnection);
    camera.startProcessing(kProcessStitch);
    QVERIFY(camera.isProcessing());
    auto* view = qobject_cast<OxStitchView*>(m_window->currentView());
    QVERIFY(view);
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()).left(langText("ids_stitch").size()), langText("ids_stitch"));
    QVERIFY(view->processing());
    QCOMPARE(view->imageSize(), QSize(8 * W, 8 * H));
    const QList<QPoint> path = {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {330, 120}, {330, 240}};
    for (const QPoint& at : path) QVERIFY(showAndWait(camera, reports, picture(cv::Rect(at.x(), at.y(), W, H))));
    QVERIFY(view->canvas()->stitching());
    QVERIFY(!view->canvas()->windowImage().isNull());
    COxProcessor* processor = view->canvas()->processor();
    QVERIFY(QTest::qWaitFor([&] { return processor->mosaic.idle(); }, 60000));

    camera.startProcessing(kProcessStitch);  // the second start stops the run
    QVERIFY(!camera.isProcessing());
    QVERIFY(!view->processing());
    QVERIFY(!view->canvas()->stitching());
    const QImage image = view->image();
    QCOMPARE(image.size(), QSize(330 + W, 240 + H));
    QCOMPARE(view->imageSize(), image.size());
    const cv::Mat result = imageMat(image);
    // The first frame is copied in whole. The last one is blended in where
    // the picture has it, give or take the few pixels by which the mosaic
    // refines a frame's place (about 6 on this pan).
    const cv::Mat shown = picture(cv::Rect(0, 0, result.cols, result.rows));
    QVERIFY(meanDifference(result(cv::Rect(0, 0, W, H)), shown(cv::Rect(0, 0, W, H))) < 2.0);
    const int margin = 12;
    const cv::Mat last = result(cv::Rect(330 + margin, 240 + margin, W - 2 * margin, H - 2 * margin));
    cv::Mat match;
    cv::matchTemplate(picture(cv::Rect(330, 240, W, H)), last, match, cv::TM_SQDIFF_NORMED);
    double best = 0;
    cv::Point at;
    cv::minMaxLoc(match, &best, nullptr, &at);
    QVERIFY(std::abs(at.x - margin) <= 8 && std::abs(at.y - margin) <= 8);
    QVERIFY(best < 0.03);
    QVERIFY(view->isModified());
    // Shapes measured on the result survive the close's end of processing.
    OxShape* shape = createShape(1);
    QVERIFY(shape);
    view->measureManager()->setShapes({shape});
    view->setProcessing(false);
    QCOMPARE(view->measureManager()->shapes().size(), 1);
  }

  // Focus sweeps through three depths, each sharp in one band of the
  // picture; the tab ends holding a fusion sharper than any frame.
  void focusSweepEndsInAStillTab() {
    const int W = 320, H = 240;
    const cv::Mat sharp = texture(W, H, 5);
    cv::Mat blurred;
    cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 3.0);
    PanCamera camera(W, H);
    camera.setProcessServices(m_window->context()->processServices());
    int reports = 0;
    connect(
        &camera, &OxCamera::showEdfImage, this, [&] { ++reports; }, Qt::QueuedConnection);
    camera.startProcessing(kProcessEdf);
    auto* view = qobject_cast<OxEdfView*>(m_window->currentView());
    QVERIFY(view);
    QVERIFY(view->processing());
    QVERIFY(!view->canvas()->preview()->isVisibleTo(view->canvas()));
    double bestFrame = 0;
    for (int band = 0; band < 3; ++band) {
      cv::Mat frame = blurred.clone();
      const cv::Rect r(band * W / 3, 0, W / 3, H);
      sharp(r).copyTo(frame(r));
      bestFrame = std::max(bestFrame, psnr(frame, sharp));
      QVERIFY(showAndWait(camera, reports, frame));
    }
    camera.stopProcessing();
    QVERIFY(!view->processing());
    QVERIFY(view->canvas()->preview()->isVisibleTo(view->canvas()));
    const cv::Mat fused = imageMat(view->canvas()->image());
    QCOMPARE(fused.size(), sharp.size());
    QVERIFY2(psnr(fused, sharp) > bestFrame + 2,
             qPrintable(QString("fused %1 dB, best frame %2 dB").arg(psnr(fused, sharp)).arg(bestFrame)));
    // The live frames reached the preview while the tab was current.
    QCOMPARE(view->canvas()->preview()->image().size(), QSize(W, H));
  }

  // A run switches automatic exposure off for its frames and hands back on
  // its end what it took; an exposure the user had set by hand stays so.
  void processingGivesAutoExposureBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("autoBefore");
    QTest::addColumn<QList<int>>("atEnd");
    QTest::newRow("fusion, automatic") << int(kProcessEdf) << true << QList<int>{1};
    QTest::newRow("fusion, by hand") << int(kProcessEdf) << false << QList<int>{};
    QTest::newRow("stitching, automatic") << int(kProcessStitch) << true << QList<int>{1};
  }
  void processingGivesAutoExposureBack() {
    QFETCH(int, kind);
    QFETCH(bool, autoBefore);
    QFETCH(QList<int>, atEnd);
    PanCamera camera(160, 120);
    camera.setProcessServices(m_window->context()->processServices());
    camera.setAutoExposure(autoBefore);
    QList<int> sent;
    connect(&camera, &OxCamera::sendEvent, this, [&](eEvent event, int value) {
      if (event != kEvtAutoExpo) return;
      sent << value;
      camera.setAutoExposure(value != 0);  // as the exposure panel's box reaches the camera
    });
    camera.startProcessing(kind);
    QVERIFY(camera.isProcessing());
    QCOMPARE(sent, QList<int>{0});
    sent.clear();
    camera.startProcessing(kind);  // the second start stops the run
    QVERIFY(!camera.isProcessing());
    QCOMPARE(sent, atEnd);
  }

  // A processor's failure tells the user and ends the run; the tab stays.
  void failureShowsMessageAndStops_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("key");
    QTest::newRow("stitching error") << int(kProcessStitch) << 1 << "ids_stitchfail";
    QTest::newRow("stitching out of memory") << int(kProcessStitch) << 2 << "ids_stitchfail";
    QTest::newRow("fusion error") << int(kProcessEdf) << 1 << "ids_errgeneric";
  }
  void failureShowsMessageAndStops() {
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(QString, key);
    PanCamera camera(160, 120);
    camera.setProcessServices(m_window->context()->processServices());
    camera.startProcessing(kind);
    QVERIFY(camera.isProcessing());
    OxView* view = m_window->currentView();
    DialogAnswerer answers({kMsgOk});
    if (kind == kProcessStitch)
      emit camera.doStitchEvent(event);
    else
      emit camera.doEdfEvent(event);
    QTRY_VERIFY(!camera.isProcessing());
    QCOMPARE(answers.shown.size(), 1);
    QCOMPARE(answers.shown[0].text, langText(qPrintable(key)));
    QVERIFY(!view->processing());
    QCOMPARE(tabs()->indexOf(view), tabs()->currentIndex());
  }

  // Events that are no failure leave the run going; growth marks the canvas.
  void stitchGrowthMarksTheCanvas() {
    PanCamera camera(160, 120);
    camera.setProcessServices(m_window->context()->processServices());
    camera.startProcessing(kProcessStitch);
    auto* view = qobject_cast<OxStitchView*>(m_window->currentView());
    QVERIFY(view);
    emit camera.doStitchEvent(COxProcessor::kEventGrowing);
    QTRY_VERIFY(view->canvas()->expanding());
    emit camera.doStitchEvent(COxProcessor::kEventLost);
    emit camera.doStitchEvent(COxProcessor::kEventGrown);
    QTRY_VERIFY(!view->canvas()->expanding());
    QVERIFY(camera.isProcessing());
    camera.stopProcessing();
  }

  // At 96 DPI a 1280 x 960 frame makes the 300-pixel preview 225 high.
  void previewKeepsTheFrameAspect() {
    OxEdfView view(nullptr, kPosBottomLeft);
    std::vector<uchar> frame(size_t(1280) * 3 * 960, 90);
    view.updateFrame(frame.data(), 1280, 960);
    OxAdditionWidget* preview = view.canvas()->preview();
    QCOMPARE(preview->width(), dpiScaled(300));
    if (preview->width() == 300) QCOMPARE(preview->height(), 225);
    QCOMPARE(preview->height(), int(preview->width() * 960.0 / 1280));
    QCOMPARE(preview->image().size(), QSize(1280, 960));
    // A fused result of another size than the tab's image is dropped.
    view.resetImage(64, 48);
    std::vector<uchar> result(size_t(32) * 3 * 24, 200);
    view.showFrame(result.data(), 32, 24);
    QCOMPARE(view.canvas()->image().pixelColor(0, 0), QColor(171, 171, 171));
  }

  // A result renders the visible part only for a frame that was placed, and
  // only when something changed; the outline tells the quality.
  void stitchResultsRender_data() {
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("bupdate");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("rendered");
    QTest::addColumn<QColor>("colour");
    const QSize f(160, 120);
    QTest::newRow("at the origin") << QPoint(0, 0) << f << 1 << 1 << false << QColor(0, 255, 0);
    QTest::newRow("no frame size") << QPoint(10, 10) << QSize(0, 0) << 1 << 1 << false << QColor(0, 255, 0);
    QTest::newRow("placed, canvas updated") << QPoint(10, 10) << f << 1 << 1 << true << QColor(0, 255, 0);
    QTest::newRow("placed, nothing pending") << QPoint(10, 10) << f << 0 << 2 << false << QColor(255, 255, 0);
    QTest::newRow("lost") << QPoint(10, 10) << f << 1 << 3 << true << QColor(255, 0, 0);
  }
  void stitchResultsRender() {
    QFETCH(QPoint, position);
    QFETCH(QSize, frame);
    QFETCH(int, bupdate);
    QFETCH(int, quality);
    QFETCH(bool, rendered);
    QFETCH(QColor, colour);
    COxProcessor processor(160, 120, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
    OxStitchWidget canvas;
    canvas.resize(400, 300);
    canvas.setProcessor(&processor);
    const uchar data = 0;
    canvas.showStitchImage(
        {&data, 1280, 960, frame.width(), frame.height(), position.x(), position.y(), quality, 0.5f, bupdate, 0});
    QVERIFY(canvas.stitching());
    QCOMPARE(canvas.imageSize(), QSize(1280, 960));
    QCOMPARE(!canvas.windowImage().isNull(), rendered);
    QCOMPARE(canvas.frameColour(), colour);
    if (rendered) QCOMPARE(canvas.windowImage().size(), QSize(400, 300));
    canvas.setProcessor(nullptr);
  }

  // A view wider than the whole canvas shows all of it, unshifted; a faint
  // sharpness draws no bar; a double click on empty canvas toggles tracking.
  void stitchWindowAndTracking() {
    COxProcessor processor(160, 120, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
    OxStitchWidget canvas;
    canvas.resize(1600, 700);
    canvas.setProcessor(&processor);
    canvas.setTrackMode(true);
    const uchar data = 0;
    canvas.showStitchImage({&data, 1280, 960, 160, 120, 40, 30, 1, 0.01f, 0, 0});
    QCOMPARE(canvas.visibleWindow().left(), 0);
    QCOMPARE(canvas.visibleWindow().right(), 1279);
    QCOMPARE(canvas.visibleWindow().height(), 700);
    QCOMPARE(canvas.visibleWindow().top(), 0);  // clamped at the top
    QCOMPARE(canvas.sharpness(), 0.0f);
    QSignalSpy tracking(&canvas, &OxStitchWidget::trackModeChanged);
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(800, 350));
    QCOMPARE(tracking.count(), 1);
    QCOMPARE(canvas.trackMode(), false);
    canvas.setProcessor(nullptr);
  }

  // The preview is dragged by its corner regions: a move over a corner
  // highlights it and the release moves the preview there; a move off every
  // corner keeps the last highlight and the release moves nothing; a press
  // and release without moving re-aligns it where it was.
  void previewDragsToACorner() {
    OxEdfView view(nullptr, kPosBottomLeft);
    view.resize(900, 700);
    view.show();
    std::vector<uchar> frame(size_t(1280) * 3 * 960, 90);
    view.updateFrame(frame.data(), 1280, 960);
    OxEdfWidget* canvas = view.canvas();
    OxAdditionWidget* preview = canvas->preview();
    const auto settle = [&] {
      canvas->layout()->activate();
      QCoreApplication::processEvents();
    };
    settle();
    const QSize c = canvas->size(), p = preview->size();
    QCOMPARE(preview->geometry(), QRect(QPoint(0, c.height() - p.height()), p));
    const auto send = [&](QEvent::Type type, QPoint inCanvas, Qt::MouseButtons held) {
      QMouseEvent e(type, preview->mapFromParent(inCanvas), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(preview, &e);
    };
    const QRect topRight(c.width() - p.width(), 0, p.width(), p.height());
    const QRect bottomRight(c.width() - p.width(), c.height() - p.height(), p.width(), p.height());

    send(QEvent::MouseButtonPress, preview->geometry().center(), Qt::LeftButton);
    send(QEvent::MouseMove, topRight.center(), Qt::LeftButton);
    QCOMPARE(canvas->highlightRect(), topRight);
    send(QEvent::MouseButtonRelease, topRight.center(), Qt::NoButton);
    settle();
    QVERIFY(!canvas->highlightRect().isValid());
    QCOMPARE(preview->geometry(), topRight);

    send(QEvent::MouseButtonPress, preview->geometry().center(), Qt::LeftButton);
    send(QEvent::MouseMove, bottomRight.center(), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(c.width() / 2, c.height() / 2), Qt::LeftButton);
    QCOMPARE(preview->position(), int(kPosNone));
    QCOMPARE(canvas->highlightRect(), bottomRight);
    send(QEvent::MouseButtonRelease, QPoint(c.width() / 2, c.height() / 2), Qt::NoButton);
    settle();
    QCOMPARE(canvas->highlightRect(), bottomRight);
    QCOMPARE(preview->geometry(), topRight);

    // The next completed drag clears the stale highlight.
    send(QEvent::MouseButtonPress, preview->geometry().center(), Qt::LeftButton);
    send(QEvent::MouseMove, topRight.center(), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, topRight.center(), Qt::NoButton);
    settle();
    QVERIFY(!canvas->highlightRect().isValid());
    QCOMPARE(preview->position(), int(kPosTopRight));

    OxEdfView still(nullptr, kPosBottomLeft);
    still.resize(900, 700);
    still.show();
    still.updateFrame(frame.data(), 1280, 960);
    OxAdditionWidget* other = still.canvas()->preview();
    still.canvas()->layout()->activate();
    const QRect before = other->geometry();
    QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    still.canvas()->layout()->activate();
    QCOMPARE(other->position(), int(kPosBottomLeft));
    QCOMPARE(other->geometry(), before);
  }

  // While the processor's canvas grows, the enlarging notice is written in
  // red over the current frame; without it nothing red is drawn.
  void enlargingNoticeShowsOverTheFrame() {
    COxProcessor processor(160, 120, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
    OxStitchWidget canvas;
    canvas.resize(400, 300);
    canvas.setProcessor(&processor);
    const uchar data = 0;
    canvas.showStitchImage({&data, 1280, 960, 160, 120, 600, 400, 1, 0.0f, 1, 0});
    std::vector<uchar> frame(size_t(160) * 3 * 120, 128);
    canvas.updateFrame(frame.data(), 160, 120);
    const auto reddish = [&] {
      const QImage shot = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
      int n = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
          const QColor c = shot.pixelColor(x, y);
          if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
        }
      return n;
    };
    QCOMPARE(reddish(), 0);
    canvas.setExpanding(true);
    QVERIFY(reddish() > 20);
    canvas.setExpanding(false);
    QCOMPARE(reddish(), 0);
    canvas.setProcessor(nullptr);
  }
};

QTEST_MAIN(ProcessTest)
#include "process_test.moc"
