#pragma once
// The application's one message and question dialog: a text and a row of
// buttons chosen by a bit set; execBox() returns the pressed button's code.

#include <QDialog>
#include <QPushButton>

class QHBoxLayout;

enum OxMessageCode {
  kMsgNo = 1,
  kMsgYes = 2,
  kMsgNoToAll = 4,
  kMsgYesToAll = 8,
  kMsgContinue = 16,
  kMsgReselect = 32,
  kMsgCancel = 64,
  kMsgOk = 128,
};

class OxMessageButton : public QPushButton {
 public:
  OxMessageButton(int code, const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent), m_code(code) {}
  int code() const { return m_code; }

 private:
  int m_code;
};

class OxMessageBox : public QDialog {
  Q_OBJECT
 public:
  OxMessageBox(QWidget* parent, const QString& text, int buttons, int defaultButton);
  int execBox();
  void addButton(int code, const QString& text);

 private slots:
  void messageBtnClicked();

 private:
  QHBoxLayout* m_buttonRow = nullptr;
  int m_result = kMsgCancel;
  int m_defaultButton;
};
