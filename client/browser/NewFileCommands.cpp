/*
 * Turns the new-file commands into calls of four replaceable functions. Each path that creates a
 * file sets or clears the current task before createFile, so a task left by an earlier command is
 * not carried into an unrelated file. ExtensionOfHint translates the menu hint on the way.
 */
#include "NewFileCommands.h"

#include "ClientDataSet.h"
#include "CurrentRow.h"
#include "FilePathExtRows.h"
#include "InformationPrompt.h"
#include "NewFileOfType.h"
#include "SheetDrawings.h"
#include "SheetFileChecks.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

using namespace Qt::Literals::StringLiterals;

// setCurrentTask is not set here: it keeps its default, which does nothing, until the owner
// replaces it.
NewFileCommands::NewFileCommands()
{
    createFile = [](const QString &extension) { CreateAndOpenFileOfType(extension); };
    ask = [](const QString &caption, const QString &text) { return ShowInformation(caption, text); };
    openSheetDrawing = [](const QString &sheetKey, const QString &kind) {
        OpenOrCreateDrawingFile(sheetKey, kind);
    };
}

// "workup" gives ".qod", while ".prj" comes back unchanged. NewFileInFourGrid uses that difference
// to recognise a drawing button.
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

void NewFileCommands::NewDrawingClick()
{
    setCurrentTask(std::nullopt);
    createFile(u".qod"_s);
}

namespace {
// The values are assigned by position, so their order must match the fields of WorkTask.
WorkTask taskOfSheet(const ClientDataSet &sheets)
{
    const auto text = [&sheets](const QString &field) { return sheets.field(field).toText(); };
    return WorkTask{text(u"MID"_s),        text(u"cTempleteNo"_s),  text(u"cCompStyleNo"_s),
                    text(u"cStyleType"_s), text(u"cStyleSeries"_s), text(u"cTempleteType"_s)};
}

// The sheet's lines of the four-grid questions.
QString sheetLines(const ClientDataSet &sheet)
{
    return u"\r\n样板号："_s + sheet.field(u"cTempleteNo"_s).toText() + u"\r\n款号："_s +
           sheet.field(u"cCompStyleNo"_s).toText() + u"\r\n进度版本："_s +
           sheet.field(u"cTempleteType"_s).toText();
}
} // namespace

void NewFileCommands::NewPatternFileForSheet(const ClientDataSet &sheets, const QString &hint)
{
    if (!sheets.isActive() || sheets.recNo() < 0)
        return;
    // Comes before the task is set, so an exception thrown from here leaves the current task as it
    // was.
    ShowFilesOfKindForSheet(u"Pattern"_s, sheets.field(u"MID"_s).toText());
    setCurrentTask(taskOfSheet(sheets));
    createFile(ExtensionOfHint(hint));
}

// The task is cleared first, so a missing sheet or a declined question falls through to a file
// without sheet. An accepted drawing ends in openSheetDrawing and never reaches createFile; an
// accepted pattern file sets the task and then does.
void NewFileCommands::NewFileInFourGrid(const ClientDataSet &sheet, const QString &caption,
                                        const QString &hint, const QString &typeMenu)
{
    setCurrentTask(std::nullopt);
    const bool hasSheet = HasCurrentRow(sheet);
    const QString sheetKey = CurrentText(sheet, u"MID"_s);
    if (ExtensionOfHint(hint) != hint) {
        if (hasSheet && ask(u"新增工艺图形文件"_s,
                            u"是否基于当前板单新增工艺开发"_s + caption + u'?' + sheetLines(sheet)) == 1) {
            ShowFilesOfKindForSheet(hint, sheetKey);
            openSheetDrawing(sheetKey, hint);
            return;
        }
    } else if (hasSheet && FilePathExtRows(DataModule2().ADOConnection1(), SysMgr()).IsPatternExt(hint) &&
               ask(u"新增"_s + typeMenu + caption,
                   u"是否基于当前板单新增"_s + caption + u'?' + sheetLines(sheet)) == 1) {
        ShowFilesOfKindForSheet(u"Pattern"_s, sheetKey);
        setCurrentTask(taskOfSheet(sheet));
    }
    createFile(ExtensionOfHint(hint));
}
