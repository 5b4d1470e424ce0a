/*
 * Packs shape records into one binary blob and unpacks it again. Encoding adds up the sizes first,
 * then appends the head, the payload head and each stored record, and fills in the digest last.
 * Decoding checks tag, length and digest before it looks at a record, then steps from record to
 * record by their own sizes. The writing side is driven by kTypeRows, while readTail maps kind,
 * subtype and tail size back to a type, so the table and the reader have to change together.
 */
#include "measure/measure_layer_format.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr char kMagic[16] = {'\x0D', '\x78', '\xF9', '\x54', '\x9A', '\x0A', '\xC0', '\x49',
                             '\x88', '\x88', '\x1F', '\xE8', '\xE5', '\x70', '\x87', '\x4A'};
constexpr char kBlobTag[16] = {'\xE1', '\x02', '\xA1', '\x2E', '\xCF', '\x6B', '\xAE', '\x4F',
                               '\x90', '\xA7', '\x72', '\x08', '\x80', '\x5E', '\xAD', '\xE6'};
constexpr qint64 kBlobHead = 36;      // tag, digest, length
// A blob without shapes is 36 + 156 = 192 bytes, the least that decodeLayerBlob accepts.
constexpr qint64 kPayloadHead = 156;  // resolution and record count
// The fixed part of a record, after which its tail starts. A rectangle with its 28-byte tail takes
// 225 bytes.
constexpr qint64 kRecordHead = 197;
constexpr int kCrossH = 25;
constexpr int kCrossV = 26;

// How a record's tail is laid out.
enum class Tail { kNone, kLine, kPointList, kPoint, kAngle3, kAngle4, kParallel, kCircle, kText, kScaleBar };
// What the anchor box of the record header holds.
enum class Anchor { kZero, kP0P0, kP0P1 };

// One row per shape type: the record's kind, tail, anchor and style byte,
// with the tail's subtype and its one type-specific number (arrow flag,
// parallel count, circle point value).
struct TypeRow {
  // Types may share a kind: a rectangle and an arrow both have kind 3. The reader then tells them
  // apart by the tail's subtype or size, and a line from an arrow by the value.
  int kind;
  Tail tail;
  // Line and text tails hold no points, so those shapes get their two points back from the anchor
  // box alone.
  Anchor anchor;
  int style;
  int subtype;
  int value;
  int flag;  // parallel tail
};

// clang-format off
constexpr TypeRow kTypeRows[] = {
  //  kind  tail              anchor          style sub value flag
  {    3, Tail::kLine,      Anchor::kP0P1,  3,   0,   0,   0},  //  0 rectangle
  {    3, Tail::kLine,      Anchor::kP0P1,  5,   2,   0,   0},  //  1 ellipse
  {    6, Tail::kPointList, Anchor::kP0P0,  3,   0,   0,   0},  //  2 polygon
  {    3, Tail::kLine,      Anchor::kP0P1,  2,   5,   0,   0},  //  3 horizontal line
  {    3, Tail::kLine,      Anchor::kP0P1,  2,   4,   0,   0},  //  4 vertical line
  {    3, Tail::kLine,      Anchor::kP0P1,  2,   3,   0,   0},  //  5 line
  {    3, Tail::kLine,      Anchor::kP0P1,  2,   3,   1,   0},  //  6 arrow
  {    0, Tail::kPoint,     Anchor::kP0P0,  1,   0,   0,   0},  //  7 point
  {    1, Tail::kAngle3,    Anchor::kP0P0,  8,   0,   0,   0},  //  8 three-point angle
  {    1, Tail::kAngle4,    Anchor::kP0P0,  8,   0,   0,   0},  //  9 four-point angle
  {    8, Tail::kParallel,  Anchor::kP0P0,  4,   0,   4,   0},  // 10 parallel
  {    8, Tail::kParallel,  Anchor::kP0P0,  4,   3,   8,   1},  // 11 two parallels
  {    8, Tail::kParallel,  Anchor::kP0P0,  4,   2,   4,   1},  // 12 three-point perpendicular
  {    8, Tail::kParallel,  Anchor::kP0P0,  4,   1,   4,   1},  // 13 four-point perpendicular
  {   10, Tail::kCircle,    Anchor::kP0P0,  7,   0,   0,   0},  // 14 circle
  {   10, Tail::kCircle,    Anchor::kP0P0,  7,   1,   2,   0},  // 15 two-point circle
  {   10, Tail::kCircle,    Anchor::kP0P0,  7,   2,   3,   0},  // 16 three-point circle
  {   16, Tail::kPointList, Anchor::kP0P0,  2,   0,   0,   0},  // 17 curve
  {   12, Tail::kCircle,    Anchor::kP0P0,  7,   4,   3,   0},  // 18 annulus
  {   13, Tail::kCircle,    Anchor::kP0P0,  4,   5,   4,   0},  // 19 two circles
  {   13, Tail::kCircle,    Anchor::kP0P0,  4,   6,   6,   0},  // 20 two circles, three points each
  {   11, Tail::kCircle,    Anchor::kP0P0,  2,   3,   3,   0},  // 21 arc
  {    7, Tail::kText,      Anchor::kP0P1,  0,   0,   0,   0},  // 22 text box
  {   15, Tail::kScaleBar,  Anchor::kP0P0,  0,   0,   0,   0},  // 23 scale bar
};
// clang-format on
constexpr TypeRow kBareRow = {0, Tail::kNone, Anchor::kZero, 0, 0, 0, 0};
constexpr int kTypeRowCount = int(sizeof kTypeRows / sizeof kTypeRows[0]);

