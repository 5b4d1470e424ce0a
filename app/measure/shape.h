#pragma once
// OxShape: the base of every measurement and annotation shape drawn on an
// image. A shape holds its points (image pixels, doubles), pen, flags, label
// and name; it measures itself in pixels and hit-tests itself. It owns
// nothing of the canvas it is on: what it needs of that canvas (image size,
// zoom, drawing offset) and of the measuring choices (unit factor and text,
// translated names) comes in a ShapeEnv with each call that needs it.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>

#include "measure/plane_geometry.h"

class QPainter;
struct LayerRecord;

enum OxShapeType : int {
  kShapeRect = 0,
  kShapeEllipse = 1,
  kShapePolygon = 2,
  kShapeHLine = 3,
  kShapeVLine = 4,
  kShapeArbLine = 5,
  kShapeArrow = 6,
  kShapePoint = 7,
  kShapeAngle = 8,
  kShape4PtAngle = 9,
  kShapeParallel = 10,
  kShapeTwoParallels = 11,
  kShapeVertical = 12,
  kShape4PtVertical = 13,
  kShapeCircle = 14,
  kShape2PtCircle = 15,
  kShape3PtCircle = 16,
  kShapeCurve = 17,
  kShapeAnnulus = 18,
  kShapeTwoCircles = 19,
  kShape3PtTwoCircles = 20,
  kShapeArc = 21,
  kShapeText = 22,
  kShapeScaleBar = 23,
  kShapeCalibration = 24,
  kShapeCrossHLine = 25,
  kShapeCrossVLine = 26,
};

// Label contents a shape offers and shows (bit sets).
enum : int {
  kLabelPerimeter = 0x001,
  kLabelArea = 0x002,
  kLabelAxes = 0x004,
  kLabelLength = 0x008,
  kLabelPosition = 0x010,
  kLabelAngle = 0x020,
  kLabelDistance = 0x040,
  kLabelDiameter = 0x080,
  kLabelLengthWidth = 0x100,
};

// The measured value a label line or a value text is about.
enum shapeValueKind : int {
  kValuePerimeter = 0,
  kValueArea = 1,
  kValueAxisA = 2,
  kValueAxisB = 3,
  kValueLength = 4,
  kValuePosition = 5,
  kValueAngle = 6,
  kValueDistance = 7,
  kValueDiameter = 8,
  kValueWidth = 9,
};

// What a shape reads of its canvas and of the measuring choices.
struct ShapeEnv {
  double imageWidth = 0.0;
  double imageHeight = 0.0;
  // Zoom of the canvas showing the shapes; 0 when none shows them, so that
  // fixed screen sizes fall back to image pixels.
  double scale = 0.0;
  // Added to every coordinate drawn (the painter's origin is the image centre).
  QPointF drawOffset;
  // Pixels to the current unit (finite and positive), and the unit's text.
  double unitFactor = 1.0;
  QString unitText = QStringLiteral("px");
  // Translation of a language key; without one the key itself is shown.
  QString (*translate)(const char* key) = nullptr;

  QString text(const char* key) const;
  // The side of a handle square in image pixels: 8 screen pixels.
  int handleSide() const;
  // The label font: 20 pixels on screen.
  QFont labelFont() const;
};

// One shape as the table, the property dialog, the CSV export and the
// measurement layer see it; values in the current unit, -1 x factor (that is,
// negative) where they do not apply.
struct OxShapeInfo {
  int row = 0;
  int type = 0;
  QString name;
  bool visible = false;
  bool locked = false;
  int penWidth = 0;
  int penStyle = 0;
  QColor penColor;
  int labelItems = 0;
  int labelShown = 0;
  QString text;
  QPointF center;
  QPointF start;
  QPointF end;
  QString lengthText;
  double angle = 0.0;
  double diameter = 0.0;
  double perimeter = 0.0;
  double area = 0.0;
  double distance = 0.0;
  double width = 0.0;
};

class OxShape {
 public:
  explicit OxShape(int type);
  OxShape(const OxShape& other);
  OxShape& operator=(const OxShape&) = delete;
  virtual ~OxShape();

  // A copy of the shape's own class.
  virtual OxShape* clone() const = 0;

