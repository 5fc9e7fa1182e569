/*
 * Runs the header commands of the sheet window against m_sheet, the data set that holds the open
 * sheet's JqTemplete row. Adding and editing put that row into the Insert or Edit state and note
 * its values in m_headerBegun. Saving checks the boxes, then writes the row and what depends on it
 * in one transaction guarded by m_headerStamp; cancelling drops the edit. SheetMID names the open
 * sheet, EditMode tells an addition from an edit, and the two Loaded flags are cleared wherever a
 * tab's contents no longer fit the sheet. Refusals leave a command through StopSilently, so the
 * steps after a check rely on it having passed.
 */
#include "TSizeFrm.h"

#include "BillCodeRules.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "ImportDialogs.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "RecordStampSave.h"
#include "SheetHeaderBoxes.h"
#include "SheetHeaderPickers.h"
#include "SheetImportColumns.h"
#include "SheetPickPage.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TTempleteInput.h"
#include "UserAccountStore.h"
#include "platform/Spreadsheet.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/ScopedTransaction.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The header row, a new style and that style's drawing row take the same code from here, whoever
// the user is.
QString fixedBranchCode()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

// tbSaveClick asks for more than 0 to find a duplicate, writeHeader for exactly 0 to find a style
// number not yet known.
int countOf(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    return ScalarOrStop(connection, sql, values).toInt();
}

} // namespace

// Does not come back to its caller: the tests in tbSaveClick have no return after it and would run
// on into the write if it did. An index beyond Ary_Txt gives an empty text, not a crash.
void TSizeFrm::refuseAt(int message, QWidget *box)
{
    m_services.sys.WarningMSNPop(Ary_Txt.value(message));
    // A box that is null, disabled or hidden gets no focus; the message and the stop come all the
    // same.
    if (box && box->isEnabled() && box->isVisible())
        box->setFocus();
    StopSilently();
}

// Needs a row just appended to m_sheet. The key is made here and not by the database, so
// tbAddClick can put it into SheetMID before anything is stored.
void TSizeFrm::Qry_TemplateNewRecord()
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const QString user = m_services.data.cUserCode;
    // Read once, so a new sheet's make and modify dates are identical, and taken from the server,
    // so the clock of the user's machine plays no part.
    const QString now = connection.serverTimeText();
    m_sheet->setFieldValue(u"MID"_s, NewGuidText());
    m_sheet->setFieldValue(u"cMaker"_s, user);
    m_sheet->setFieldValue(u"cModifyMan"_s, user);
    m_sheet->setFieldValue(u"tMakeDate"_s, now);
    m_sheet->setFieldValue(u"tModifyDate"_s, now);
    m_sheet->setFieldValue(u"cBranchCode"_s, fixedBranchCode());
    m_sheet->setFieldValue(u"iAddType"_s, 0);
    m_sheet->setFieldValue(u"cStyleType"_s, QString());
    m_sheet->setFieldValue(u"cStyleSeries"_s, QString());
    // Without a numbering rule the number stays as the append left it and the user types one,
    // since saving refuses an empty number. A proposed number passes the same duplicate test at
    // saving as a typed one.
    BillCodeRules rules(connection);
    if (rules.HasBillCodeRule(u"cTempleteNo"_s, u"JqTemplete"_s, u"TempleteForm"_s))
        m_sheet->setFieldValue(u"cTempleteNo"_s, rules.NextBillCode(u"JqTemplete"_s, u"TempleteForm"_s));
}

void TSizeFrm::tbAddClick()
{
    // A row can only be appended to an open data set. The condition 1 = 0 fetches the columns
    // without any row.
    if (!m_sheet->isActive())
        DataSetOrStop(*m_sheet, m_sheet->open(u"SELECT * FROM JqTemplete WHERE 1 = 0"_s));
    DataSetOrStop(*m_sheet, m_sheet->append());
    Qry_TemplateNewRecord();
    // The new key has no stored version yet. Keeping the stamp of the sheet open before would make
    // writeHeader claim the new sheet with another record's stamp.
    m_headerStamp = {};
    m_pickers->LoadStylePickLists();
    m_pickers->LoadProgressVersions();
    // Emptied at the start, because cancelling deletes the pictures named here and a key left from
    // earlier would take a kept picture with it.
    appendedPictureKeys.clear();
    SheetMID = m_sheet->field(u"MID"_s).toText();
    SetSheetEditMode(false);
    SizeChartLoaded = false;
    ColourSizeLoaded = false;
    if (m_pages->isTabVisible(ColoursAndSizes))
        m_pages->setCurrentIndex(ColoursAndSizes);
    if (QLineEdit *number = m_header->box(u"cTempleteNo"_s); number->isEnabled() && number->isVisible())
        number->setFocus();
    Qry_TemplateAfterOpen();
    // tbCancelClick looks at this text to decide between undoing an addition and merely dropping
    // an edit.
    EditMode = u"dsInsert"_s;
    // Taken last, when the defaults and the proposed number are in the row, so that they do not
    // count as changes typed by the user.
    m_headerBegun = headerValues();
}