// A type outside the table, such as 24, is written as a bare 197-byte record of kind 0. The reader
// steps over it, because kind 0 needs a tail of 4 bytes.
const TypeRow& rowOf(int type) { return type >= 0 && type < kTypeRowCount ? kTypeRows[type] : kBareRow; }

bool isStored(const LayerRecord& r) { return r.type != kCrossH && r.type != kCrossV; }

// Has to agree byte for byte with what writeTail appends: the blob's length field is computed from
// these sizes before anything is written, and the reader refuses a blob whose length differs from
// it.
qint64 tailSize(const LayerRecord& r) {
  switch (rowOf(r.type).tail) {
    case Tail::kNone:
      return 0;
    case Tail::kLine:
      return 28;
    case Tail::kPointList:
      return 4 + 8 * qint64(r.points.size());
    case Tail::kPoint:
      return 4;
    case Tail::kAngle3:
      return 24;
    case Tail::kAngle4:
      return 33;
    case Tail::kParallel:
      return 100;
    case Tail::kCircle:
      return 72;
    case Tail::kText:
      // The text is UTF-16 with a closing zero unit, so "ab" takes 104 + 2 * 3 = 110 bytes.
      return 104 + 2 * (qint64(r.text.size()) + 1);
    case Tail::kScaleBar:
      return 32;
  }
  return 0;
}

// Little-endian appends.
class Out {
 public:
  explicit Out(QByteArray* bytes) : m_b(bytes) {}
  void i32(qint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    m_b->append(b, 4);
  }
  void f64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian(bits, b);
    m_b->append(b, 8);
  }
  void byte(char v) { m_b->append(v); }
  void zeros(int n) { m_b->append(n, '\0'); }
  void pt(const QPoint& p) {
    i32(p.x());
    i32(p.y());
  }
  // Stored as red, green, blue and a zero byte, so 0x00FF8000 becomes FF 80 00 00.
  void colour(quint32 rgb) {
    byte(char((rgb >> 16) & 0xff));
    byte(char((rgb >> 8) & 0xff));
    byte(char(rgb & 0xff));
    byte(0);
  }

 private:
  QByteArray* m_b;
};

// An index past the end gives (0, 0), so a shape with too few points still fills its fixed slots
// and keeps the record's size right.
QPoint at(const QVector<QPoint>& v, int i) { return v.value(i); }

void writeSlots(Out& o, const QVector<QPoint>& pts, int first, int count) {
  for (int i = 0; i < count; ++i) o.pt(at(pts, first + i));
}

