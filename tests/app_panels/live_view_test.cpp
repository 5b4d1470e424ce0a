/*
 * Drives the live view, its canvas and the region frames drawn over the picture, checking pixels,
 * geometry and signals against figures worked out by hand. Frames from paddedFrame go through
 * updateFrame into the canvas image, which is read back directly or through a saved file. Region
 * frames are tested first alone, as geometry, then through the press, drag and finish calls, and
 * last with mouse events sent to the canvas. A frame has to be given its rectangle and be shown
 * before it accepts a point, so the drag tests do both before they press.
 */
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "common/lang.h"
#include "measure/shape.h"
#include "measure/shape_factory.h"
#include "views/aux_rect.h"
#include "views/live_canvas.h"
#include "views/live_view.h"
#include "views/measure_manager.h"

namespace {
// QRect's two-point form counts both corners as part of the rectangle, so this is 100 by 100
// pixels and right() and bottom() are 199. The rows below depend on those edge values.
const QRect kFrame(QPoint(100, 100), QPoint(199, 199));

// A top-down RGB frame with rows padded to 4 bytes; the padding holds a
// marker that must never reach the picture.
std::vector<uchar> paddedFrame(int w, int h) {
  // Rounds the row length up to a multiple of 4: 5 pixels give 15 bytes and a stride of 16, while
  // 8 pixels give 24 bytes and no padding.
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<uchar> data(size_t(stride) * h, 0xEE);
  // Values wrap at 256. The steps of 7 across, 13 down and 50 between channels differ, so a
  // shifted row, a shifted column or swapped channels change the colours.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) data[size_t(y) * stride + x * 3 + c] = uchar(x * 7 + y * 13 + c * 50);
  return data;
}
}  // namespace

Q_DECLARE_METATYPE(QPointF)

class LiveViewTest : public QObject {
  Q_OBJECT
  LangTable m_lang;

  // The widget position that shows an image pixel at scale 1 without scrolling.
  static QPoint widgetPoint(OxLiveCanvas* canvas, QPoint image) {
    // The canvas centre shows the middle image pixel. For a 400 by 300 image that is (199, 149),
    // so pixel (175, 150) lies 24 left of the centre and 1 below it.
    const QSize s = canvas->imageSize();
    return canvas->rect().center() + image - QPoint((s.width() - 1) / 2, (s.height() - 1) / 2);
  }

 private slots:
  void initTestCase() {
    initLangTable(m_lang);
    // The language files are looked up from the test binary's own directory, so the working
    // directory of the run does not matter.
    loadLanguageFrom(g_langTable, "en", QCoreApplication::applicationDirPath() + "/../i18n/");
  }