void TSizeFrm::tbEditClick()
{
    // Comes before edit(), so a refused sheet stays in browsing with its row untouched.
    CheckSheetUnlocked();
    DataSetOrStop(*m_sheet, m_sheet->edit());
    SetSheetEditMode(false);
    // The stored style number, read before the user can type. tbSaveClick compares the box with it
    // to decide whether to ask, and writeHeader compares it with the number being saved.
    OldStyleNo = m_sheet->field(u"cCompStyleNo"_s).toText();
    m_pickers->LoadStylePickLists();
    m_pickers->LoadProgressVersions();
    m_headerBegun = headerValues();
}

// Checks run from the cheap to the costly and stop at the first failure: number empty, a box that
// holds no number, number taken, style number empty, style number in conflict. Then comes the
// question about a changed style, and the write last. Outside the Edit and Insert states the
// command does nothing.
void TSizeFrm::tbSaveClick()
{
    if (m_sheet->state() != ClientDataSet::State::Edit && m_sheet->state() != ClientDataSet::State::Insert)
        return;
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    QLineEdit *numberBox = m_header->box(u"cTempleteNo"_s);
    QLineEdit *styleBox = m_header->box(u"cCompStyleNo"_s);
    const QString key = m_sheet->field(u"MID"_s).toText();
    // Both numbers are tested and stored without surrounding blanks.
    const QString number = numberBox->text().trimmed();
    if (number.isEmpty())
        refuseAt(32, numberBox);
    if (QLineEdit *notANumber = m_header->boxNotANumber()) {
        m_services.sys.WarningMSNPop(m_header->notANumberMessage(notANumber));
        notANumber->setFocus();
        StopSilently();
    }
    // The sheet's own row is left out by its key. A sheet K1 saved again under its number T100
    // counts 0 and passes; a second sheet K2 given T100 counts 1 and is refused.
    if (countOf(connection, u"SELECT COUNT(*) FROM JqTemplete WHERE MID <> ? AND cTempleteNo = ?"_s,
                {key, number}) > 0)
        refuseAt(33, numberBox);
    const QString styleNo = styleBox->text().trimmed();
    if (styleNo.isEmpty())
        refuseAt(42, styleBox);
    FilePathExtRows settings(connection, m_services.sys);
    // With the flag off a style number may belong to one sheet only. With it on, several sheets
    // may share the number as long as their style type and series do not contradict each other.
    if (!settings.ReadSystemFlag(u"b2"_s, true)) {
        if (countOf(connection, u"SELECT COUNT(*) FROM JqTemplete WHERE MID <> ? AND cCompStyleNo = ?"_s,
                    {key, styleNo}) > 0)
            refuseAt(43, styleBox);
    } else {
        // Finds sheets of the same style number whose filled type or series differs from this
        // one's; null or empty values on the other sheet contradict nothing. If another sheet has
        // type A and no series, this sheet passes with type A and any series, but type B, or no
        // type at all, returns that row and is refused.
        qelvo::ado::Recordset others = SelectOrStop(
            connection,
            u"SELECT DISTINCT cStyleType, cStyleSeries FROM JqTemplete WHERE MID <> ? AND cCompStyleNo = ? "
            u"AND "
            "((COALESCE(cStyleType, '') <> '' AND cStyleType <> ?) OR "
            "(COALESCE(cStyleSeries, '') <> '' AND cStyleSeries <> ?)) ORDER BY cStyleType, cStyleSeries"_s,
            QVariantList{key, styleNo, m_sheet->field(u"cStyleType"_s).toText(),
                         m_sheet->field(u"cStyleSeries"_s).toText()});
        if (others.recordCount() > 0) {
            m_services.sys.WarningMSNPop(
                FormatMessage(Ary_Txt.value(63), {others.field(u"cStyleType"_s).toText(),
                                                  others.field(u"cStyleSeries"_s).toText()}));
            styleBox->setFocus();
            StopSilently();
        }
    }
    // An addition has no earlier style number to change, so the question is put for an edit only.
    // Declining it returns with the header still being edited and nothing written.
    const bool changingStyle =
        m_sheet->state() == ClientDataSet::State::Edit && styleBox->text() != OldStyleNo;
    if (changingStyle &&
        !m_services.askYesCancel(this, u"\r\n"_s + Ary_Txt.value(45) + u"\r\n"_s + Ary_Txt.value(46)))
        return;
    SizeChartLoaded = false;
    ColourSizeLoaded = false;
    // Must be taken before writeHeader, which overwrites fields of the row and posts it; the catch
    // below needs the values from before that.
    const HeaderEdit typed = typedHeader();
    bool newStyle = false;
    try {
        // False comes back before writeHeader has set any field, so there is nothing to restore
        // here. If the user agreed to a reload, claimStamp has already opened the sheet again.
        if (!writeHeader(number, styleNo, newStyle))
            return;
    } catch (const SilentStop &) {
        // Nothing was written: the header goes back to what the user typed, still being edited.
        restoreTypedHeader(typed);
        // Passed on so that the command still ends as stopped: the success message and the switch
        // to browsing below are not reached.
        throw;
    }
    m_services.sys.SuccessMSNPop(Ary_Txt.value(53));
    SetSheetEditMode(true);
    // The style's picture rows were written with the header: the list shows them.
    if (newStyle)
        loadStylePictures(styleNo);
    EditMode.clear();
    // The pictures appended during the addition now stay. Their keys are forgotten so that a later
    // cancel cannot delete them.
    appendedPictureKeys.clear();
}

