// The report program's start: its command line, its refusals and the direct print.
#include "RecordingPreview.h"
#include "ReportDatabase.h"
#include "ReportLoginFrm.h"
#include "ReporterMain.h"
#include "StandardReportTemplates.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/ReportCommandLine.h"
#include "platform/SystemSettings.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

class ReporterStartTest : public ReportDatabase
{
protected:
    void setUpDatabase() override
    {
        ReportDatabase::setUpDatabase();
        run(u"INSERT INTO JqReportType (cTypeName, cFormClass, IsUseTab) VALUES ('QO_R_T_101', 'Template', 0)"_s);
        run(u"INSERT INTO JqReportType (cTypeName, cFormClass, IsUseTab) VALUES ('QO_R_T_102', 'Spec', 1)"_s);
        run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cReportName, cReportTitle, cEdition) "
            "VALUES ('{R1}', 'QO_R_T_101', 'Template', 'sheet.fr3', 'Sheet', 1)"_s);
        run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cReportName, cReportTitle, cEdition) "
            "VALUES ('{R2}', 'QO_R_T_102', 'Spec', 'spec.fr3', 'Spec A', 0)"_s);
        run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cReportName, cReportTitle, cEdition) "
            "VALUES ('{R3}', 'QO_R_T_102', 'Spec', 'spec2.fr3', 'Spec B', 2)"_s);
        run(u"INSERT INTO jqerppictur.JqFileStorage (LID, FileName, Files) VALUES ('{R1}', 'sheet.fr3', ?)"_s,
            {StandardReportTemplates::File(u"QO_D_001"_s)});
    }

    QStringList arguments(const QString &catalog, const QString &kind, const QString &server = {})
    {
        const qelvo::ado::ConnectionString connection = salesConnection();
        ReportCommandLine line;
        line.server = server.isEmpty() ? connection.dataSource() : server;
        line.catalog = catalog;
        line.user = connection.userId();
        line.password = connection.password();
        line.kind = kind;
        line.condition = u"{SHEET}"_s;
        return line.handOver(secrets, SystemSettings().sharedKeyText());
    }

    int start(const QStringList &arguments)
    {
        ReporterEnvironment environment;
        environment.programFolder = program.path();
        environment.boxes = &boxes;
        environment.prompts = &prompts;
        environment.protectionFolder = keys.path();
        environment.runLogin = [](TLoginFrm &) { return int(QDialog::Rejected); };
        preview.whileShown = [this] { events << preview.shown.last(); };
        environment.preview = &preview;
        environment.runMainLoop = [this](TMainFrm &window) {
            events << u"loop"_s;
            for (QRadioButton *button : window.reportButtons())
                listed << button->text();
        };
        return ReporterMain(arguments, environment);
    }

    DrawingSecretHandOver secrets;
    RecordingPreview preview;
    QStringList events;
    QStringList listed;
};

TEST_P(ReporterStartTest, RefusalsShowTheirCatalogueTextAndEnd)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        MessageBoxPresenter::BoxKind kind;
        QString text;
    };
    const QString sales = QLatin1String(AccountSet);
    const QList<Case> cases{
        {"five arguments",
         {u"XYZ"_s, u"XYZ"_s, u"XYZ"_s, u"XYZ"_s, u"XYZ"_s},
         0,
         MessageBoxPresenter::BoxKind::Warning,
         u"\n"_s + sysMgr.Text(4)},
        {"empty catalog", arguments(QString(), u"Template"_s), 0, MessageBoxPresenter::BoxKind::Warning,
         u"\n"_s + sysMgr.Text(5)},
        {"empty kind", arguments(sales, QString()), 0, MessageBoxPresenter::BoxKind::Warning,
         u"\n"_s + sysMgr.Text(6)},
        {"class without rows", arguments(sales, u"WorkUp"_s), 0, MessageBoxPresenter::BoxKind::Warning,
         u"\n"_s + sysMgr.Text(7)},
        {"server no AES text", QStringList{u"XYZ"_s} + arguments(sales, u"Template"_s).mid(1), 1,
         MessageBoxPresenter::BoxKind::Error, u"Invalid buffer size for decryption"_s},
        {"catalog that does not exist", arguments(u"Nowhere"_s, u"Template"_s), 1,
         MessageBoxPresenter::BoxKind::Error, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        events.clear();
        EXPECT_EQ(start(c.arguments), c.exitCode);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.first().first, c.kind);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(boxes.boxes.first().second, c.text);
        }
        EXPECT_FALSE(boxes.boxes.first().second.contains(salesConnection().password()) &&
                     !salesConnection().password().isEmpty());
        EXPECT_TRUE(events.isEmpty());
    }
}

TEST_P(ReporterStartTest, OneReportWithoutOptionsPrintsBeforeTheWindowShows)
{
    EXPECT_EQ(start(arguments(QLatin1String(AccountSet), u"Template"_s)), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(events, (QStringList{u"报表预览 shown=0"_s, u"loop"_s}));
    EXPECT_EQ(listed, QStringList{u"Sheet<1>"_s});
}

TEST_P(ReporterStartTest, ReportsWithOptionsWaitForTheUser)
{
    EXPECT_EQ(start(arguments(QLatin1String(AccountSet), u"Spec"_s)), 0);
    EXPECT_EQ(events, QStringList{u"loop"_s});
    EXPECT_EQ(listed, (QStringList{u"Spec A"_s, u"Spec B<2>"_s}));
}

QELVO_BACKEND_TESTS(ReporterStartTest);

} // namespace
