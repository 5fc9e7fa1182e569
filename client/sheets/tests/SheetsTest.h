#pragma once

#include "RecordsTest.h"
#include "SheetServices.h"

#include <QStringList>

#include <memory>

class ClientDataSet;
class TSizeFrm;
class QLineEdit;
class QMenu;

// A database test of the template-sheet windows as user u1: the questions they ask are
// recorded and answered from a list (Yes when it runs out).
class SheetsTest : public RecordsTest
{
protected:
    void SetUp() override;

    SheetServices services();
    // A sheet of the fixed branch with the number and style; further columns by name.
    void addSheet(const QString &mid, const QString &number, const QString &style,
                  const QVariantMap &extra = {});
    // The editor on the sheet (none: empty), shown.
    // The style's stored picture: its "Plate" picture {OLD} and its drawing-file row
    // "ProductStyle" {F} of colour number C7.
    void addStylePicture(const QString &styleKey);
    // Another user's save of a record the editors stamp: its first stamp, by user at
    // 2026-01-02 03:04:05.
    void savedElsewhere(const QString &kind, const QString &key, const QString &user);
    std::unique_ptr<TSizeFrm> openEditor(const QString &sheetKey = QString(), int startTab = 0);
    // Types the text over the box's contents as the user would.
    static void type(QLineEdit *box, const QString &text);
    static QLineEdit *box(TSizeFrm &editor, const QString &field);
    // The texts of the toasts shown now.
    static QStringList toastTexts();
    // The field's values of every row, in the rows' order.
    static QStringList listed(const ClientDataSet &rows, const QString &field);
    // A small red picture as PNG bytes.
    static QByteArray smallPng();
    // Writes the small picture to the path; the picture dialog answers with it, counting its
    // calls in dialogs.
    static void answerPictureDialogWith(const QString &path, int &dialogs);
    // The next file dialog chooses the file and accepts.
    static void chooseFileInNextDialog(const QString &file);
    // The drop-down menu of the editor's "数据导入" button; none without one.
    static QMenu *importMenu(TSizeFrm &editor);

    QList<bool> answers;
    QStringList questions;
    int browserRefreshes = 0;
};
