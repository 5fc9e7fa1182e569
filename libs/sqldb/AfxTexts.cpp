/*
 * Looks texts up by number, first in the language file and then in the string resources, and shows
 * them in message boxes.
 */
#include "AfxTexts.h"

#include "AfxMessageBox.h"
#include "LanguageFile.h"
#include "StringResources.h"

void AfxSetLanguageInfo(QString folder, QString name)
{
    LanguageFile::instance().set(folder, name);
}

QString AfxStrToUniCodeStr(int id)
{
    const QString text = LanguageFile::instance().text(id);
    // An entry that is present but empty counts as missing.
    if (!text.isEmpty())
        return text;
    return StringResources::instance().text(id);
}

int AfxSourcerMessageBox(int id, unsigned type, unsigned helpId)
{
    return AfxShowMessageBox(AfxGetAppTitle(), AfxStrToUniCodeStr(id), type, helpId);
}
