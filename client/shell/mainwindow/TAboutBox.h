#pragma once

#include <QDialog>
#include <QStringList>

class FormLanguage;
class QLabel;
class QPlainTextEdit;

// The about box: a picture across the top, the title, the program's version and the
// notice against unauthorised copying. Escape closes it.
class TAboutBox final : public QDialog
{
    Q_OBJECT

public:
    // In export mode (the language export run) the box is made without writing its picture.
    TAboutBox(const QString &programFolder, const QString &versionText, const FormLanguage &language,
              QWidget *parent = nullptr);

    // The picture file written into the program's picture folder.
    static QString picturePath(const QString &programFolder);

    QStringList Ary_Txt;
    QLabel *Image0;
    QLabel *LTitle;
    QLabel *lab_Version;
    QPlainTextEdit *cxMemo1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_versionText;
};