// A scale bar's length in metres that reads back as a finite length: the
// quotient may overflow, or round just past what the reader's product can
// hold, and either would drop the bar at the next read. Stepping toward zero
// by the last unit in the last place costs nothing a file could show.
double readableMetres(double barLength, double resolution) {
  double metres = barLength / resolution;
  // If four steps do not bring the product into range, the length is stored as 0, which is finite
  // and keeps the bar readable.
  for (int i = 0; i < 4 && !std::isfinite(metres * resolution); ++i) metres = std::nextafter(metres, 0.0);
  return std::isfinite(metres * resolution) ? metres : 0.0;
}

void writeTail(Out& o, const LayerRecord& r, const TypeRow& row, double resolution) {
  const QVector<QPoint>& p = r.points;
  switch (row.tail) {
    case Tail::kNone:
      return;
    case Tail::kLine:
      o.i32(row.subtype), o.i32(0), o.i32(row.value), o.f64(0), o.f64(0);
      return;
    case Tail::kPointList:
      o.i32(p.size());
      writeSlots(o, p, 0, p.size());
      return;
    case Tail::kPoint:
      o.i32(12);
      return;
    case Tail::kAngle3:
      writeSlots(o, p, 0, 3);
      return;
    case Tail::kAngle4:
      writeSlots(o, p, 0, 3);
      // This single byte pushes the fourth point to tail offset 25, where readTail looks for it,
      // and makes the tail 33 bytes instead of 32.
      o.byte(1);
      o.pt(at(p, 3));
      return;
    case Tail::kParallel: {
      o.i32(row.subtype), o.i32(row.value);
      QVector<QPoint> slotPoints = p.mid(0, 8);
      // A three-point perpendicular keeps the foot in the fourth slot. Padding to four slots first
      // makes the index valid even when the shape has fewer points.
      if (r.type == 12) {
        while (slotPoints.size() < 4) slotPoints.append(QPoint());
        slotPoints[3] = at(r.construction, 0);
      }
      writeSlots(o, slotPoints, 0, 8);
      o.i32(row.flag), o.i32(2), o.i32(r.penWidth), o.i32(0);
      o.colour(r.rgb);
      o.zeros(8);
      return;
    }
    case Tail::kCircle: {
      o.i32(row.subtype);
      const bool twoCircles = r.type == 19;
      const bool twoByThree = r.type == 20;
      // Each circle has three slots. Two circles of two points leave the third one zero, so the
      // second circle starts at tail offset 32 for type 19 and type 20 alike.
      if (twoCircles) {
        writeSlots(o, p, 0, 2), o.pt(QPoint());
      } else {
        writeSlots(o, p, 0, 3);
      }
      o.i32(row.value);
      if (twoCircles)
        writeSlots(o, p, 2, 2), o.pt(QPoint());
      else if (twoByThree)
        writeSlots(o, p, 3, 3);
      else
        o.zeros(24);
      // The centres take 16 bytes, and the other types write 16 zero bytes in their place to keep
      // the tail at 72.
      if (twoByThree)
        writeSlots(o, r.construction, 0, 2);
      else
        o.zeros(8), o.f64(0);
      return;
    }
    case Tail::kText: {
      o.zeros(80), o.f64(0), o.i32(0);
      o.colour(r.rgb);
      o.i32(1), o.i32(r.text.size() + 1);
      for (QChar c : r.text) {
        char b[2];
        qToLittleEndian(c.unicode(), b);
        o.byte(b[0]), o.byte(b[1]);
      }
      o.zeros(2);
      return;
    }
    case Tail::kScaleBar: {
      const double px = std::trunc(r.barLength);
      // Converting a double outside the 32-bit range to an integer is undefined, so the range is
      // tested first and anything beyond it counts as 0 pixels.
      const qint32 pixels = std::isfinite(px) && std::fabs(px) < 2e9 ? qint32(px) : 0;
      // With a resolution the bar is kept in metres. At a resolution so small
      // that its metres overflow, the bar is kept in whole pixels instead,
      // which the reader takes first whatever the resolution.
      const bool inPixels = resolution == 0 || (!std::isfinite(r.barLength / resolution) && pixels >= 1);
      o.i32(20);
      o.colour(r.rgb);
      o.i32(0x00FFFFFF);
      // A bar of 500 pixels at 1000 pixels per metre is stored as 0.5 metres with -1 pixels, and
      // the reader computes 0.5 * 1000 = 500. With resolution 0 it is stored as 0 metres and 500
      // pixels.
      o.f64(inPixels ? 0.0 : readableMetres(r.barLength, resolution));
      o.i32(inPixels ? pixels : -1);
      o.i32(3), o.i32(0);
      return;
    }
  }
}

