#include "DialogLanguage.h"

#include "ControlId.h"
#include "WidgetText.h"

#include "libs/sqldb/CIniFile.h"
#include "libs/sqldb/LanguageFile.h"

#include <QWidget>

bool LoadDialogLanguageTexts(QWidget &dialog, const QString &dialogId, MissingLanguageText missing)
{
    return LoadDialogTextsFromFile(dialog, LanguageFile::instance().folder(), LanguageFile::instance().name(),
                                   dialogId, missing);
}

bool LoadDialogTextsFromFile(QWidget &dialog, const QString &folder, const QString &name,
                             const QString &dialogId, MissingLanguageText missing)
{
    const bool keep = missing == MissingLanguageText::Keep;
    CIniFile file;
    file.SetPath(folder);
    file.SetName(name);
    if (!file.OpenIniFileForRead())
        return false;
    QString value;
    if ((file.GetItemString(dialogId, dialogId, value) && !value.isEmpty()) || !keep)
        dialog.setWindowTitle(value);
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        const std::optional<int> id = ControlId(child);
        if (!id)
            continue;
        // As the dialog reports the text of a number: the first control that carries it.
        if (WidgetText(FindControl(&dialog, *id)).isEmpty())
            continue;
        value.clear();
        if ((file.GetItemString(dialogId, QString::number(*id), value) && !value.isEmpty()) || !keep)
            SetWidgetText(child, value);
    }
    return true;
}