  virtual bool contains(const QPointF& p);
  // Rebuilds the handle squares for the env's zoom, then tests them.
  virtual bool handleContains(const QPointF& p, const ShapeEnv& env);
  virtual void moveBy(const QPointF& delta, const ShapeEnv& env);
  virtual void setPoint(int i, const QPointF& p);
  virtual QRectF boundingRect() const;
  virtual QList<QRectF> updateHandles(const ShapeEnv& env);
  virtual QRectF labelRect(const ShapeEnv& env) const;
  virtual QPointF labelAnchor() const;
  virtual QPointF constructionPoint(int i) const;
  virtual QRegion hitRegion(int margin) const = 0;
  virtual double length() const { return -1; }
  virtual double width() const { return -1; }
  virtual QPointF startPoint() const { return QPointF(); }
  virtual QPointF endPoint() const { return QPointF(); }
  virtual QPointF center() const { return boundingRect().center(); }
  virtual QString text() const { return QString(); }
  virtual void setText(const QString&) {}
  virtual void updateDecoration() {}
  virtual void updateConstruction() {}
  virtual double angle() const { return -1; }
  virtual double axisA() const { return -1; }
  virtual double axisB() const { return -1; }
  virtual double diameter() const { return -1; }
  virtual double secondDiameter() const { return -1; }
  virtual double perimeter() const { return -1; }
  virtual double area() const { return -1; }
  virtual double secondLength() const { return -1; }
  virtual double distance() const { return -1; }
  virtual void draw(QPainter* painter, const ShapeEnv& env) = 0;
  virtual QPointF position() const { return QPointF(); }
  // What the measurement layer of a saved image keeps of the shape beyond
  // its type, points, pen and label: the base stores its text and its
  // construction points, and takes the text back. A kind with more to keep
  // (a scale bar's length) adds it here.
  virtual void storeLayerExtras(LayerRecord* record) const;
  virtual void loadLayerExtras(const LayerRecord& record);

  void paint(QPainter* painter, const ShapeEnv& env);
  void drawHandles(QPainter* painter, const ShapeEnv& env);
  QPen pen(const ShapeEnv& env) const;
  QPointF point(int i) const;
  QPointF decorationPoint(int i) const;
  int handleAt(const QPointF& p) const;
  bool labelContains(const QPointF& p, const ShapeEnv& env) const;
  void keepLabelInImage(const ShapeEnv& env);
  void savePoints();
  void removeLastPoint();
  void flipHorizontal(const ShapeEnv& env);
  void flipVertical(const ShapeEnv& env);
  QString valueName(int kind, const ShapeEnv& env) const;
  QString valueText(int kind, int index, const ShapeEnv& env) const;
  QString labelText(int kind, int index, const ShapeEnv& env) const;
  QRectF labelLineRect(const QString& text, int line, const ShapeEnv& env) const;
  void toShapeInfo(int row, OxShapeInfo* info, const ShapeEnv& env) const;
  // The texts of the label lines shown, lowest first.
  QStringList labelTexts(const ShapeEnv& env) const;
  // Selected, visible and not locked: the shape takes edits and shows handles.
  bool editable() const { return selected && visible && !locked; }

  const int type;
  QList<QPointF> savedPoints;
  QPointF labelOffset;
  QString name;
  int penStyle = 0;
  // Set by every change of the points, so that a hit test never answers for
  // where the shape was; the region is rebuilt at the next hit test.
  bool hitRegionDirty = true;
  bool visible = true;
  bool locked = false;
  bool selected = true;
  int penWidth = 0;
  QList<QPointF> points;
  QList<QPointF> constructionPoints;
  QList<QPointF> decorationPoints;
  QList<QRectF> handleRects;
  int labelItems = 0;
  int labelShown = 0;
  QColor penColor;

 protected:
  // The label lines the shape shows, lowest first, as (kind, index) pairs;
  // empty while the shape is incomplete.
  struct LabelLine {
    int kind;
    int index;
  };
  virtual QList<LabelLine> labelLines() const { return {}; }
  // The union of the shown label lines, each in whole pixels.
  QRectF labelLinesRect(const ShapeEnv& env) const;
  // Draws the shown label lines in red, without antialiasing.
  void drawLabelLines(QPainter* painter, const ShapeEnv& env) const;

 private:
  QRegion m_hitRegion;
};

QRectF boundingRectOf(const QList<QPointF>& points);
QRectF handleRectAt(const QPointF& p, const ShapeEnv& env);
QRegion segmentRegion(const QPointF& a, const QPointF& b, int margin);