void writeRecord(Out& o, const LayerRecord& r, double resolution) {
  const TypeRow& row = rowOf(r.type);
  const QPoint p0 = at(r.points, 0);
  const QPoint p1 = row.anchor == Anchor::kP0P1 ? at(r.points, 1) : p0;
  // The size comes first so that a reader can step over a record whose kind it does not know.
  o.i32(qint32(layerRecordSize(r)));
  o.i32(row.kind);
  if (row.anchor == Anchor::kZero)
    o.zeros(16);
  else
    o.pt(p0), o.pt(p1);
  const bool text = row.tail == Tail::kText;
  o.i32(text ? 0 : 1), o.i32(0), o.i32(r.penWidth), o.i32(1);
  o.colour(r.rgb);
  o.i32(0), o.f64(0), o.i32(0);
  o.byte(char(row.style));
  // A text box has its first point here instead of a label offset, so after reading, labelOffset
  // of a text record holds that point.
  o.pt(text ? p0 : r.labelOffset);
  o.zeros(128);
  writeTail(o, r, row, resolution);
}

// Bounded little-endian reads: every offset is checked against the size in
// 64-bit arithmetic before a byte is touched.
class In {
 public:
  In(const char* data, qint64 size) : m_d(data), m_n(size) {}
  // Subtracting the offset from the size, rather than adding offset and length, cannot overflow
  // for a huge length. The i32, f64 and u8 reads return 0 when this check fails.
  bool has(qint64 off, qint64 len) const { return off >= 0 && len >= 0 && len <= m_n - off; }
  qint32 i32(qint64 off) const { return has(off, 4) ? qFromLittleEndian<qint32>(m_d + off) : 0; }
  double f64(qint64 off) const {
    if (!has(off, 8)) return 0;
    const quint64 bits = qFromLittleEndian<quint64>(m_d + off);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  QPoint pt(qint64 off) const { return QPoint(i32(off), i32(off + 4)); }
  quint8 u8(qint64 off) const { return has(off, 1) ? quint8(m_d[off]) : 0; }
  quint32 colour(qint64 off) const { return quint32(u8(off)) << 16 | quint32(u8(off + 1)) << 8 | u8(off + 2); }
  QVector<QPoint> pts(qint64 off, int count) const {
    QVector<QPoint> v;
    for (int i = 0; i < count; ++i) v.append(pt(off + 8 * qint64(i)));
    return v;
  }

 private:
  const char* m_d;
  qint64 m_n;
};

// The inverse of the line rows in kTypeRows; -1 makes the caller skip the record. Subtype 3 stands
// for both line and arrow, and the arrow flag decides between them.
int lineType(int subtype, int arrow) {
  switch (subtype) {
    case 0:
      return 0;
    case 2:
      return 1;
    case 5:
      return 3;
    case 4:
      return 4;
    case 3:
      return arrow == 1 ? 6 : 5;
    default:
      return -1;
  }
}

int parallelType(int subtype) {
  switch (subtype) {
    case 0:
      return 10;
    case 3:
      return 11;
    case 2:
      return 12;
    case 1:
      return 13;
    default:
      return -1;
  }
}

// The tail of a record whose header is read: fills the type and the points,
// or returns false for a record the format skips. `t` is the tail offset,
// `n` its size; both lie inside the record.
bool readTail(const In& in, qint64 t, qint64 n, int kind, double resolution, LayerRecord* r) {
  switch (kind) {
    case 0:
      if (n != 4) return false;
      r->type = 7;
      r->points.resize(1);  // the anchor's first point, already set by the caller
      return true;
    case 1:
      if (n != 24 && n != 33) return false;
      // Both angles have kind 1, and only the tail size separates them: 24 bytes for three points,
      // 33 for four.
      r->type = n == 24 ? 8 : 9;
      r->points = in.pts(t, 3);
      if (n == 33) r->points.append(in.pt(t + 25));
      return true;
    case 3:
      if (n != 28) return false;
      r->type = lineType(in.i32(t), in.i32(t + 8));
      return r->type >= 0;
    case 6:
    case 16: {
      const qint64 count = in.i32(t);
      // The count has to account for the tail exactly, which also bounds the points allocated
      // below. Three points need 4 + 8 * 3 = 28 bytes.
      if (n < 4 || count < 0 || 4 + 8 * count != n) return false;
      r->type = kind == 6 ? 2 : 17;
      r->points = in.pts(t + 4, int(count));
      return true;
    }
    case 7: {
      const qint64 m = in.i32(t + 100);
      if (n < 104 || m < 0 || 104 + 2 * m != n) return false;
      r->type = 22;
      r->rgb = in.colour(t + 92);
      QString text;
      for (qint64 i = 0; i < m; ++i) {
        const quint16 u = quint16(in.u8(t + 104 + 2 * i) | in.u8(t + 105 + 2 * i) << 8);
        // The stored count includes the closing zero, so reading ends there and the zero does not
        // become part of the text.
        if (u == 0) break;
        text.append(QChar(u));
      }
      r->text = text;
      return true;
    }
    case 8: {
      if (n != 100) return false;
      const int sub = in.i32(t);
      r->type = parallelType(sub);
      if (r->type < 0) return false;
      // The stored count of a three-point perpendicular includes the foot, which the shape
      // rebuilds itself: 4 - 1 leaves its three points. The upper bound is the eight slots the
      // tail has.
      const int count = qBound(0, in.i32(t + 4) - (sub == 2 ? 1 : 0), 8);
      r->points = in.pts(t + 8, count);
      return true;
    }
    case 10: {
      if (n != 72) return false;
      const int sub = in.i32(t);
      if (sub < 0 || sub > 2) return false;
      // Subtypes 0, 1 and 2 are the consecutive types 14, 15 and 16, so their rows must stay next
      // to each other.
      r->type = 14 + sub;
      r->points = in.pts(t + 4, sub == 2 ? 3 : 2);
      return true;
    }
    case 11:
    case 12:
      if (n != 72) return false;
      r->type = kind == 11 ? 21 : 18;
      r->points = in.pts(t + 4, 3);
      return true;
    case 13: {
      if (n != 72) return false;
      const int sub = in.i32(t);
      if (sub != 5 && sub != 6) return false;
      const int each = sub == 5 ? 2 : 3;
      r->type = sub == 5 ? 19 : 20;
      r->points = in.pts(t + 4, each) + in.pts(t + 32, each);
      return true;
    }
    case 15: {
      if (n != 32) return false;
      const qint32 pixels = in.i32(t + 20);
      const double real = in.f64(t + 12);
      r->type = 23;
      r->points.resize(1);
      // A pixel count of at least 1 wins over the metres. Otherwise the length depends on the
      // layer's resolution, which is why decodeLayerBlob reads that before the records.
      r->barLength = pixels >= 1 ? double(pixels) : real * resolution;
      return std::isfinite(r->barLength);
    }
    default:
      return false;
  }
}

}  // namespace