// Called by tbSaveClick after its checks, with number and styleNo trimmed and not empty. The sheet
// row, the names of its drawings and a new style are stored together or not at all. The new style
// is reported through newStyle, because the picture list may be loaded again only after the
// commit.
bool TSizeFrm::writeHeader(const QString &number, const QString &styleNo, bool &newStyle)
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const QString key = m_sheet->field(u"MID"_s).toText();
    const QString user = m_services.data.cUserCode;
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    // Claimed on a copy. m_headerStamp changes only after the commit, so a save that fails leaves
    // it as it was and the next attempt is tested against the same version.
    qelvo::ado::RecordStamp stamp = m_headerStamp;
    // The claim stands before the first write, so a refused save has changed nothing. When the
    // sheet was reloaded during it, openSheetRow has read a new m_headerStamp and this copy is
    // dropped with the return.
    if (claimStamp(connection, QString::fromLatin1(HeaderStampKind), key, stamp, Ary_Txt.value(31)) !=
        StampClaim::Written)
        return false;
    m_sheet->setFieldValue(u"cTempleteNo"_s, number);
    m_sheet->setFieldValue(u"cCompStyleNo"_s, styleNo);
    // Filled only where it is missing, so an edit by another user does not take over the maker;
    // cModifyMan below is set at each save.
    if (m_sheet->field(u"cMaker"_s).toText().isEmpty())
        m_sheet->setFieldValue(u"cMaker"_s, user);
    m_sheet->setFieldValue(u"cModifyMan"_s, user);
    m_sheet->setFieldValue(u"tModifyDate"_s, connection.serverTimeText());
    PostOrStop(*m_sheet);
    // The sheet's drawings carry its key in LID and its number in their names, so a changed number
    // has to reach them too. With number T100 the name is text 70, an underscore and T100; the
    // WorkUp drawing below does the same with text 71.
    ExecuteOrStop(
        connection,
        u"UPDATE TBX_File SET cFileName = ? WHERE LID = ? AND cType = 'Draw' AND cFileType = 'Spec'"_s,
        QVariantList{m_services.sys.Text(70) + u"_"_s + number, key});
    ExecuteOrStop(
        connection,
        u"UPDATE TBX_File SET cFileName = ? WHERE LID = ? AND cType = 'Draw' AND cFileType = 'WorkUp'"_s,
        QVariantList{m_services.sys.Text(71) + u"_"_s + number, key});
    ExecuteOrStop(connection, u"UPDATE TBX_File SET cTempletNo = ?, cStyleNo = ? WHERE LID = ?"_s,
                  QVariantList{number, styleNo, key});
    // A style number that JqBasicStyle does not have yet creates the style. The count is made
    // inside the transaction, next to the insert that depends on it.
    if (countOf(connection, u"SELECT COUNT(*) FROM JqBasicStyle WHERE COALESCE(cCompStyleNo, '') = ?"_s,
                {styleNo}) == 0) {
        storeNewStyle(styleNo);
        newStyle = true;
    }
    if (styleNo != OldStyleNo)
        ExecuteOrStop(connection, u"UPDATE TBX_File SET cStyleNo = ? WHERE LID = ?"_s,
                      QVariantList{styleNo, key});
    transaction.commit();
    // Follows the commit, because until then the claimed version is not the stored one.
    m_headerStamp = stamp;
    return true;
}

