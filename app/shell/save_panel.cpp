/*
 * Edits an image and a video naming rule through one set of widgets and makes file paths from
 * them. The image radio button decides which of the two copies the widgets show; the change slots
 * write an edit straight into that copy and redraw the preview. setSaveSettings() replaces both
 * copies, and nextFilePath() reserves a file by the rule of the medium asked for, with one running
 * number shared by both media.
 */
#include "save_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/lang.h"

namespace {
QString standardFolder(bool image) {
  return QStandardPaths::writableLocation(image ? QStandardPaths::PicturesLocation : QStandardPaths::MoviesLocation);
}
}  // namespace

// Without the media choice the radio buttons still exist but are hidden, and the image button
// stays checked, so shownRule() keeps returning the image rule. The preview label is made after
// the two groups, so no slot that ends in updatePreview() may run while the groups are being
// built.
OxSavePanel::OxSavePanel(bool mediaChoice, QWidget* parent)
    : QWidget(parent), m_mediaChoice(mediaChoice), m_clock(&QDateTime::currentDateTime) {
  m_imageRadio = new QRadioButton(langText("ids_quicksave"), this);
  m_videoRadio = new QRadioButton(langText("ids_record"), this);
  m_imageRadio->setChecked(true);
  connect(m_imageRadio, &QRadioButton::clicked, this, &OxSavePanel::onImageClicked);
  connect(m_videoRadio, &QRadioButton::clicked, this, &OxSavePanel::onVideoClicked);
  auto* layout = new QVBoxLayout(this);
  if (mediaChoice) {
    layout->addSpacing(1);
    layout->addWidget(m_imageRadio);
    layout->addWidget(m_videoRadio);
  } else {
    m_imageRadio->hide();
    m_videoRadio->hide();
  }
  layout->addSpacing(1);
  layout->addWidget(buildFolderGroup());
  layout->addSpacing(2);
  layout->addWidget(buildFileGroup());
  layout->addSpacing(2);
  m_preview = new QLabel("0001.png", this);
  m_preview->setAlignment(Qt::Alignment(130));
  layout->addWidget(m_preview);
  layout->addStretch();
  m_folderEdit->setText(QDir::toNativeSeparators(standardFolder(true)));
}

QWidget* OxSavePanel::buildFolderGroup() {
  auto* group = new QGroupBox(langText("IDD_AUTO.dir"), this);
  auto* grid = new QGridLayout(group);
  m_folderEdit = new QLineEdit(group);
  m_folderEdit->setEnabled(false);  // chosen through the browse dialog only
  m_browse = new QPushButton("...", group);
  m_browse->setFocusPolicy(Qt::NoFocus);
  connect(m_browse, &QPushButton::clicked, this, &OxSavePanel::onBrowsePath);
  m_subFolderBox = new QComboBox(group);
  const QString sep = QDir::separator();
  m_subFolderBox->addItems(
      {langText("ids_none"), langText("ids_date") + "(YYMMDD)",
       langText("ids_year") + "(YYYY)" + sep + langText("ids_month") + "(MM)" + sep + langText("ids_day") + "(DD)"});
  // Connected after the items are added: filling an empty box moves its index from -1 to 0, and
  // the slot would reach updatePreview() before m_preview exists.
  connect(m_subFolderBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxSavePanel::onCurSubPathChanged);
  grid->addWidget(new QLabel(langText("IDD_AUTO.base"), group), 0, 0);
  grid->addWidget(m_folderEdit, 0, 1, 1, 6);
  grid->addWidget(m_browse, 0, 7);
  grid->addWidget(new QLabel(langText("IDD_AUTO.sub"), group), 1, 0);
  grid->addWidget(m_subFolderBox, 1, 1, 1, 7);
  return group;
}

QWidget* OxSavePanel::buildFileGroup() {
  auto* group = new QGroupBox(langText("ids_file"), this);
  auto* grid = new QGridLayout(group);
  m_ruleBox = new QComboBox(group);
  // The position in this list is the rule's nameRule: 0 to 3 build the name from the time, 4 is
  // the numbered form. Reordering the entries would change what existing rules mean.
  m_ruleBox->addItems(
      {"yymmddHHMMSS", "yyyymmddHHMMSS", "yy-mm-dd-HH-MM-SS", "yyyy-mm-dd-HH-MM-SS", langText("ids_nameformatnnnn")});
  m_ruleBox->setCurrentIndex(4);
  connect(m_ruleBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxSavePanel::onCurRulesChanged);
  m_prefixEdit = new QLineEdit(group);
  connect(m_prefixEdit, &QLineEdit::textChanged, this, &OxSavePanel::onCurPrefixChanged);
  m_typeBox = new QComboBox(group);
  m_typeBox->addItems({"jpg", "png", "tif", "fits"});
  connect(m_typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxSavePanel::onCurTypeChanged);
  grid->addWidget(new QLabel(langText("IDD_AUTO.for"), group), 0, 0);
  grid->addWidget(m_ruleBox, 0, 1, 1, 7);
  grid->addWidget(new QLabel(langText("IDD_AUTO.pre"), group), 1, 0);
  grid->addWidget(m_prefixEdit, 1, 1, 1, 7);
  grid->addWidget(new QLabel(langText("ids_ftype"), group), 2, 0);
  grid->addWidget(m_typeBox, 2, 1, 1, 7);
  return group;
}

