#pragma once

#include <QDialog>

class FormLanguage;
class QLabel;

// A small modal message for what the user can fix in the settings, with two ways out: the
// distributor's online support and the settings centre with its file types and programs.
class THintFrm final : public QDialog
{
    Q_OBJECT

public:
    explicit THintFrm(const FormLanguage &language, QWidget *parent = nullptr);

    void SetHintText(const QString &text);
    QString hintText() const { return m_text; }

    QLabel *lblHintInfo;
    QLabel *cxImage1;
    QLabel *cxLabel1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_text;
};