// Callers may go on writing only when the result is Written. The question goes to the user through
// askYesNo, and a yes to it leads to reloadSheet, which discards the header's edit.
StampClaim TSizeFrm::claimStamp(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                                qelvo::ado::RecordStamp &stamp, const QString &record,
                                const std::function<void()> &afterReload)
{
    return ClaimStampOrAsk(
        connection, kind, key, stamp, m_services.data.cUserCode, record,
        [this](const QString &question) { return m_services.askYesNo(this, question); },
        [this, &afterReload] {
            reloadSheet();
            if (afterReload)
                afterReload();
        });
}

void TSizeFrm::reloadSheet()
{
    // A copy, so that the reference given to openSheet keeps its text even if SheetMID is changed
    // on the way.
    const QString key = SheetMID;
    m_sheet->cancel();
    SetSheetEditMode(true);
    EditMode.clear();
    SizeChartLoaded = false;
    ColourSizeLoaded = false;
    openSheet(key);
}

// With 20 sizes shown and 5 past them, the text speaks of 25 sizes, the first 20 shown and the
// other 5 kept. With past at 0 nothing appears.
void TSizeFrm::warnPastSizes(int shown, int past, const QString &what)
{
    if (past > 0)
        m_services.sys.WarningMSNPop(
            u"该板单有%1个尺码,此处只显示前%2个;其余%3个尺码的%4保存时保持不变"_s.arg(
                QString::number(shown + past), QString::number(shown), QString::number(past), what));
}

// Remembers the state beside the values, because restoreTypedHeader has to append a new row for an
// addition but fetch the stored one for an edit.
TSizeFrm::HeaderEdit TSizeFrm::typedHeader() const
{
    HeaderEdit typed;
    typed.inserting = m_sheet->state() == ClientDataSet::State::Insert;
    for (const QString &field : m_sheet->fieldNames())
        typed.values.insert(field, m_sheet->field(field).value());
    return typed;
}

// Runs while a stop is being handled, so it uses the plain open, append and edit, tests their
// results itself and raises nothing for them.
void TSizeFrm::restoreTypedHeader(const HeaderEdit &typed)
{
    const QString key = typed.values.value(u"MID"_s).toString();
    // The && chain ends at the first step that fails. For an edit, recNo() below 0 means that the
    // row no longer exists; the typed values are then given up and the caller passes the first
    // error on.
    const bool reopened =
        typed.inserting ? m_sheet->open(u"SELECT * FROM JqTemplete WHERE 1 = 0"_s) && m_sheet->append()
                        : m_sheet->open(u"SELECT * FROM JqTemplete WHERE MID = ?"_s, QVariantList{key}) &&
                              m_sheet->recNo() >= 0 && m_sheet->edit();
    if (!reopened)
        return;
    for (auto value = typed.values.cbegin(); value != typed.values.cend(); ++value) {
        // Touches only the fields that differ from the reopened row: for an edit where one box was
        // changed, that one field is set again and the rest stay as fetched.
        if (m_sheet->field(value.key()).value() != value.value())
            m_sheet->setFieldValue(value.key(), value.value());
    }
}

