#pragma once
// The bytes of the measurement layer that saved images carry in their EXIF
// maker note: a 16-byte magic, then a blob (tag, MD5 digest, length,
// payload) holding the image's resolution and one packed little-endian
// record per shape. Pure functions over bytes on QtCore alone, so the reader
// can be fuzzed without an image file; turning records into shapes and
// reaching the file's metadata live in measure_layer.
//
// The reader trusts nothing it is given: every size and count is checked in
// 64-bit arithmetic against the bytes present, the digest and the length
// field must match, and values must be finite. A layer that fails any check
// is refused whole; the image then opens without shapes.

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

// One shape as the layer keeps it: its type, its points in whole pixels
// (truncated toward zero), and the few values the type needs besides.
struct LayerRecord {
  int type = 0;
  QVector<QPoint> points;
  // Construction points that the record stores beside the points: the foot
  // of a three-point perpendicular, the centres of two circles by three
  // points each. Not read back: the shape rebuilds them from its points.
  QVector<QPoint> construction;
  int penWidth = 0;
  quint32 rgb = 0;  // 0x00RRGGBB; the alpha is not kept
  QPoint labelOffset;
  QString text;            // text box
  double barLength = 0.0;  // scale bar, image pixels
};

struct LayerContent {
  double resolution = 0.0;  // image pixels per metre, 0 when unknown
  QVector<LayerRecord> records;
};

// A point in whole pixels as the layer stores it: each coordinate truncated
// toward zero, held inside the 32-bit range (not-a-number gives 0).
QPoint layerPoint(const QPointF& p);

// The 16 bytes that open the maker-note value of a layer.
QByteArray layerMagic();

// The byte size of one record of this type (the types that are never
// stored, the cross-hair lines, report 0), and of the payload.
qint64 layerRecordSize(const LayerRecord& record);
qint64 layerPayloadSize(const QVector<LayerRecord>& records);

// The blob of the records that are stored (cross-hair lines are left out),
// and the maker-note value: magic followed by the blob.
QByteArray encodeLayerBlob(const LayerContent& content);
QByteArray encodeLayerValue(const LayerContent& content);

enum class LayerReadResult {
  kOk,
  kNotALayer,  // no magic: another maker's note, or too short
  kRefused,    // sizes, digest or values do not add up
};

// Reads a maker-note value or a bare blob. Records of kinds or subtypes the
// format does not know are skipped by their size; a refused layer leaves
// `content` empty. Never reads outside [data, data + size).
LayerReadResult decodeLayerValue(const char* data, qint64 size, LayerContent* content);
LayerReadResult decodeLayerBlob(const char* data, qint64 size, LayerContent* content);
