/*
 * Common ground for the sheet tests: it fills the tables, opens the editor and stands in for the
 * user. Rows go in through the base class's insertRow, so a test adds its sheet first and then
 * opens the editor, which is handed the services built here. Questions asked through those
 * services land in questions and take their replies from answers, while calls to refresh the data
 * browser are counted. The remaining helpers type into boxes, answer file dialogs and read back
 * toasts, rows and menus.
 */
#include "SheetsTest.h"

#include "ClientDataSet.h"
#include "NeighbourWindows.h"
#include "SheetHeaderBoxes.h"
#include "TMsnForm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "UserAccountStore.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

void SheetsTest::SetUp()
{
    RecordsTest::SetUp();
    // A skip or fatal failure in the base set-up ends that function but not this one, so it has to
    // be checked before going on.
    if (IsSkipped() || HasFatalFailure())
        return;
    Neighbours().refreshDataBrowser = [this] { ++browserRefreshes; };
    // A toast of an earlier test is not this test's.
    ToastRegistry::instance().closeAll();
}

SheetServices SheetsTest::services()
{
    // The question is recorded before it is answered, so a test can check the texts even when it
    // lists no answers. Both question callbacks share this lambda and therefore draw from the same
    // list in the order asked.
    const auto answer = [this](QWidget *, const QString &text) {
        questions << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    };
    return {data(), SysMgr(), Neighbours(), answer, answer};
}

void SheetsTest::addSheet(const QString &mid, const QString &number, const QString &style,
                          const QVariantMap &extra)
{
    QVariantMap row{{u"MID"_s, mid},
                    {u"cTempleteNo"_s, number},
                    {u"cCompStyleNo"_s, style},
                    {u"cMaker"_s, u"u1"_s},
                    {u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode)}};
    // Inserting the map replaces equal keys, so extra can override a default such as cMaker as
    // well as add columns.
    row.insert(extra);
    insertRow(u"JqTemplete"_s, row);
}

void SheetsTest::savedElsewhere(const QString &kind, const QString &key, const QString &user)
{
    insertRow(u"QoRecordVersion"_s, {{u"cKind"_s, kind},
                                     {u"cKey"_s, key},
                                     {u"iVersion"_s, 1},
                                     {u"cModifyMan"_s, user},
                                     {u"tModifyDate"_s, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))}});
}

void SheetsTest::addStylePicture(const QString &styleKey)
{
    insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"{OLD}"_s},
                                           {u"LID"_s, styleKey},
                                           {u"cFileType"_s, u"Plate"_s},
                                           {u"iPicture"_s, smallPng()}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{F}"_s},
                              {u"LID"_s, styleKey},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"ProductStyle"_s},
                              {u"cColorNo"_s, u"C7"_s}});
}

std::unique_ptr<TSizeFrm> SheetsTest::openEditor(const QString &sheetKey, int startTab)
{
    auto editor = std::make_unique<TSizeFrm>(services());
    editor->SheetMID = sheetKey;
    editor->StartTab = startTab;
    editor->show();
    // Lets the events posted by show() run, so the caller gets a window that has handled them.
    QApplication::processEvents();
    return editor;
}

void SheetsTest::type(QLineEdit *box, const QString &text)
{
    // With the old text selected, the first key replaces it. An empty text would send no key at
    // all, hence the Backspace.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

QLineEdit *SheetsTest::box(TSizeFrm &editor, const QString &field)
{
    return editor.LayoutControl_Helper()->box(field);
}

QStringList SheetsTest::toastTexts()
{
    QStringList texts;
    for (QWidget *toast : ToastRegistry::instance().toasts())
        texts << qobject_cast<TMsnForm *>(toast)->message();
    return texts;
}

QStringList SheetsTest::listed(const ClientDataSet &rows, const QString &field)
{
    QStringList values;
    for (int row = 0; row < rows.recordCount(); ++row)
        values << rows.value(row, rows.fieldIndex(field)).toString();
    return values;
}

void SheetsTest::answerPictureDialogWith(const QString &path, int &dialogs)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(smallPng());
    file.close();
    // The path is copied but the counter is held by reference, so the caller's variable must live
    // as long as this callback can be called. If the file cannot be opened, the assertion above
    // leaves this function and the callback is not set.
    Neighbours().choosePicture = [path, &dialogs](const QString &, const QString &) {
        ++dialogs;
        return path;
    };
}

QByteArray SheetsTest::smallPng()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void SheetsTest::chooseFileInNextDialog(const QString &file)
{
    AnswerNextDialog(
        [file](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            files->selectFile(file);
            // accept() is protected in QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        },
        "QFileDialog");
}

QMenu *SheetsTest::importMenu(TSizeFrm &editor)
{
    // The drop-down belongs to the button the tool bar made for the action, not to the action
    // itself. A widget of another kind gives a null button and so no menu.
    auto *button =
        qobject_cast<QToolButton *>(editor.findChild<QToolBar *>(u"ToolBar1"_s)
                                        ->widgetForAction(editor.findChild<QAction *>(u"ToolButton1"_s)));
    return button ? button->menu() : nullptr;
}