// Must run inside writeHeader's transaction, which it neither opens nor commits. A stop in here
// therefore also undoes the sheet row.
void TSizeFrm::storeNewStyle(const QString &styleNo)
{
    // Within the header's transaction: the picture rows first, the rows that point at them after.
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const QString user = m_services.data.cUserCode;
    const QString now = connection.serverTimeText();
    // Made before the inserts, because the picture and drawing rows carry it in LID ahead of the
    // JqBasicStyle row that gets it as MID.
    const QString style = NewGuidText();
    const bool withPicture = m_stylePictures->isActive() && m_stylePictures->recNo() >= 0;
    if (withPicture) {
        const QVariant small = m_stylePictures->field(u"iMinPicture"_s).value();
        const QVariant picture = m_stylePictures->field(u"iPicture"_s).value();
        // Sent through the connection that holds the header's transaction, so the picture is
        // undone with the rest when a later statement fails.
        ExecuteOrStop(connection,
                      u"INSERT INTO jqerppictur.JqPicture (MID, LID, cMaker, tMakeDate, iPicSize, cFileType, "
                      "cPictureName, iMinPicture, iPicture) VALUES (?, ?, ?, ?, ?, 'Plate', ?, ?, ?)"_s,
                      QVariantList{NewGuidText(), style, user, now,
                                   m_stylePictures->field(u"iPicSize"_s).value(),
                                   Ary_Txt.value(50) + u"_"_s + styleNo, small, picture});
        // The pending picture now belongs to the style; its ownerless row goes.
        if (m_stylePictures->field(u"LID"_s).toText().isEmpty())
            ExecuteOrStop(connection, u"DELETE FROM jqerppictur.JqPicture WHERE MID = ?"_s,
                          QVariantList{m_stylePictures->field(u"MID"_s).value()});
        ExecuteOrStop(
            connection,
            u"INSERT INTO TBX_File (MID, LID, cFileName, cMaker, tMakeDate, cModifyMan, tModifyDate, "
            "cBranchCode, cType, cFileType, cFileExt, iMinPicture, iImage) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Draw', 'ProductStyle', '.qod', ?, ?)"_s,
            QVariantList{NewGuidText(), style, Ary_Txt.value(9) + u"("_s + styleNo + u")"_s, user, now, user,
                         now, fixedBranchCode(), small, picture});
    }
    ExecuteOrStop(connection,
                  u"INSERT INTO JqBasicStyle (MID, cMaker, tMakeDate, cModifyMan, tModifyDate, cBranchCode, "
                  "cCompStyleNo, cStyleA, cStyleB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                  QVariantList{style, user, now, user, now, fixedBranchCode(), styleNo,
                               m_sheet->field(u"cStyleType"_s).toText(),
                               m_sheet->field(u"cStyleSeries"_s).toText()});
}

void TSizeFrm::tbCancelClick()
{
    m_sheet->cancel();
    SetSheetEditMode(true);
    if (EditMode == u"dsInsert"_s) {
        // Read before the data set is closed; the picture list is loaded for this number at the
        // end.
        const QString styleNo = m_header->box(u"cCompStyleNo"_s)->text();
        m_sheet->close();
        Qry_TemplateAfterClose();
        // An addition that never reached the database has no such row, and the statement then
        // deletes nothing.
        ExecuteOrStop(m_services.data.ADOConnection1(), u"DELETE FROM JqTemplete WHERE MID = ?"_s,
                      QVariantList{SheetMID});
        // Only the pictures this addition appended; other users' pending pictures stay.
        if (!appendedPictureKeys.isEmpty()) {
            // One placeholder per key. The test above keeps out an empty list, which would give IN
            // () and a syntax error.
            const QVariantList keys(appendedPictureKeys.cbegin(), appendedPictureKeys.cend());
            ExecuteOrStop(
                m_services.data.ADOConnection2(),
                u"DELETE FROM JqPicture WHERE MID IN (%1)"_s.arg(qelvo::ado::Placeholders(keys.size())),
                keys);
        }
        appendedPictureKeys.clear();
        // Cleared after the delete that needs it. A cancelled edit does not come here: its sheet
        // stays open and keeps its key.
        SheetMID.clear();
        loadStylePictures(styleNo);
    }
    EditMode.clear();
}

// The lock is checked before the question, so the user is not asked to confirm a deletion that
// would be refused. The row is deleted at once, without a save.
void TSizeFrm::tbDelClick()
{
    CheckSheetUnlocked();
    if (!m_services.askYesNo(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_sheet, m_sheet->deleteRecord());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(29));
    // The tabs close with the sheet, so no tab command writes rows of a deleted sheet.
    SheetMID.clear();
    Qry_TemplateAfterClose();
    m_services.neighbours.refreshDataBrowser();
}