  // The widths cover each padding length: 1 pixel leaves 1 byte, 5 leaves 1, 7 leaves 3, 8 leaves
  // none and 1279 leaves 3 (3837 bytes in a row of 3840).
  void framesShowTheirPixels_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 wide") << 1 << 3;
    QTest::newRow("odd 5") << 5 << 4;
    QTest::newRow("odd 7") << 7 << 2;
    QTest::newRow("multiple of 4") << 8 << 3;
    QTest::newRow("odd 1279") << 1279 << 5;
  }
  void framesShowTheirPixels() {
    QFETCH(int, width);
    QFETCH(int, height);
    OxVideoView view;
    view.resetImage(width, height);
    const std::vector<uchar> frame = paddedFrame(width, height);
    view.updateFrame(frame.data(), width, height);
    const QImage shown = view.canvas()->image();
    QCOMPARE(shown.size(), QSize(width, height));
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Steps by the padded stride. A copy that took rows as tightly packed would match on row 0
        // and drift from row 1 on, except at width 8.
        const uchar* p = frame.data() + size_t(y) * stride + x * 3;
        QCOMPARE(shown.pixel(x, y), qRgb(p[0], p[1], p[2]));
      }
  }

  // A picture handed in another format is kept as 24-bit RGB, so the frames
  // that follow it are copied row for row.
  void setImageKeepsTheFrameFormat() {
    OxVideoView view;
    // Starts from a 32-bit picture, whose rows of 6 pixels take 24 bytes. If that format were
    // kept, the 20-byte rows of the next frame would not fit it.
    QImage argb(6, 2, QImage::Format_ARGB32);
    argb.fill(Qt::blue);
    view.setImage(argb);
    QCOMPARE(view.canvas()->image().format(), QImage::Format_RGB888);
    const std::vector<uchar> frame = paddedFrame(6, 2);
    view.updateFrame(frame.data(), 6, 2);
    const uchar* last = frame.data() + 20 + 5 * 3;  // rows of 6 pixels take 20 bytes
    QCOMPARE(view.canvas()->image().pixel(5, 1), qRgb(last[0], last[1], last[2]));
  }

  // Save As from the live tab writes the frame on show in each picture type,
  // with or without the layer, and the live view keeps its picture and its
  // shapes for the frames that follow.
  void saveAsWritesTheFrameOnShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withLayer");
    QTest::addColumn<bool>("exact");
    QTest::newRow("png") << "live.png" << false << true;
    QTest::newRow("png with layer") << "live.png" << true << true;
    QTest::newRow("tiff") << "live.tif" << false << true;
    QTest::newRow("jpeg") << "live.jpg" << false << false;
  }
  // Compares a saved file with the canvas picture taken just before saving, then checks that
  // saving changed neither the picture nor the shape list.
  void saveAsWritesTheFrameOnShow() {
    QFETCH(QString, name);
    QFETCH(bool, withLayer);
    QFETCH(bool, exact);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OxVideoView view;
    view.resetImage(40, 30);
    const std::vector<uchar> frame = paddedFrame(40, 30);
    view.updateFrame(frame.data(), 40, 30);
    OxShape* line = createShape(kShapeArbLine);
    line->setPoint(0, QPointF(2, 2));
    line->setPoint(1, QPointF(30, 20));
    view.measureManager()->setShapes({line});
    // A deep copy, so that drawing into the canvas image while saving could not change the
    // reference as well.
    const QImage before = view.canvas()->image().copy();

    const QString path = dir.filePath(name);
    QVERIFY(view.writeImage(path, withLayer));
    const QImage written(path);
    QCOMPARE(written.size(), QSize(40, 30));
    // A corner far from the line holds the frame's own pixel.
    const QRgb far = written.pixel(38, 28);
    // For this pixel the pattern gives red 38*7 + 28*13 = 630, which wraps to 118, and green 680,
    // which wraps to 168. JPEG is lossy, so its row accepts a difference below 40 in these two
    // channels.
    const QRgb want = before.pixel(38, 28);
    if (exact)
      QCOMPARE(far, want);
    else
      QVERIFY(qAbs(qRed(far) - qRed(want)) < 40 && qAbs(qGreen(far) - qGreen(want)) < 40);
    QCOMPARE(view.canvas()->image(), before);
    QCOMPARE(view.measureManager()->shapes().size(), 1);
  }

  void viewIsTheLiveKind() {
    OxVideoView view;
    QVERIFY(view.isLive());
    QCOMPARE(view.viewType(), kViewLive);
    QVERIFY(!view.isModified());
    QSignalSpy closed(&view, &OxView::close);
    view.closeView(true);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<eViewType>(), kViewLive);
    view.setOverlayText("mark");
    QCOMPARE(view.overlayText(), QString("mark"));
  }

  // An edge or corner is hit up to 4 pixels to either side of its line; at 5 pixels the point
  // counts as inside or outside. So (104, 104) is still the corner and (105, 105) is the interior.
  void hitCodes_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("code");
    QTest::newRow("top-left corner") << QPointF(100, 100) << int(kPosTopLeft);
    QTest::newRow("4 px inside the corner") << QPointF(104, 104) << int(kPosTopLeft);
    QTest::newRow("4 px outside the corner") << QPointF(96, 96) << int(kPosTopLeft);
    QTest::newRow("5 px inside the corner") << QPointF(105, 105) << int(kPosInside);
    QTest::newRow("5 px outside the corner") << QPointF(95, 95) << int(kPosNone);
    QTest::newRow("top middle") << QPointF(150, 100) << int(kPosTop);
    QTest::newRow("top-right") << QPointF(199, 100) << int(kPosTopRight);
    QTest::newRow("left middle") << QPointF(100, 150) << int(kPosLeft);
    QTest::newRow("right middle") << QPointF(199.9, 150) << int(kPosRight);
    QTest::newRow("bottom-left") << QPointF(100, 199) << int(kPosBottomLeft);
    QTest::newRow("bottom middle") << QPointF(150, 199) << int(kPosBottom);
    QTest::newRow("bottom-right") << QPointF(199, 199) << int(kPosBottomRight);
    QTest::newRow("inside") << QPointF(130, 170) << int(kPosInside);
    QTest::newRow("far outside") << QPointF(300, 20) << int(kPosNone);
  }
  void hitCodes() {
    QFETCH(QPointF, point);
    // The static test is pure geometry and ignores visibility. The object made next is still
    // hidden, so the same point must give it no hit.
    QTEST(OxAuxRect::hitTest(point, kFrame), "code");
    OxAuxRect frame("t", Qt::red, kAuxRectExposure, nullptr);
    frame.setRect(kFrame);
    QCOMPARE(frame.contains(point), false);  // hidden frames take no mouse
    QCOMPARE(frame.hitCodeAt(point), int(kPosNone));
  }

  // The canvas image is 400 by 300. The right edge may reach 395, and right minus left must stay
  // at least 25, so 125 is accepted and 124 refused. The move row shifts by (-20, -39.6), which
  // puts the top at 60.4, rounded to 60. The room kept above the frame grows as the scale shrinks:
  // the top may reach 15 at full scale but 25 at half.
  void dragsKeepSizeAndMargins_data() {
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");  // null: refused
    QTest::newRow("right edge minus 5") << QPointF(199, 199) << QPointF(395, 199) << 1.0
                                        << QRect(QPoint(100, 100), QPoint(395, 199));
    QTest::newRow("right edge minus 4") << QPointF(199, 199) << QPointF(396, 199) << 1.0 << QRect();
    QTest::newRow("narrower than 25") << QPointF(199, 150) << QPointF(124, 150) << 1.0 << QRect();
    QTest::newRow("25 wide") << QPointF(199, 150) << QPointF(125, 150) << 1.0
                             << QRect(QPoint(100, 100), QPoint(125, 199));
    QTest::newRow("move") << QPointF(150, 150) << QPointF(130, 110.4) << 1.0 << QRect(QPoint(80, 60), QPoint(179, 159));
    QTest::newRow("title room at 100%") << QPointF(150, 100) << QPointF(150, 14) << 1.0 << QRect();
    QTest::newRow("title room at 100% ok")
        << QPointF(150, 100) << QPointF(150, 15) << 1.0 << QRect(QPoint(100, 15), QPoint(199, 199));
    QTest::newRow("title room at 50%") << QPointF(150, 100) << QPointF(150, 24) << 0.5 << QRect();
    QTest::newRow("title room at 50% ok")
        << QPointF(150, 100) << QPointF(150, 25) << 0.5 << QRect(QPoint(100, 25), QPoint(199, 199));
  }
  void dragsKeepSizeAndMargins() {
    QFETCH(QPointF, press);
    QFETCH(QPointF, to);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    OxLiveCanvas canvas;
    canvas.resetImage(400, 300);
    canvas.setScale(scale);
    OxAuxRect* frame = canvas.auxRect(kAuxRectExposure);
    frame->setRect(kFrame);
    frame->setHidden(false);
    // The frame has to be shown by now, since a hidden one contains no point. The press point then
    // fixes what later drags are measured from.
    QVERIFY(frame->contains(press));
    frame->setPressPoint(press);
    QSignalSpy changed(frame, &OxAuxRect::sizeChanged);
    frame->dragTo(to);
    // A refused drag leaves the rectangle as it was and sends no change signal. The end of the
    // drag is still reported once, and the hit code goes back to none.
    QCOMPARE(frame->rect(), expected.isNull() ? kFrame : expected);
    QCOMPARE(changed.count(), expected.isNull() ? 0 : 1);
    QSignalSpy done(frame, &OxAuxRect::sizeChangedFini);
    frame->finishDrag();
    QCOMPARE(done.count(), 1);
    QCOMPARE(frame->hitCode(), int(kPosNone));
  }

  // The region frames of two live canvases keep to the edges of their own
  // image, whichever canvas took its image last.
  void framesKeepToTheirOwnCanvas_data() {
    QTest::addColumn<bool>("smallLast");
    QTest::newRow("small image taken last") << true;
    QTest::newRow("large image taken last") << false;
  }
  void framesKeepToTheirOwnCanvas() {
    QFETCH(bool, smallLast);
    OxLiveCanvas large, small;
    if (smallLast) large.resetImage(400, 300);
    small.resetImage(150, 120);
    if (!smallLast) large.resetImage(400, 300);
    struct Case {
      OxLiveCanvas* canvas;
      QRect start;
      int rightEdge;  // dragged to
      bool accepted;
    };
    // With limits shared between canvases one of these cases would fail: the large image's edge
    // would let the small frame reach 146, and the small image's edge would refuse 395.
    const Case cases[] = {
        {&large, kFrame, 395, true},                                 // 400 - 5
        {&small, QRect(QPoint(20, 20), QPoint(69, 69)), 145, true},  // 150 - 5
        {&small, QRect(QPoint(20, 20), QPoint(69, 69)), 146, false},
    };
    for (const Case& c : cases) {
      OxAuxRect* frame = c.canvas->auxRect(kAuxRectExposure);
      frame->setRect(c.start);
      frame->setHidden(false);
      const QPointF corner = c.start.bottomRight();
      QVERIFY(frame->contains(corner));
      frame->setPressPoint(corner);
      frame->dragTo(QPointF(c.rightEdge, corner.y()));
      QCOMPARE(frame->rect().right(), c.accepted ? c.rightEdge : c.start.right());
    }
  }

  // A frame 10 pixels wide is not drawn; one of 11 is.
  void narrowFramesAreNotDrawn() {
    for (int width : {10, 11}) {
      QImage image(300, 300, QImage::Format_RGB32);
      image.fill(Qt::white);
      OxAuxRect frame("t", Qt::red, kAuxRectExposure, nullptr);
      frame.setRect(QRect(100, 100, width, 40));
      frame.setHidden(false);
      QPainter painter(&image);
      frame.paint(&painter, QPoint(0, 0));
      painter.end();
      // Samples the left border halfway down, at x 100 and y 120. It is red if the frame was drawn
      // and stays white otherwise.
      QCOMPARE(image.pixel(100, 120) == qRgb(255, 0, 0), width == 11);
    }
  }

  // The mouse drags the frame under it; where two overlap the black-balance
  // frame takes it, and the view reports every step and the end.
  void mouseDragsTheFrameUnderIt() {
    OxVideoView view;
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.resetImage(400, 300);
    OxLiveCanvas* canvas = view.canvas();
    // The white-balance frame spans x 100 to 199 and the black-balance one 150 to 249, so the
    // press at (175, 150) is well inside both.
    view.setAuxRect(kAuxRectWhiteBalance, kFrame);
    view.setAuxRect(kAuxRectBlackBalance, kFrame.translated(50, 0));
    view.setAuxRect(7, kFrame);
    view.setAuxRectHidden(kAuxRectWhiteBalance, false);
    view.setAuxRectHidden(kAuxRectBlackBalance, false);
    QSignalSpy changed(&view, &OxVideoView::auxRectChanged);
    QSignalSpy done(&view, &OxVideoView::auxRectChangedFini);

    QTest::mouseMove(canvas, widgetPoint(canvas, {175, 150}));
    QCOMPARE(canvas->hoveredRect(), canvas->auxRect(kAuxRectBlackBalance));
    QCOMPARE(canvas->cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(canvas, Qt::LeftButton, {}, widgetPoint(canvas, {175, 150}));
    QVERIFY(canvas->dragging());
    // Built by hand so that the event says the left button is held during the move, as in a real
    // drag.
    QMouseEvent move(QEvent::MouseMove, widgetPoint(canvas, {165, 160}), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, widgetPoint(canvas, {165, 160}));
    QVERIFY(!canvas->dragging());
    // The drag goes from (175, 150) to (165, 160), which is (-10, +10). Added to the starting
    // offset of (50, 0) it gives (40, 10).
    const QRect moved = kFrame.translated(40, 10);
    QCOMPARE(canvas->auxRect(kAuxRectBlackBalance)->rect(), moved);
    QCOMPARE(canvas->auxRect(kAuxRectWhiteBalance)->rect(), kFrame);
    // One move gives one step; the release at the same point adds the end signal but no further
    // step.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).value<eAuxRectType>(), kAuxRectBlackBalance);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toRect(), moved);

    view.setAuxRectHidden(kAuxRectBlackBalance, true);
    // x 199 is the right edge of the white-balance frame but lies inside the black-balance one,
    // now at 140 to 239. The horizontal resize cursor therefore shows that the hidden frame no
    // longer takes the mouse.
    QTest::mouseMove(canvas, widgetPoint(canvas, {199, 150}));
    QCOMPARE(canvas->hoveredRect(), canvas->auxRect(kAuxRectWhiteBalance));
    QCOMPARE(canvas->cursor().shape(), Qt::SizeHorCursor);
  }
};

QTEST_MAIN(LiveViewTest)
#include "live_view_test.moc"
