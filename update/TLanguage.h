#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The window texts of the update client: one file per form in the language folder, named
// after the form's class with ".ini", sections FormCaption, ConTrol and Confirmation.
// Every read value is written back, so each start leaves complete files.
class TLanguage
{
public:
    // The language folder with a trailing '/'.
    QString FilePath() const { return m_filePath; }
    void setFilePath(const QString &folder);
    QStringList &AryTxt() { return m_aryTxt; }
    const QStringList &AryTxt() const { return m_aryTxt; }

    // The caption and the text of every named label, button, group box, memo and text
    // box of the form.
    void ReadWriteFormCaption(QWidget *form) const;
    void SetAryTxtLength(int length);
    // Overlays the message table from section Confirmation ("Ary_Txt" + index); an empty
    // value keeps the built-in text.
    void ReadWriteVariable(const QString &className);

private:
    QString fileOf(const QString &className) const;

    QString m_filePath;
    QStringList m_aryTxt;
};
