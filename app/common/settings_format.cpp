#include "common/settings_format.h"

#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The file's text with every '@' written twice, and every escape that Qt's
// reader would turn into an '@' written as "@@" too. Qt then reads a value
// that began with '@' as its escape for a leading '@', a plain string, and
// the doubled '@'s elsewhere come back as they went in (`original` undoes
// both). Qt reads "\x..." and "\0..." with as many digits as follow, keeping
// the low 16 bits, so they are read so here; any other escape stands for its
// character. Section and key names get the same treatment, which changes
// only names no application writes.
QByteArray atsDoubled(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size() + text.size() / 16 + 16);
  const int n = text.size();
  for (int i = 0; i < n;) {
    const char c = text[i];
    if (c == '@') {
      out += "@@";
      ++i;
      continue;
    }
    if (c != '\\' || i + 1 == n) {
      out += c;
      ++i;
      continue;
    }
    int end = i + 1;
    uint32_t value = 0;
    if (text[end] == 'x' && end + 1 < n && hexDigit(text[end + 1]) >= 0) {
      for (++end; end < n && hexDigit(text[end]) >= 0; ++end) value = value * 16 + uint32_t(hexDigit(text[end]));
    } else if (text[end] >= '0' && text[end] <= '7') {
      for (; end < n && text[end] >= '0' && text[end] <= '7'; ++end) value = value * 8 + uint32_t(text[end] - '0');
    } else {
      value = uint8_t(text[end]);
      ++end;
    }
    if ((value & 0xFFFF) == '@')
      out += "@@";
    else
      out.append(text.constData() + i, end - i);
    i = end;
  }
  return out;
}

// A value as the file held it, from Qt's reading of the doubled text: Qt
// took one '@' off a value that began with two.
QString original(const QString& read) {
  QString text = read.startsWith('@') ? '@' + read : read;
  return text.replace(QLatin1String("@@"), QLatin1String("@"));
}

// The values inside "@Rect(...)" and its kin, split at each space.
QStringList arguments(const QString& text, int open) { return text.mid(open + 1, text.size() - open - 2).split(' '); }

// Only the stored types listed here are built. Each is read from a fixed
// number of bytes, so a damaged value can cost nothing but its own length.
QVariant storedVariant(QByteArray bytes) {
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  stream.setVersion(QDataStream::Qt_4_0);
  quint32 type = 0;
  stream >> type;
  if (stream.status() != QDataStream::Ok || type != QMetaType::QColor) return QVariant();
  stream.device()->seek(0);
  QVariant value;
  stream >> value;
  return stream.status() == QDataStream::Ok ? value : QVariant();
}

QVariant restored(const QVariant& read) {
  if (read.userType() == QMetaType::QString) return storedSettingsValue(original(read.toString()));
  if (read.userType() != QMetaType::QStringList) return read;
  // A list stays a list of strings unless one of its items is a stored type.
  QVariantList values;
  bool strings = true;
  for (const QString& item : read.toStringList()) {
    values << storedSettingsValue(original(item));
    strings = strings && values.last().userType() == QMetaType::QString;
  }
  if (!strings) return values;
  QStringList list;
  for (const QVariant& v : values) list << v.toString();
  return list;
}

bool readStore(QIODevice& device, QSettings::SettingsMap& map) {
  QTemporaryDir folder;
  if (!folder.isValid()) return false;
  const QString path = folder.filePath("store.ini");
  QFile copy(path);
  const QByteArray text = atsDoubled(device.readAll());
  if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size()) return false;
  copy.close();
  QSettings store(path, QSettings::IniFormat);
  for (const QString& key : store.allKeys()) map.insert(key, restored(store.value(key)));
  // Qt keeps what it could read of a file with a broken line, and says so.
  return store.status() == QSettings::NoError;
}

bool writeStore(QIODevice& device, const QSettings::SettingsMap& map) {
  QTemporaryDir folder;
  if (!folder.isValid()) return false;
  const QString path = folder.filePath("store.ini");
  {
    QSettings store(path, QSettings::IniFormat);
    for (auto it = map.cbegin(); it != map.cend(); ++it) store.setValue(it.key(), it.value());
    store.sync();
    if (store.status() != QSettings::NoError) return false;
  }
  QFile text(path);
  // Qt writes no file for an empty store.
  if (!text.exists()) return true;
  if (!text.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = text.readAll();
  return device.write(bytes) == bytes.size();
}

}  // namespace

QVariant storedSettingsValue(const QString& text) {
  if (!text.startsWith('@')) return text;
  if (text.endsWith(')')) {
    if (text.startsWith(QLatin1String("@ByteArray("))) return text.mid(11, text.size() - 12).toLatin1();
    if (text.startsWith(QLatin1String("@Variant("))) return storedVariant(text.mid(9).toLatin1());
    if (text.startsWith(QLatin1String("@DateTime("))) return QVariant();
    if (text.startsWith(QLatin1String("@Rect("))) {
      const QStringList a = arguments(text, 5);
      if (a.size() == 4) return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
    } else if (text.startsWith(QLatin1String("@Size("))) {
      const QStringList a = arguments(text, 5);
      if (a.size() == 2) return QSize(a[0].toInt(), a[1].toInt());
    } else if (text.startsWith(QLatin1String("@Point("))) {
      const QStringList a = arguments(text, 6);
      if (a.size() == 2) return QPoint(a[0].toInt(), a[1].toInt());
    } else if (text == QLatin1String("@Invalid()")) {
      return QVariant();
    }
  }
  if (text.startsWith(QLatin1String("@@"))) return text.mid(1);
  return text;
}

QSettings::Format settingsFileFormat() {
  // Qt names the file after the format's extension: the store stays
  // ~/.config/<organisation>/<application>.conf.
  static const QSettings::Format format = QSettings::registerFormat("conf", readStore, writeStore);
  return format;
}
