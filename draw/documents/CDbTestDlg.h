// The database test dialog (394 "数据库测试"): shows one statement text in a multi-line box,
// so the user sees what was asked of the database. The box takes only digits from the
// keyboard; Enter starts a new line. Closing it changes nothing.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QPlainTextEdit;

class CDbTestDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 394;
    static constexpr int TextBoxId = 1116;

    explicit CDbTestDlg(QWidget *parent = nullptr);

    // Set by the opener before the dialog runs.
    QString m_strText;

    QPlainTextEdit *textBox() const { return m_editText; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_editText;
};
