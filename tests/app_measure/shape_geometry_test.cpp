// The measuring shapes on their own: values, hit tests, handles, moves,
// mirroring, labels and export rows, on doubles without a window.
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "measure/area_shapes.h"
#include "measure/line_shapes.h"
#include "measure/measure_records.h"
#include "measure/measure_types.h"
#include "measure/measure_vocabulary.h"
#include "measure/shape_factory.h"
#include "shape_cases.h"

namespace {

// Checks the measuring shapes by arithmetic alone: makeShape builds a shape through the factory
// and places its points one at a time with setPoint, so the placing rules of a type already act
// before a test reads anything. A test then asks the shape for values, hits, handles or texts, and
// passes in a ShapeEnv for whatever depends on the image size, the view scale or the unit. Shapes
// are local to a test function and the tests share no state, so they can run in any order. A value
// of -1 means that the shape has no such measure.
ShapeEnv imageEnv(double w, double h) {
  ShapeEnv env;
  env.imageWidth = w;
  env.imageHeight = h;
  return env;
}

// The perimeter of an ellipse by the midpoint rule on its arc-length integral.
double exactEllipsePerimeter(double a, double b) {
  // The step over the quarter turn is about 7.9e-6 rad. For the flattest ellipse tested, with a/b
  // = 1e5, the integrand bends within about 1e-5 rad of t = 0, so a much smaller n would blur that
  // bend and spoil the reference value.
  const int n = 200000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n * M_PI / 2;
    // For a circle with a = b = r each term is r, so the sum is n * r and the result 4 * r * pi /
    // 2 = 2 * pi * r. The arguments are half axes, not full ones.
    sum += std::sqrt(a * a * std::sin(t) * std::sin(t) + b * b * std::cos(t) * std::cos(t));
  }
  return 4 * sum * (M_PI / 2) / n;
}

