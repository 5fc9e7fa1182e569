#pragma once
// A database of each back end with drawing records of TBX_File, theApp connected to it as
// the user "maker" (with the audit right) and a program folder of its own.
#include "CSketchloomDoc.h"
#include "DrawDatabase.h"
#include "DrawStrings.h"

#include "guikit/CMsgWnd.h"
#include "kernel/CZqCurve.h"

#include <QDir>

class DocumentFixture : public DrawDatabase
{
protected:
    static constexpr const char *User = "maker";
    static constexpr const char *UserName = "maker name";

    void setUpDatabase() override
    {
        DrawDatabase::setUpDatabase();
        RegisterDrawStrings();
        addUser(QLatin1String(User), QString(), 1, QStringLiteral("bN_Audit"));
        theApp.m_installation = database().connectionString();
        // A frame test before may have left the program's data set without a recordset.
        theApp.m_dataSet = CSQLDataSetBase();
        ASSERT_TRUE(
            theApp.Connect(server(), QLatin1String(AccountSet), login(), loginPassword(), "SQLOLEDB"));
        theApp.m_strUserCode = QLatin1String(User);
        theApp.m_strUserName = QLatin1String(UserName);
        theApp.m_strBranchCode = QStringLiteral("{BRANCH}");
        theApp.m_rights.m_bAudit = 1;
        theApp.m_strProgramFolder = m_program.path() + QLatin1Char('/');
        theApp.m_settings.TimeSaveSet = 0;
        theApp.m_nNewFileCount = 0;
        // A test of another fixture may have left its popup (a material saved in the frame).
        theApp.m_pPopupWnd.reset();
    }

    void TearDown() override
    {
        theApp.m_openRecordKeys.clear();
        theApp.m_recentFiles.clear();
        theApp.m_pPopupWnd.reset();
        theApp.m_dataSet = CSQLDataSetBase();
        theApp.m_pConnection.reset();
        theApp.m_rights = UserRights();
        DrawDatabase::TearDown();
    }

    // A kernel-made drawing of that many two-point curves.
    static QByteArray KernelDrawing(int curves)
    {
        CZqLayer layer;
        AddCurves(layer, curves);
        return layer.ToQodBytes();
    }

    static void AddCurves(CZqLayer &layer, int curves)
    {
        for (int i = 0; i < curves; ++i) {
            CZqCurve curve;
            curve.Add(CZqPoint(i, 0, 0), 0);
            curve.Add(CZqPoint(i, 100, 0), 0);
            layer.AddCurve(curve);
        }
    }

    // An edit as a tool makes it: the layer changes and its snapshot is stored.
    static void Edit(CSketchloomDoc &document, int curves = 1)
    {
        AddCurves(document.Layer(), curves);
        document.Layer().DaoSaveTempFile();
    }

    // A drawing row of the user; a null blob when drawing is empty.
    void AddRecord(const QString &mid, const QString &fileName, const QString &state,
                   const QByteArray &drawing, const QString &maker = QLatin1String(UserName))
    {
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileType, cFileName, cPaperState, cMaker, SerialNo, "
                "iFile) VALUES (?, 'Draw', 'Style', ?, ?, ?, 3, ?)"),
            {mid, fileName, state, maker,
             drawing.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : drawing});
    }

    // The opening of a record as the document manager does it.
    bool Open(CSketchloomDoc &document, const QString &mid)
    {
        document.OnNewDocument();
        document.m_strMID = mid;
        const QString fileName =
            value(QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"), mid).toString();
        const QString state =
            value(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"), mid).toString();
        return document.LoadFromDB(mid, fileName, state) && document.UpdateTitle();
    }

    QVariant value(const QString &sql, const QVariant &key) { return m_sales.scalar(sql, QVariantList{key}); }
    QByteArray Blob(const QString &mid)
    {
        return value(QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = ?"), mid).toByteArray();
    }
    int LogRows(const QString &mid)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM QoLogManager WHERE cFileMID = ?"), mid).toInt();
    }
    QString PopupText() const { return theApp.m_pPopupWnd ? theApp.m_pPopupWnd->message() : QString(); }

    QTemporaryDir m_program;
};
