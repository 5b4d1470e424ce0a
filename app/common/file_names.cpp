/*
 * Builds the path of an automatically named file and reserves it by creating the file empty.
 * reserveAutoPath joins folder, prefix, name part and extension, then tries numbered variants
 * until one can be created. releaseReservedPath takes back a reservation that was never filled.
 */
#include "common/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString subFolderPart(int rule, const QDate& date) {
  if (rule == 1) return "/" + date.toString("yyMMdd");
  if (rule == 2) return "/" + date.toString("yy") + "/" + date.toString("MM") + "/" + date.toString("dd");
  return QString();
}

QString namePart(int nameRule, const QDateTime& now, int counter) {
  static const char* const kFormats[] = {"yyMMddHHmmss", "yyyyMMddHHmmss", "yy-MM-dd-HH-mm-ss", "yyyy-MM-dd-HH-mm-ss"};
  if (nameRule >= 0 && nameRule < 4) return now.toString(kFormats[nameRule]);
  if (nameRule == 4) return QString::asprintf("%04d", counter);
  return QString();
}

QString fileExtension(int medium, int fileType) {
  if (medium == kMediumVideo) return fileType == 0 ? ".mp4" : ".ser";
  static const char* const kImage[] = {".jpg", ".png", ".tif", ".fits"};
  return fileType >= 0 && fileType < 4 ? kImage[fileType] : ".jpg";
}

// A separator in the prefix would move the file into another folder.
bool isSafePrefix(const QString& prefix) {
  for (const QChar c : prefix)
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return false;
  return true;
}

namespace {
// Creates the file only when no file or folder of that name exists.
bool createNew(const QString& path) {
  if (QFileInfo::exists(path)) return false;
  QFile file(path);
  // NewOnly makes the open fail if the file appeared after the check above, so an existing file is
  // not truncated.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  file.close();
  return true;
}
}  // namespace

QString reserveAutoPath(const SaveRule& rule, int medium, const QDateTime& now, int* counter) {
  if (!isSafePrefix(rule.prefix)) return QString();
  const QString folder = rule.folder + subFolderPart(rule.subFolderRule, now.date());
  if (folder.isEmpty() || !QDir().mkpath(folder)) return QString();
  int number = 0;
  // The counter advances before use, so a start value of 0 gives 0001, and it stays advanced even
  // if no file can be created.
  if (rule.nameRule == 4 && counter) number = ++*counter;
  const QString base = folder + "/" + rule.prefix + namePart(rule.nameRule, now, number);
  const QString extension = fileExtension(medium, rule.fileType);
  QString candidate = base + extension;
  // Every name is tried once; a folder that refuses new files ends the search.
  for (int n = 1; n < 100000; ++n) {
    if (createNew(candidate)) return candidate;
    // Creation failed although the name is free, so another number would not help; a taken name
    // goes on to (1), (2) and so forth.
    if (!QFileInfo::exists(candidate)) return QString();
    candidate = base + "(" + QString::number(n) + ")" + extension;
  }
  return QString();
}

void releaseReservedPath(const QString& path) {
  QFileInfo info(path);
  // Only an empty file is removed, so one that has received data stays.
  if (!path.isEmpty() && info.isFile() && info.size() == 0) QFile::remove(path);
}
