#pragma once
// A database of each back end with theApp connected as a user of the test's choice, and
// helpers to run the rights dialog and the modal dialogs it opens.
#include "DrawDatabase.h"
#include "DrawStrings.h"

#include "CRightManageDlg.h"

#include "guikit/CMsgWnd.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>

#include <functional>

class RightsFixture : public DrawDatabase
{
protected:
    void setUpDatabase() override
    {
        DrawDatabase::setUpDatabase();
        RegisterDrawStrings();
        theApp.m_installation = database().connectionString();
        ASSERT_TRUE(
            theApp.Connect(server(), QLatin1String(AccountSet), login(), loginPassword(), "SQLOLEDB"));
        theApp.m_strUserCode = QStringLiteral("admin");
    }

    void TearDown() override
    {
        theApp.m_pPopupWnd.reset();
        theApp.m_dataSet = CSQLDataSetBase();
        theApp.m_pConnection.reset();
        theApp.m_rights = UserRights();
        DrawDatabase::TearDown();
    }

    // A user with the rights of these columns set to 1 and the stored password of "pw".
    void addRightsUser(const QString &code, const QString &rights = {})
    {
        addUser(code, StoredPassword().storedText(code, QStringLiteral("pw")), 1, rights);
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return m_sales.scalar(sql, values);
    }
    QVariant column(const char *name, const QString &code)
    {
        return value(QStringLiteral("SELECT %1 FROM SysUserDef WHERE cUserCode = ?").arg(QLatin1String(name)),
                     {code});
    }
    int users() { return value(QStringLiteral("SELECT COUNT(*) FROM SysUserDef")).toInt(); }

    QString PopupText() const { return theApp.m_pPopupWnd ? theApp.m_pPopupWnd->message() : QString(); }
    int PopupPicture() const { return theApp.m_pPopupWnd ? theApp.m_pPopupWnd->pictureNumber() : 0; }

    // Runs step on the modal dialog that action opens, once it is shown.
    template <typename Dialog>
    static void WithModal(const std::function<void()> &action, const std::function<void(Dialog &)> &step)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                seen = true;
                step(*dialog);
            }
        });
        action();
        EXPECT_TRUE(seen);
    }

    static int RowOf(const CRightManageDlg &dialog, const QString &code)
    {
        for (int row = 0; row < dialog.m_wndGrid->rowCount(); ++row)
            if (dialog.m_wndGrid->item(row, 0)->text() == code)
                return row;
        return -1;
    }
    static void Select(CRightManageDlg &dialog, const QString &code)
    {
        const int row = RowOf(dialog, code);
        ASSERT_GE(row, 0) << code.toStdString();
        QTableWidget *grid = dialog.m_wndGrid;
        emit grid->cellClicked(row, 0);
    }

    // Creates the tables' refusing trigger on each back end for rows whose code is kept.
    void RefuseForCode(const char *operation, const QString &code)
    {
        const QString op = QLatin1String(operation);
        const QString row = op == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
        refuseWhen(QStringLiteral("refuse_") + op, op, QStringLiteral("SysUserDef"),
                   QStringLiteral("%1.cUserCode = '%2'").arg(row, code));
    }
};