QPoint layerPoint(const QPointF& p) {
  const auto whole = [](double v) {
    // The negated comparison also catches not-a-number, which would pass a plain "too large" test.
    // The limit is symmetric, so -3e9 becomes -2147483647.
    if (!(std::fabs(v) < 2147483647.0)) return std::isnan(v) ? 0 : (v < 0 ? -2147483647 : 2147483647);
    return int(std::trunc(v));
  };
  return QPoint(whole(p.x()), whole(p.y()));
}

QByteArray layerMagic() { return QByteArray(kMagic, 16); }

qint64 layerRecordSize(const LayerRecord& record) { return isStored(record) ? kRecordHead + tailSize(record) : 0; }

qint64 layerPayloadSize(const QVector<LayerRecord>& records) {
  qint64 size = kPayloadHead;
  for (const LayerRecord& r : records) size += layerRecordSize(r);
  return size;
}

QByteArray encodeLayerBlob(const LayerContent& content) {
  int stored = 0;
  for (const LayerRecord& r : content.records) stored += isStored(r) ? 1 : 0;
  const qint64 total = kBlobHead + layerPayloadSize(content.records);
  // The length field is a signed 32-bit number, so a larger layer gives an empty array, which
  // encodeLayerValue passes on without a magic.
  if (total > std::numeric_limits<qint32>::max()) return QByteArray();
  QByteArray blob;
  blob.reserve(int(total));
  blob.append(kBlobTag, 16);
  blob.append(16, '\0');  // the digest, once the rest is known
  Out o(&blob);
  o.i32(qint32(total));
  // Three fixed integers put the resolution at payload offset 12 and the record count at 20, where
  // decodeLayerBlob reads them.
  o.i32(1), o.i32(-1), o.i32(0);
  o.f64(content.resolution);
  o.i32(stored), o.i32(1);
  o.zeros(120);
  o.f64(0);
  for (const LayerRecord& r : content.records)
    if (isStored(r)) writeRecord(o, r, content.resolution);
  // The digest covers everything from the length field at offset 32 to the end, so it can be taken
  // only once all records are appended. Any later change to those bytes makes the layer
  // unreadable.
  const QByteArray digest = QCryptographicHash::hash(blob.mid(32), QCryptographicHash::Md5);
  blob.replace(16, 16, digest);
  return blob;
}

