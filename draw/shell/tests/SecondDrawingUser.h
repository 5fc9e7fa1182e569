#pragma once
// A second user's drawing program for tests of two users on one database: the test program
// runs one of its disabled tests in a process of its own, where theApp is connected as the
// user "other" (without the audit right) to the databases the first process hands over.
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "guikit/CMsgWnd.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace second_drawing_user {

inline const char *const InstallationVariable = "QELVO_SECOND_INSTALLATION";
inline const char *const SalesVariable = "QELVO_SECOND_SALES";

// Runs the disabled test in the second user's process on the installation and sales
// databases given by their connection strings; extra values go along.
inline void Run(const QString &installation, const QString &sales, const QString &disabledTest,
                QProcessEnvironment values = {})
{
    values.insert(QLatin1String(InstallationVariable), installation);
    values.insert(QLatin1String(SalesVariable), sales);
    const qelvo::dbtest::SecondProcessRun run = qelvo::dbtest::RunSecondProcess(disabledTest, values);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
}

// A new drawing of a theme plate (type 6 or 7) bound to the plate's key and stamp, as the
// plate's opener binds it.
inline void OpenPlate(CSketchloomDoc &document, int type, const QString &key)
{
    document.OnNewDocument();
    document.m_nDocType = type;
    document.m_strBoardKey = key;
    document.m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("FashionThemePlate"), key);
}

// A theme board goes on to the fabric editor after its save; it is closed without a result.
inline void CloseFabricEditor()
{
    CFabricEditDlg::GetInstance().SetRunner(
        [](CFabricEditDlg &) { return int(CFabricEditDlg::ResultClosed); });
}

// An edit of the second user: one more curve, stored as a tool stores it.
inline void DrawCurve(CZqLayer &layer)
{
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 50), 0);
    curve.Add(CZqPoint(0, 100, 50), 0);
    layer.AddCurve(curve);
    layer.DaoSaveTempFile();
}

// theApp of the second user's process, connected while it lives; every message box it shows
// fails the test.
class Program
{
public:
    Program()
    {
        qelvo::ado::ConnectionString installation;
        qelvo::ado::ConnectionString sales;
        QString error;
        const bool parsed =
            qelvo::ado::ConnectionString::parse(qelvo::dbtest::SecondProcessValue(InstallationVariable),
                                                installation, &error) &&
            qelvo::ado::ConnectionString::parse(qelvo::dbtest::SecondProcessValue(SalesVariable), sales,
                                                &error);
        EXPECT_TRUE(parsed) << "run by a two-user test: " << error.toStdString();
        qputenv("QELVO_HOME", m_program.path().toUtf8());
        RegisterDrawStrings();
        theApp.m_installation = installation;
        theApp.m_strConfigFolder = m_program.path() + QLatin1Char('/');
        theApp.m_strLanguageFolder = theApp.m_strConfigFolder;
        m_connected = parsed && theApp.Connect(sales.dataSource(), QStringLiteral("Sales"), sales.userId(),
                                               sales.password(), "SQLOLEDB");
        EXPECT_TRUE(m_connected);
        theApp.m_strUserCode = QStringLiteral("other");
        theApp.m_strUserName = QStringLiteral("other name");
        theApp.m_strProgramFolder = m_program.path() + QLatin1Char('/');
        theApp.m_settings.TimeSaveSet = 0;
    }
    ~Program()
    {
        for (const MessageBoxRequest &box : m_boxes.boxes())
            ADD_FAILURE() << box.text.toStdString();
        theApp.m_openRecordKeys.clear();
        theApp.m_recentFiles.clear();
        theApp.m_pPopupWnd.reset();
        theApp.m_dataSet = CSQLDataSetBase();
        theApp.m_pConnection.reset();
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    bool connected() const { return m_connected; }

private:
    QTemporaryDir m_program;
    MessageBoxRecorder m_boxes;
    bool m_connected = false;
};

} // namespace second_drawing_user