bool OxSavePanel::imageShown() const { return m_imageRadio->isChecked(); }

void OxSavePanel::setSaveSettings(const SaveSettings& settings) {
  m_image = settings.image;
  m_video = settings.video;
  showRule(imageShown());
}

// The two parts are joined with nothing between them, so a separator has to come from one of them.
// The date is read from the clock at each call, so a dated sub-folder changes at midnight.
QString OxSavePanel::folderPath(int medium) const {
  const SaveRule& rule = medium == kMediumVideo ? m_video : m_image;
  return rule.folder + subFolderPart(rule.subFolderRule, m_clock().date());
}

// The sub-folder box is read again into the rule on show, even when the file asked for is of the
// other medium.
QString OxSavePanel::nextFilePath(int medium) {
  shownRule().subFolderRule = m_subFolderBox->currentIndex();
  updatePreview();
  return reserveAutoPath(medium == kMediumVideo ? m_video : m_image, medium, m_clock(), &m_counter);
}

// The argument must agree with the checked radio button: the slots and the final assignment write
// through shownRule(), so a mismatch would copy one medium's rule over the other's.
void OxSavePanel::showRule(bool image) {
  const SaveRule rule = image ? m_image : m_video;  // the widgets below write back
  m_folderEdit->setText(QDir::toNativeSeparators(rule.folder));
  m_prefixEdit->setText(rule.prefix);
  m_subFolderBox->setCurrentIndex(rule.subFolderRule);
  m_ruleBox->setCurrentIndex(rule.nameRule);
  {
    // Refilling the list passes through other indexes, which onCurTypeChanged() would store as the
    // file type if the signals got through.
    QSignalBlocker block(m_typeBox);
    m_typeBox->clear();
    if (image)
      m_typeBox->addItems({"jpg", "png", "tif", "fits"});
    else
      m_typeBox->addItem("mp4");
    // An image type of 2 selects tif; a video type of 2 is past the single mp4 entry and selects
    // 0.
    m_typeBox->setCurrentIndex(rule.fileType < m_typeBox->count() ? rule.fileType : 0);
    m_typeBox->setEnabled(m_typeBox->count() > 1);
  }
  // Puts the values back as given: an index out of range leaves a box at -1, which its slot may
  // have written into the rule by now.
  shownRule() = rule;
  updatePreview();
}

QString OxSavePanel::previewText() const { return m_preview->text(); }

// Reserves no file and leaves the running number alone. Name rules 0 to 3 show the clock's time,
// others a fixed 0001: prefix "a" with rule 4 gives a0001 plus the extension, whatever number
// comes next.
void OxSavePanel::updatePreview() {
  const SaveRule& rule = shownRule();
  const int medium = imageShown() ? kMediumImage : kMediumVideo;
  const QString name =
      rule.nameRule >= 0 && rule.nameRule < 4 ? namePart(rule.nameRule, m_clock(), 0) : QString("0001");
  m_preview->setText(
      QDir::toNativeSeparators(folderPath(medium) + "/" + rule.prefix + name + fileExtension(medium, rule.fileType)));
}

void OxSavePanel::onBrowsePath() {
  QString start = QDir::fromNativeSeparators(m_folderEdit->text());
  if (start.isEmpty()) start = standardFolder(imageShown());
  const QString folder = QFileDialog::getExistingDirectory(this, QString(), start, QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return;
  m_folderEdit->setText(QDir::toNativeSeparators(folder));
  // The folder field has no change slot, so the rule is set by hand.
  shownRule().folder = folder;
  updatePreview();
}

void OxSavePanel::onCurPrefixChanged(const QString& prefix) {
  shownRule().prefix = prefix;
  updatePreview();
}

void OxSavePanel::onCurSubPathChanged(int index) {
  shownRule().subFolderRule = index;
  updatePreview();
}

void OxSavePanel::onCurRulesChanged(int index) {
  shownRule().nameRule = index;
  updatePreview();
}

void OxSavePanel::onCurTypeChanged(int index) {
  shownRule().fileType = index;
  updatePreview();
}

// The radio buttons must be settled before showRule(), as shownRule() reads them. A click leaves a
// radio button checked, so this shows the image rule and onVideoClicked() the video rule.
void OxSavePanel::onImageClicked(bool checked) {
  m_videoRadio->setChecked(!checked);
  showRule(checked);
}

void OxSavePanel::onVideoClicked(bool checked) {
  m_imageRadio->setChecked(!checked);
  showRule(!checked);
}
