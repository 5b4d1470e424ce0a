#include "common/message_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/buildinfo.h"
#include "common/lang.h"

namespace {

struct ButtonSpec {
  int code;
  const char* key;
};

// Left-to-right order of the buttons.
constexpr ButtonSpec kButtons[] = {
    {kMsgYes, "ids_yes"},
    {kMsgNo, "ids_no"},
    {kMsgYesToAll, "IDD_PROMTSAVE.yes"},
    {kMsgNoToAll, "IDD_PROMTSAVE.no"},
    {kMsgContinue, "IDD_SFT.con"},
    {kMsgCancel, "ids_cancel"},
    {kMsgOk, "ids_ok"},
    {kMsgReselect, "IDD_SFT.res"},
};

}  // namespace

OxMessageBox::OxMessageBox(QWidget* parent, const QString& text, int buttons, int defaultButton)
    : QDialog(parent), m_defaultButton(defaultButton) {
  setWindowTitle(getApplicationName());
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));

  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::AutoText);
  label->setMinimumWidth(320);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
  label->setContentsMargins(4, 0, 4, 4);
  label->setIndent(2);
  auto* labelRow = new QHBoxLayout;
  labelRow->addWidget(label);

  m_buttonRow = new QHBoxLayout;
  m_buttonRow->setContentsMargins(0, 0, 0, 0);
  m_buttonRow->addStretch(1);
  for (const ButtonSpec& b : kButtons)
    if (buttons & 0xFF & b.code) addButton(b.code, langText(b.key));

  auto* separator = new QFrame(this);
  separator->setContentsMargins(4, 4, 4, 4);
  separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 8);
  layout->setSpacing(4);
  layout->addLayout(labelRow);
  layout->addStretch(1);
  layout->addWidget(separator);
  layout->addLayout(m_buttonRow);
  setFixedSize(sizeHint());
}

void OxMessageBox::addButton(int code, const QString& text) {
  auto* button = new OxMessageButton(code, text, this);
  button->setMinimumWidth(80);
  button->setDefault(code == m_defaultButton);
  connect(button, &QPushButton::clicked, this, &OxMessageBox::messageBtnClicked);
  m_buttonRow->addWidget(button);
}

void OxMessageBox::messageBtnClicked() {
  if (auto* button = dynamic_cast<OxMessageButton*>(sender())) m_result = button->code();
  accept();
}

int OxMessageBox::execBox() {
  if (exec() == QDialog::Rejected) m_result = kMsgCancel;
  return m_result;
}
