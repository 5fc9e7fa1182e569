#include "TLanguage.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QString readWrite(IniFile &file, const QString &section, const QString &key, const QString &current)
{
    const QString text = file.readString(section, key, current);
    file.writeString(section, key, text);
    return text;
}

} // namespace

void TLanguage::setFilePath(const QString &folder)
{
    m_filePath = QDir(folder).absolutePath() + QLatin1Char('/');
}

QString TLanguage::fileOf(const QString &className) const
{
    return m_filePath + className + QStringLiteral(".ini");
}

void TLanguage::ReadWriteFormCaption(QWidget *form) const
{
    const QString className = QString::fromLatin1(form->metaObject()->className());
    IniFile file(fileOf(className));
    form->setWindowTitle(readWrite(file, QStringLiteral("FormCaption"), className, form->windowTitle()));
    const QString section = QStringLiteral("ConTrol");
    for (QWidget *child : form->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        if (name.isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(child))
            label->setText(readWrite(file, section, name, label->text()));
        else if (auto *button = qobject_cast<QPushButton *>(child))
            button->setText(readWrite(file, section, name, button->text()));
        else if (auto *group = qobject_cast<QGroupBox *>(child))
            group->setTitle(readWrite(file, section, name, group->title()));
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(child))
            memo->setPlainText(readWrite(file, section, name, memo->toPlainText()));
        else if (auto *edit = qobject_cast<QLineEdit *>(child))
            edit->setText(readWrite(file, section, name, edit->text()));
    }
}

void TLanguage::SetAryTxtLength(int length)
{
    m_aryTxt.resize(length);
}

void TLanguage::ReadWriteVariable(const QString &className)
{
    IniFile file(fileOf(className));
    for (qsizetype i = 0; i < m_aryTxt.size(); ++i) {
        const QString key = QStringLiteral("Ary_Txt%1").arg(i);
        const QString value = file.readString(QStringLiteral("Confirmation"), key, m_aryTxt.at(i));
        if (!value.isEmpty())
            m_aryTxt[i] = value;
        file.writeString(QStringLiteral("Confirmation"), key, m_aryTxt.at(i));
    }
}