void TSizeFrm::tbFindClick()
{
    TPublicFrm picker(m_services, this);
    picker.iShowPage = TPublicFrm::SheetPickingPage;
    picker.setWindowTitle(Ary_Txt.value(31));
    // Leaving the picker without a choice keeps the present sheet open and unchanged.
    if (picker.exec() != QDialog::Accepted || picker.sheetPage().chosenKey().isEmpty())
        return;
    openFoundSheet(picker.sheetPage().chosenKey());
}

void TSizeFrm::openFoundSheet(const QString &key)
{
    SizeChartLoaded = false;
    ColourSizeLoaded = false;
    // Precedes the change of SheetMID, so when the opening is stopped SheetMID still holds the
    // earlier key.
    openSheetRow(key);
    SheetMID = key;
    // The colour and size grid is built first, whichever tab is active.
    if (m_pages->currentIndex() != ColoursAndSizes && tabShowHandlers.at(ColoursAndSizes))
        tabShowHandlers.at(ColoursAndSizes)();
    Qry_TemplateAfterOpen();
    AllowTabChange = true;
}

void TSizeFrm::openSheetRow(const QString &key)
{
    // The stamp before the row, so that a save in between counts as one since the opening.
    m_headerStamp = qelvo::ado::RecordVersions::Read(m_services.data.ADOConnection1(),
                                                     QString::fromLatin1(HeaderStampKind), key);
    DataSetOrStop(*m_sheet, m_sheet->open(u"SELECT * FROM JqTemplete WHERE MID = ?"_s, QVariantList{key}));
}

void TSizeFrm::ToolButton1Click()
{
    // An enabled save command means that the header is being edited; the import reuses m_sheet and
    // would lose that edit.
    if (command(u"tbSave"_s)->isEnabled())
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    TExcel::Hooks hooks = ImportDialogHooks(m_services, this, SheetImportColumns());
    // A cancelled file dialog leaves the open sheet as it was.
    const QString file = hooks.chooseFile ? hooks.chooseFile() : QString();
    if (file.isEmpty())
        return;
    // The file is already chosen, so the engine's own request for one is answered with it and the
    // user sees a single dialog.
    hooks.chooseFile = [file] { return file; };
    TExcel engine(m_services.data, m_services.sys, hooks);
    // No sheet is open while the import runs; the imported sheets are found afterwards.
    DataSetOrStop(*m_sheet, m_sheet->open(u"SELECT * FROM JqTemplete WHERE 1 = 0"_s));
    SheetMID.clear();
    Qry_TemplateAfterOpen();
    // Imported sheets have a maker and a date as new ones do (a mapped column wins).
    TExcel::Callbacks callbacks;
    callbacks.OnRowAppended = [this](Spreadsheet &, int, int) {
        m_sheet->setFieldValue(u"cMaker"_s, m_services.data.cUserCode);
        m_sheet->setFieldValue(u"tMakeDate"_s, m_services.data.ADOConnection1().serverTimeText());
    };
    engine.ImportWithCallbacks(SheetImportColumns(), *m_sheet, callbacks,
                               u"[%1].dbo.JqTemplete "_s.arg(m_services.data.DBName), u"TSizeFrm"_s);
}

void TSizeFrm::ExcelRuleSettingClick()
{
    if (command(u"tbSave"_s)->isEnabled())
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    const QString file = ChooseWorkbookFile(this, u"Excel (*.xls *.xlsx *.XLS *.XLSX)"_s);
    if (file.isEmpty())
        return;
    Spreadsheet book;
    if (!book.open(file))
        m_services.sys.RefuseWith(book.errorText());
    // A notice does not end the import, unlike a workbook that cannot be opened.
    if (!book.notice().isEmpty())
        m_services.sys.WarningMSNPop(book.notice());
    QList<TempleteFieldInfo> fields;
    // The same column list as the plain import uses, so a field added there is offered by both.
    for (const ImportViewColumn &column : SheetImportColumns())
        fields << TempleteFieldInfo{column.caption, column.fieldName};
    TTempleteInput rules(m_services, book, fields, this);
    rules.TemplateKind = u"TempleteForm"_s;
    rules.exec();
    // Decided by the key and not by the dialog's result, so a sheet imported before the dialog was
    // dismissed is still opened.
    if (!rules.LastSheetMID.isEmpty())
        openFoundSheet(rules.LastSheetMID);
}
