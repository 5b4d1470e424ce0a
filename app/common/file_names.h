#pragma once
// Automatic file names: base folder, dated sub-folder, prefix, a date-time
// stamp or running number, the type's extension, and "(n)" before the
// extension to keep every name new. The clock and the counter are passed in,
// so the rules read the same in tests as at the user's desk.

#include <QDateTime>
#include <QString>

// How automatic names are made for one medium (images or videos).
struct SaveRule {
  QString folder;
  int subFolderRule = 0;
  QString prefix;
  int nameRule = 4;
  int fileType = 0;
};

struct SaveSettings {
  SaveRule image;
  SaveRule video;
};

enum SaveMedium : int { kMediumImage = 0, kMediumVideo = 1 };

// "", "/yyMMdd" or "/yy/MM/dd" by the sub-folder rule.
QString subFolderPart(int rule, const QDate& date);
// The date-time stamp of rules 0 to 3, "%04d" of the counter for rule 4,
// nothing for any other rule.
QString namePart(int nameRule, const QDateTime& now, int counter);
// ".jpg", ".png", ".tif", ".fits" for images (".jpg" for unknown types);
// ".mp4", else ".ser" for videos.
QString fileExtension(int medium, int fileType);
// A prefix is part of a file name: one with a folder separator or a control
// character could leave the chosen folder or make a name no one can type.
bool isSafePrefix(const QString& prefix);

// The next automatic path of a rule: makes the folder, numbers a rule-4 name
// with ++*counter and creates the file empty under the first free name, in one
// step with the check, so two captures never get one name. Empty when the
// prefix is refused or the folder or the file cannot be made.
QString reserveAutoPath(const SaveRule& rule, int medium, const QDateTime& now, int* counter);
// Removes a reserved file that stayed empty because its write failed.
void releaseReservedPath(const QString& path);