QByteArray encodeLayerValue(const LayerContent& content) {
  const QByteArray blob = encodeLayerBlob(content);
  return blob.isEmpty() ? blob : layerMagic() + blob;
}

LayerReadResult decodeLayerValue(const char* data, qint64 size, LayerContent* content) {
  *content = LayerContent();
  // The size test has to come before the comparison, which reads 16 bytes.
  if (!data || size <= 16 || std::memcmp(data, kMagic, 16) != 0) return LayerReadResult::kNotALayer;
  return decodeLayerBlob(data + 16, size - 16, content);
}

LayerReadResult decodeLayerBlob(const char* data, qint64 size, LayerContent* content) {
  *content = LayerContent();
  const auto refuse = LayerReadResult::kRefused;
  if (!data || size < kBlobHead + kPayloadHead || std::memcmp(data, kBlobTag, 16) != 0) return refuse;
  const In in(data, size);
  if (qint64(in.i32(32)) != size) return refuse;
  // The length check above has shown that the size fits 32 bits, so the cast to int loses nothing.
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromRawData(data + 32, int(size - 32)), QCryptographicHash::Md5);
  if (std::memcmp(digest.constData(), data + 16, 16) != 0) return refuse;

  // Results gather in a local object and reach the caller only after the last check, so a refusal
  // halfway leaves the content empty.
  const qint64 payload = kBlobHead;
  LayerContent out;
  out.resolution = in.f64(payload + 12);
  if (!std::isfinite(out.resolution) || out.resolution < 0) return refuse;
  const qint64 count = in.i32(payload + 20);
  // Every record takes at least its header: a count beyond what the bytes
  // can hold is a lie, not a reason to allocate.
  if (count < 0 || count > (size - payload - kPayloadHead) / kRecordHead) return refuse;
  qint64 off = payload + kPayloadHead;
  for (qint64 i = 0; i < count; ++i) {
    const qint64 recordSize = in.i32(off);
    // The lower bound keeps the tail size from going negative and makes every pass move forward.
    if (recordSize < kRecordHead || !in.has(off, recordSize)) return refuse;
    LayerRecord r;
    // These are the anchor box's two points. Line and text records keep them, points and scale
    // bars keep the first, and the other tails replace them with their own.
    r.points = {QPoint(in.i32(off + 8), in.i32(off + 12)), QPoint(in.i32(off + 16), in.i32(off + 20))};
    r.penWidth = in.i32(off + 32);
    r.rgb = in.colour(off + 40);
    r.labelOffset = in.pt(off + 61);
    if (readTail(in, off + kRecordHead, recordSize - kRecordHead, in.i32(off + 4), out.resolution, &r))
      out.records.append(r);
    off += recordSize;
  }
  // The records have to end exactly at the end of the blob; leftover bytes refuse the whole layer.
  if (off != size) return refuse;
  *content = out;
  return LayerReadResult::kOk;
}