// The tolerance is absolute and inclusive. A NaN on either side makes the comparison false, so a
// value that became NaN fails the test.
bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills a table, and the slot without that
// ending runs once per row. The names and types in QFETCH must match those in addColumn, which is
// only checked at run time.
class ShapeGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void areaShapeValues_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("perimeter");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<double>("axisB");
    //                                  type  points                                       length width perimeter area
    //                                  axisA axisB
    QTest::newRow("rect 30x40") << 0 << Points{{0, 0}, {30, 40}} << 30. << 40. << 140. << 1200. << -1. << -1.;
    QTest::newRow("rect drawn backwards") << 0 << Points{{30, 40}, {0, 0}} << 30. << 40. << 140. << 1200. << -1. << -1.;
    QTest::newRow("rect with one point") << 0 << Points{{3, 4}} << -1. << -1. << -1. << -1. << -1. << -1.;
    // The perimeter is pi * 100 and the area pi * 50 * 50. Both are given rounded, which the
    // tolerances in the test allow for.
    QTest::newRow("circle 100") << 1 << Points{{0, 0}, {100, 100}} << -1. << -1. << 314.15926 << 7853.9815 << 100.
                                << 100.;
    QTest::newRow("ellipse 200x100") << 1 << Points{{0, 0}, {200, 100}} << -1. << -1. << 484.4224 << 15707.963 << 200.
                                     << 100.;
    // The box is 100 wide and 200 high, yet axisA is 200: it is the longer full axis whichever way
    // the ellipse stands, and axisB the shorter.
    QTest::newRow("ellipse upright") << 1 << Points{{50, 300}, {150, 100}} << -1. << -1. << 484.4224 << 15707.963
                                     << 200. << 100.;
    QTest::newRow("ellipse with one point") << 1 << Points{{3, 4}} << -1. << -1. << -1. << -1. << -1. << -1.;
    QTest::newRow("square") << 2 << Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}} << -1. << -1. << 40. << 100. << -1.
                            << -1.;
    // The same square in the opposite direction still has area +100, so the sign that a shoelace
    // sum takes from the winding must not reach the caller.
    QTest::newRow("square other way") << 2 << Points{{0, 10}, {10, 10}, {10, 0}, {0, 0}} << -1. << -1. << 40. << 100.
                                      << -1. << -1.;
    // The outline is closed even with two points: 5 out and 5 back make 10, around no area. Two
    // points are thus enough for a polygon to have values, while one gives -1.
    QTest::newRow("polygon of two points") << 2 << Points{{0, 0}, {3, 4}} << -1. << -1. << 10. << 0. << -1. << -1.;
    // Two squares touching at (10, 10), traced as one outline.
    QTest::newRow("self-touching") << 2
                                   << Points{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}
                                   << -1. << -1. << 80. << 200. << -1. << -1.;
    // A crossing outline: the shoelace sum of its two opposite lobes.
    QTest::newRow("bow tie") << 2 << Points{{0, 0}, {10, 10}, {10, 0}, {0, 10}} << -1. << -1. << 20 + 20 * std::sqrt(2.)
                             << 0. << -1. << -1.;
    QTest::newRow("polygon of one point") << 2 << Points{{1, 1}} << -1. << -1. << -1. << -1. << -1. << -1.;
  }
  void areaShapeValues() {
    QFETCH(int, type);
    QFETCH(Points, points);
    const auto s = makeShape(type, points);
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(double, perimeter);
    QFETCH(double, area);
    QFETCH(double, axisA);
    QFETCH(double, axisB);
    QVERIFY2(near(s->length(), length, 1e-9), qPrintable(QString::number(s->length())));
    QVERIFY2(near(s->width(), width, 1e-9), qPrintable(QString::number(s->width())));
    QVERIFY2(near(s->perimeter(), perimeter, 1e-4), qPrintable(QString::number(s->perimeter(), 'f', 6)));
    QVERIFY2(near(s->area(), area, 1e-3), qPrintable(QString::number(s->area(), 'f', 6)));
    QCOMPARE(s->axisA(), axisA);
    QCOMPARE(s->axisB(), axisB);
    // Holds for the circle row too: its size is reported as axisA and axisB, both 100, and not as
    // a diameter.
    QCOMPARE(s->diameter(), -1.);
  }

  // The approximation holds at every ratio of the axes, flat ellipses too.
  void ellipsePerimeterMatchesTheExactValue_data() {
    QTest::addColumn<double>("ratio");
    for (double r : {1., 1.5, 2., 3., 5., 10., 20., 100., 1000., 1e5})
      QTest::newRow(qPrintable(QString("a/b = %1").arg(r))) << r;
  }
  void ellipsePerimeterMatchesTheExactValue() {
    QFETCH(double, ratio);
    // These are full axes, hence the halves passed to the reference below. At ratio 1e5 b is only
    // 0.004, so the perimeter comes close to 4 * 200 = 800.
    const double a = 400, b = a / ratio;
    const auto s = makeShape(kShapeEllipse, {{0, 0}, {a, b}});
    const double exact = exactEllipsePerimeter(a / 2, b / 2);
    // The error is relative, because the perimeter itself ranges from about 1257 for the circle to
    // about 800 for the flattest ellipse.
    QVERIFY2(std::fabs(s->perimeter() / exact - 1) < 2e-5,
             qPrintable(QString("%1 against %2").arg(s->perimeter(), 0, 'f', 6).arg(exact, 0, 'f', 6)));
  }

  void lineLengths_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("placed");
    QTest::addColumn<Points>("kept");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("millimetres");  // at 1 µm per pixel
    // The second point is placed at y = 80 but kept at y = 20, because a horizontal line takes its
    // height from the first point. The length is therefore 40 and not the slanted distance.
    QTest::newRow("horizontal") << 3 << Points{{10, 20}, {50, 80}} << Points{{10, 20}, {50, 20}} << 40. << "0.04";
    QTest::newRow("vertical") << 4 << Points{{10, 20}, {70, 5}} << Points{{10, 20}, {10, 5}} << 15. << "0.015";
    QTest::newRow("free 3-4-5") << 5 << Points{{0, 0}, {30, 40}} << Points{{0, 0}, {30, 40}} << 50. << "0.05";
    // 1234.567 pixels are 1.234567 mm, and the text keeps six significant digits.
    QTest::newRow("arrow") << 6 << Points{{0, 0}, {0, 1234.567}} << Points{{0, 0}, {0, 1234.567}} << 1234.567
                           << "1.23457";
    QTest::newRow("line with one point") << 5 << Points{{1, 2}} << Points{{1, 2}} << -1. << "";
  }
  void lineLengths() {
    QFETCH(int, type);
    QFETCH(Points, placed);
    QFETCH(Points, kept);
    QFETCH(double, length);
    QFETCH(QString, millimetres);
    const auto s = makeShape(type, placed);
    QCOMPARE(s->points, kept);
    QVERIFY(near(s->length(), length, 1e-9));
    ShapeEnv env;
    env.unitFactor = computeUnitFactor(1e6, 3);
    OxShapeInfo info;
    s->toShapeInfo(0, &info, env);
    QCOMPARE(info.lengthText, millimetres);
    // A line without a length has no label, so its rectangle must be empty. That is the row with
    // one point.
    QCOMPARE(s->labelRect(env).isEmpty(), length < 0);
  }

  void axisLineEndsSlideAlongTheLine() {
    const auto h = makeShape(kShapeHLine, {{10, 20}, {50, 80}});
    // Once the line exists, dragging even its first end changes x alone: the 99 is dropped and y
    // stays 20 for both ends.
    h->setPoint(0, {5, 99});
    QCOMPARE(h->points, (Points{{5, 20}, {50, 20}}));
  }

  void unitFactors_data() {
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("factor");
    // The factor is the number of units in one pixel. At 1e6 pixels per metre a pixel is 1e-6 m,
    // which is 1000 nm or 0.001 mm. An unknown unit or an unusable resolution gives 1, so that
    // lengths stay in pixels.
    QTest::newRow("pixel") << 1e6 << 0 << 1.;
    QTest::newRow("nm") << 1e6 << 1 << 1000.;
    QTest::newRow("um") << 1e6 << 2 << 1.;
    QTest::newRow("mm") << 1e6 << 3 << 0.001;
    QTest::newRow("cm") << 1e6 << 4 << 1e-4;
    QTest::newRow("m") << 1e6 << 5 << 1e-6;
    QTest::newRow("inch") << 1e6 << 6 << 1 / (1e6 * 0.0254);
    QTest::newRow("unknown unit") << 1e6 << 7 << 1.;
    QTest::newRow("no resolution") << 0. << 3 << 1.;
    QTest::newRow("NaN resolution") << std::numeric_limits<double>::quiet_NaN() << 3 << 1.;
    QTest::newRow("infinite resolution") << std::numeric_limits<double>::infinity() << 3 << 1.;
  }
  void unitFactors() {
    QFETCH(double, resolution);
    QFETCH(int, unit);
    QFETCH(double, factor);
    // The tolerance scales with the factor, since the expected values run from 1000 down to 1e-6
    // and one absolute bound could not suit both.
    QVERIFY(near(computeUnitFactor(resolution, unit), factor, factor * 1e-12));
  }

  void arrowHeads_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("barbs");
    // With d the unit direction of the shaft, barb 0 lies at tip - 24 * d + 15.84 * (d.y, -d.x),
    // and barb 1 on the other side. For d = (1, 0) and the tip (100, 0) this gives (76, -15.84).
    // The order counts, as the test compares by index.
    QTest::newRow("right") << Points{{0, 0}, {100, 0}} << Points{{76, -15.84}, {76, 15.84}};
    QTest::newRow("left") << Points{{100, 0}, {0, 0}} << Points{{24, 15.84}, {24, -15.84}};
    QTest::newRow("down") << Points{{0, 0}, {0, 100}} << Points{{15.84, 76}, {-15.84, 76}};
    QTest::newRow("up") << Points{{0, 100}, {0, 0}} << Points{{-15.84, 24}, {15.84, 24}};
    // Without a direction the head is drawn as if the arrow pointed down: 24 above the tip and
    // 15.84 to either side. Its size does not depend on the length of the shaft.
    QTest::newRow("no length") << Points{{50, 50}, {50, 50}} << Points{{65.84, 26}, {34.16, 26}};
  }
  void arrowHeads() {
    QFETCH(Points, points);
    QFETCH(Points, barbs);
    const auto s = makeShape(kShapeArrow, points);
    QCOMPARE(s->decorationPoints.size(), 2);
    for (int i = 0; i < 2; ++i) {
      QVERIFY(near(s->decorationPoint(i).x(), barbs[i].x(), 1e-9));
      QVERIFY(near(s->decorationPoint(i).y(), barbs[i].y(), 1e-9));
    }
  }

  void hitTests_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<bool>("hit");
    QTest::newRow("4 above a horizontal line") << 3 << Points{{10, 20}, {50, 20}} << QPointF(30, 16) << true;
    QTest::newRow("4.5 above a horizontal line") << 3 << Points{{10, 20}, {50, 20}} << QPointF(30, 15.5) << false;
    QTest::newRow("beyond a horizontal line's end") << 3 << Points{{10, 20}, {50, 20}} << QPointF(51, 20) << false;
    QTest::newRow("beside a vertical line") << 4 << Points{{10, 20}, {10, 60}} << QPointF(14, 40) << true;
    QTest::newRow("on a free line") << 5 << Points{{0, 0}, {100, 100}} << QPointF(53, 50) << true;
    QTest::newRow("off a free line") << 5 << Points{{0, 0}, {100, 100}} << QPointF(60, 50) << false;
    // The click is 12 away from the shaft, too far to hit that. The barb passes y = 13.2 at x =
    // 80, so only the head can give this hit.
    QTest::newRow("on an arrow's barb") << 6 << Points{{0, 0}, {100, 0}} << QPointF(80, 12) << true;
    QTest::newRow("inside a large rectangle") << 0 << Points{{0, 0}, {100, 100}} << QPointF(50, 50) << false;
    QTest::newRow("on a rectangle's outline") << 0 << Points{{0, 0}, {100, 100}} << QPointF(50, 2) << true;
    QTest::newRow("inside a large ellipse") << 1 << Points{{0, 0}, {100, 100}} << QPointF(50, 50) << false;
    QTest::newRow("on an ellipse's outline") << 1 << Points{{0, 0}, {100, 100}} << QPointF(50, 1) << true;
    // The closing edge runs from (40, 40) back to (0, 0), and the click is about 0.7 away from it.
    QTest::newRow("on a polygon's closing edge") << 2 << Points{{0, 0}, {40, 0}, {40, 40}} << QPointF(20, 21) << true;
    QTest::newRow("inside a polygon") << 2 << Points{{0, 0}, {40, 0}, {40, 40}} << QPointF(30, 15) << false;
    QTest::newRow("point's box corner") << 7 << Points{{100, 50}} << QPointF(107, 57) << true;
    QTest::newRow("beyond a point's box") << 7 << Points{{100, 50}} << QPointF(107.5, 50) << false;
    QTest::newRow("rectangle with one point") << 0 << Points{{0, 0}} << QPointF(0, 0) << false;
  }
  void hitTests() {
    QFETCH(int, type);
    QFETCH(Points, points);
    QFETCH(QPointF, click);
    QFETCH(bool, hit);
    auto s = makeShape(type, points);
    // The point rows expect a box that reaches 7 to each side, which holds for this pen width.
    if (type == kShapePoint) s->penWidth = 2;
    QCOMPARE(s->contains(click), hit);
    s->visible = false;
    QVERIFY(!s->contains(click));
    // Made visible again so that the next checks judge the lock alone; a hidden shape would refuse
    // the click anyway.
    s->visible = true;
    s->locked = true;
    QVERIFY(!s->contains(click));
    QVERIFY(!s->handleContains(points[0], ShapeEnv()));
  }

  // The band reaches 5 to both sides and 5 past both ends: x from 5 to 15 and y from 0 to 25. The
  // lower end comes first here, so the order of the ends must not matter.
  void verticalSegmentRegionIsItsBand() { QCOMPARE(segmentRegion({10, 20}, {10, 5}, 5), QRegion(QRect(5, 0, 10, 25))); }

  void handleSquaresKeepTheirScreenSize_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRectF>("square");
    // A scale of 0 counts as 1. The side is 8 / scale in image pixels, as a whole number: 8 / 4 =
    // 2, and 8 / 0.33 = 24.2 becomes 24.
    QTest::newRow("no view") << 0. << QRectF(6, 16, 8, 8);
    QTest::newRow("400%") << 4. << QRectF(9, 19, 2, 2);
    QTest::newRow("33%") << 0.33 << QRectF(-2, 8, 24, 24);
  }
  void handleSquaresKeepTheirScreenSize() {
    QFETCH(double, scale);
    QFETCH(QRectF, square);
    ShapeEnv env;
    env.scale = scale;
    auto line = makeShape(kShapeArbLine, {{10, 20}, {40, 60}});
    QCOMPARE(line->updateHandles(env).value(0), square);
    // A rectangle's eight handles start at its first point, whichever corner.
    auto rect = makeShape(kShapeRect, {{40, 60}, {10, 20}});
    const QList<QRectF> handles = rect->updateHandles(env);
    QCOMPARE(handles.size(), 8);
    QCOMPARE(handles[0].center(), QPointF(40, 60));
    QCOMPARE(handles[4].center(), QPointF(25, 20));
    // The last handle is the second point, and handle 4 lies in the middle of the edge at that
    // point's height.
    QCOMPARE(handles[7].center(), QPointF(10, 20));
  }

  void movesStayInTheImage_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<Points>("moved");
    QTest::newRow("free move") << Points{{10, 10}, {20, 20}} << QPointF(5, -3) << Points{{15, 7}, {25, 17}};
    QTest::newRow("stops at the left") << Points{{10, 10}, {20, 20}} << QPointF(-50, 0) << Points{{0, 10}, {10, 20}};
    // The move of 100 is cut to 70, which brings the lower point to 90, the image height itself.
    // Both points move by the same amount, so the shape keeps its size.
    QTest::newRow("stops at the bottom") << Points{{10, 10}, {20, 20}} << QPointF(0, 100) << Points{{10, 80}, {20, 90}};
    QTest::newRow("wider than the image: right edge wins")
        << Points{{-10, 10}, {150, 20}} << QPointF(0, 0) << Points{{-60, 10}, {100, 20}};
    QTest::newRow("NaN delta refused") << Points{{10, 10}, {20, 20}} << QPointF(std::nan(""), 0)
                                       << Points{{10, 10}, {20, 20}};
  }
  void movesStayInTheImage() {
    QFETCH(Points, points);
    QFETCH(QPointF, delta);
    QFETCH(Points, moved);
    auto s = makeShape(kShapeArbLine, points);
    s->moveBy(delta, imageEnv(100, 90));
    QCOMPARE(s->points, moved);
  }

  void labelFollowsTheShapeIntoTheImage() {
    const ShapeEnv env = imageEnv(1000, 1000);
    auto s = makeShape(kShapeArbLine, {{20, 500}, {30, 500}});
    // Building a shape does not pull its label into the image; the move below does.
    QVERIFY(s->labelRect(env).left() < 0);
    s->moveBy({-50, 0}, env);
    QCOMPARE(s->point(0).x(), 0.);
    QVERIFY(s->labelOffset.x() > 0);
    QCOMPARE(s->labelRect(env).left(), 0.);
  }

  void mirroring_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("x");
    // The mirror axis is a whole column: 49 for width 100, so x = 10 goes to 2 * 49 - 10 = 88, and
    // 50 for width 101, which gives 90. Likewise row 24 for height 50 takes y = 5 to 43.
    QTest::newRow("even width") << 100. << 88.;
    QTest::newRow("odd width") << 101. << 90.;
  }
  void mirroring() {
    QFETCH(double, width);
    QFETCH(double, x);
    auto s = makeShape(kShapeArrow, {{10, 5}, {30, 5}});
    s->flipHorizontal(imageEnv(width, 50));
    QCOMPARE(s->point(0).x(), x);
    // The head turns with the shaft.
    QVERIFY(s->decorationPoint(0).x() > s->point(1).x());
    s->flipVertical(imageEnv(width, 50));
    QCOMPARE(s->point(0).y(), 43.);
  }

  void pointsAreSetInOrderAndFinite() {
    auto s = makeShape(kShapePolygon, {{1, 1}, {2, 2}, {3, 3}});
    // An index equal to the number of points appends. A larger one would leave a gap and is
    // ignored, as are a negative index and a point with a coordinate that is not finite.
    s->setPoint(3, {4, 4});
    QCOMPARE(s->points.size(), 4);
    s->setPoint(5, {6, 6});
    s->setPoint(-1, {6, 6});
    s->setPoint(0, {std::numeric_limits<double>::infinity(), 0});
    s->setPoint(1, {0, std::nan("")});
    QCOMPARE(s->points, (Points{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    QCOMPARE(s->point(9), QPointF());
  }

  void labelLines_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("perimeter") << int(kValuePerimeter) << QString("ids_perimeter:0.14mm ");
    // The area takes the factor twice: 1200 * 0.001 * 0.001 = 0.0012, which two decimals show as
    // 0.00.
    QTest::newRow("area") << int(kValueArea) << QString::fromUtf8("ids_sheet4:0.00mm² ");
    QTest::newRow("length") << int(kValueLength) << QString("ids_sheet5:0.03mm ");
    // A rectangle has no angle, so the -1 is printed as it is, without the factor.
    QTest::newRow("angle: no unit") << int(kValueAngle) << QString::fromUtf8("ids_angle:-1.00° ");
  }
  void labelLines() {
    QFETCH(int, kind);
    QFETCH(QString, line);
    const auto s = makeShape(kShapeRect, {{0, 0}, {30, 40}});
    ShapeEnv env;
    env.unitFactor = 0.001;
    env.unitText = "mm";
    QCOMPARE(s->labelText(kind, 0, env), line);
  }

  void shapeInfoAndCsv() {
    auto point = makeShape(kShapePoint, {{12, 30}});
    point->name = "Pt1";
    OxShapeInfo info;
    point->toShapeInfo(0, &info, ShapeEnv());
    // The quotes keep the comma inside the coordinates from splitting the cell. Measures that a
    // point lacks leave their cells empty.
    QCOMPARE(shapeInfoCsvRow(info, nullptr), QString("ids_point,Pt1,,\"(12.00,30.00)\",,,,,,,,,"));
    auto line = makeShape(kShapeArbLine, {{0, 0}, {123.4567, 0}});
    OxShapeInfo lineInfo;
    line->toShapeInfo(2, &lineInfo, ShapeEnv());
    QCOMPARE(lineInfo.lengthText, QString("123.457"));
    QCOMPARE(lineInfo.diameter, -1.);
    QCOMPARE(lineInfo.row, 2);
    // The origin is formatted as no point at all, whereas the number 0 below is a real value and
    // only a negative one gives an empty text.
    QCOMPARE(formatMeasurePoint({0, 0}), QString(""));
    QCOMPARE(formatMeasureValue(0), QString("0.00"));
    QCOMPARE(formatMeasureValue(-0.5), QString(""));
    QCOMPARE(measureValueNames(false, nullptr).size(), 11);
    QCOMPARE(measureValueNames(true, nullptr).size(), 12);
    QCOMPARE(measureColumnKeys().size(), 18);
    QCOMPARE(measureColumnTitleKeys().size(), 19);
    // The keys and the titles differ in number and do not line up: index 10 is the area in one
    // list and the perimeter in the other, so an index into one must not be used for the other.
    QCOMPARE(measureColumnKeys().at(10), QString("Area"));
    QCOMPARE(measureColumnTitleKeys().at(10), QString("ids_perimeter"));
    QVERIFY(shapeShortName(24, nullptr).isNull());
    QCOMPARE(shapeAbbreviation(24), QString(""));
  }

  void tableColumnsAndTypedNumbers() {
    QCOMPARE(columnItemKind("ids_sheet5", nullptr), 6);
    QCOMPARE(columnItemKind("ids_text", nullptr), 7);
    QCOMPARE(columnItemKind("ids_sheet7", nullptr), 9);
    QCOMPARE(columnItemKind("ids_sheet4", nullptr), 8);
    QCOMPARE(fullWidthToAscii(QString::fromUtf8("１２．５")), QString("12.5"));
    // Full-width signs and letters become ASCII and the ideographic space a plain one; other
    // characters, such as the µ below, stay as they are.
    QCOMPARE(fullWidthToAscii(QString::fromUtf8("－３") + QChar(0x3000) + QString::fromUtf8("ｍｍ")), QString("-3 mm"));
    QCOMPARE(fullWidthToAscii(QString::fromUtf8("µm 7")), QString::fromUtf8("µm 7"));
  }

  void copiesKeepEverythingButTheDragSnapshot() {
    auto s = makeShape(kShapeArrow, {{0, 0}, {100, 0}});
    s->name = "Ao1";
    s->penWidth = 3;
    // Takes a snapshot first, since otherwise the last check would also pass for a clone that
    // copies snapshots.
    s->savePoints();
    std::unique_ptr<OxShape> copy(s->clone());
    QCOMPARE(copy->type, int(kShapeArrow));
    QCOMPARE(copy->points, s->points);
    QCOMPARE(copy->decorationPoints, s->decorationPoints);
    QCOMPARE(copy->name, QString("Ao1"));
    QCOMPARE(copy->penWidth, 3);
    QVERIFY(copy->savedPoints.isEmpty());
  }
};

// The class is defined in this source file and uses Q_OBJECT, so its moc output has to be included
// after it.
QTEST_MAIN(ShapeGeometryTest)
#include "shape_geometry_test.moc"
