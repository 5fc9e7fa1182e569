#pragma once
// The resource bank over the rows of every back end: class rows under the root "RESType",
// resources whose iFile holds a container of one named part, a program folder of its own,
// a drawing shown in the part-load family and a program that says whether a drawing is active.
#include "SchemaText.h"
#include "StyleTemplateRows.h"

#include "draw/resources/tools/tests/ResourceToolMakers.h"
#include "draw/resources/tools/tests/SwitchingPaneHost.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "platform/ado/testing/BackendTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The statement of one table from a schema file that also alters other tables.
inline QString TableOf(const QString &schema, const QString &table)
{
    const qsizetype start = schema.indexOf(QStringLiteral("CREATE TABLE ") + table + QLatin1Char(' '));
    const qsizetype end = schema.indexOf(QStringLiteral(");"), start);
    EXPECT_GE(start, 0) << table.toStdString();
    return schema.mid(start, end + 2 - start);
}

// A part of one line as long as given.
inline CZqPartDatas LinePart(const QString &name, double length)
{
    CZqPartDatas part;
    part.SetPartName(name);
    auto *curve = new CZqCurve(1, 0, 1.0, 255);
    curve->SetIsDrawStaEndpt(0);
    curve->m_ptArray.append(CZqPoint(0, 0, 0));
    curve->m_ptArray.append(CZqPoint(length, 0, 0));
    part.AddData(curve);
    part.SetBasePoint(CZqPoint(0, 0, 0));
    return part;
}

class ResourceBankTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        m_previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", program.path().toUtf8());
        createSchema(SchemaText("main-005-design-resources.sql"));
        createSchema(TableOf(SchemaText("main-016-data-browser-core.sql"), QStringLiteral("JqNormalType")));
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
        family.host.dataSet = &data;
        family.layer.DaoSaveTempFile();
        family.Show(QStringLiteral("CQoInitView"));
    }
    void TearDown() override
    {
        family.host.panels.clear();
        CloseWindows();
        if (m_previousHome.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previousHome);
        BackendTest::TearDown();
    }
    // The windows made on the database end before it does.
    virtual void CloseWindows() {}

    void Run(const QString &sql, const QVariantList &values = {})
    {
        ASSERT_GE(connection().execute(sql, values), 0) << connection().errorText().toStdString();
    }
    int Scalar(const QString &sql, const QVariantList &values = {})
    {
        return connection().scalar(sql, values).toInt();
    }
    QString Root()
    {
        Run(QStringLiteral(
            "INSERT INTO JqNormalType (MID, PreMID, cTypeName) VALUES ('R', NULL, 'RESType')"));
        return QStringLiteral("R");
    }
    void AddClass(const QString &key, const QString &parent, const QString &name, const QVariant &code = {})
    {
        Run(QStringLiteral("INSERT INTO JqNormalType (MID, PreMID, cTypeName, cTypeNo) VALUES (?, ?, ?, ?)"),
            {key, parent, name, code.isValid() ? code : QVariant(QMetaType(QMetaType::QString))});
    }
    // A resource row whose file holds a part of that name.
    void AddResource(const QString &key, const QString &classKey, const QString &code, const QString &name,
                     double length = 10)
    {
        const QByteArray bytes = ContainerFileBytes(1, name, new CZqPartDatas(LinePart(name, length)));
        Run(QStringLiteral("INSERT INTO ResBank (MID, LID, cCode, cName, iFile) VALUES (?, ?, ?, ?, ?)"),
            {key, classKey, code, name, bytes});
    }
    // n resources of the class, keys K<class>01 ..., codes <code>001 ..., names <code>-1 ...
    void AddSeries(const QString &classKey, const QString &code, int n)
    {
        for (int i = 1; i <= n; ++i)
            AddResource(QStringLiteral("K%1%2").arg(classKey).arg(i, 2, 10, QLatin1Char('0')), classKey,
                        code + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                        code + QStringLiteral("-%1").arg(i), i);
    }
    QString CacheFolder(const QString &code = QString()) const
    {
        return CQoPartFile::FolderPath(QStringLiteral("4")) + code;
    }

    QTemporaryDir program;
    FamilyFixture family{false, ResourceAndFrameworkTools()};
    DrawingPaneHost panes{family};
    CSQLDataSetBase data;
    MessageBoxRecorder boxes{IDYES};
    QByteArray m_previousHome;
};
