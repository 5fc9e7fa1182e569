#include "NewFileCommands.h"

#include "ClientDataSet.h"
#include "NewFileOfType.h"
#include "SheetFileChecks.h"

using namespace Qt::Literals::StringLiterals;

NewFileCommands::NewFileCommands()
{
    createFile = [](const QString &extension) { CreateAndOpenFileOfType(extension); };
}

QString NewFileCommands::ExtensionOfHint(const QString &hint)
{
    const bool drawing = hint.compare(u"Spec"_s, Qt::CaseInsensitive) == 0 ||
                         hint.compare(u"WorkUp"_s, Qt::CaseInsensitive) == 0;
    return drawing ? u".qod"_s : hint;
}

void NewFileCommands::NewFileOfType(const QString &hint)
{
    setCurrentTask(std::nullopt);
    createFile(ExtensionOfHint(hint));
}

void NewFileCommands::NewPatternFileForSheet(const ClientDataSet &sheets, const QString &hint)
{
    if (!sheets.isActive() || sheets.recNo() < 0)
        return;
    const auto text = [&sheets](const QString &field) { return sheets.field(field).toText(); };
    ShowFilesOfKindForSheet(u"Pattern"_s, text(u"MID"_s));
    setCurrentTask(WorkTask{text(u"MID"_s), text(u"cTempleteNo"_s), text(u"cCompStyleNo"_s),
                            text(u"cStyleType"_s), text(u"cStyleSeries"_s), text(u"cTempleteType"_s)});
    createFile(ExtensionOfHint(hint));
}
