#pragma once
// A database of each back end made as qelvo-db makes one (account set "Sales"), a data set on
// it and a material context that records what the dialogs ask of the program.
#include "draw/materials/MaterialContext.h"

#include "db/testing/SalesDatabaseTest.h"

#include <QApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

struct Popup
{
    int skin;
    QString title, message, caption;
};

class TestMaterialContext : public MaterialContext
{
public:
    explicit TestMaterialContext(CSQLDataSetBase &data) : m_data(data) {}

    CSQLDataSetBase &DataSet() override { return m_data; }
    QString UserCode() const override { return QStringLiteral("U1"); }
    QString BranchCode() const override { return QStringLiteral("B1"); }
    QString ProgramFolder() const override { return folder; }
    void ShowPopupMessage(int skin, const QString &title, const QString &message,
                          const QString &caption) override
    {
        popups.append({skin, title, message, caption});
    }
    bool HasActiveDocument() const override { return activeDocument; }
    void MarkActiveDocumentChanged() override { ++changes; }
    QString PictureExtension() const override { return extension; }
    void SetPictureExtension(const QString &text) override { extension = text; }
    QString ChoosePictureFile(const QString &filter, QWidget *) override
    {
        filters << filter;
        return chosenPicture;
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const Popup &popup : popups)
            texts << popup.message;
        return texts;
    }

    QList<Popup> popups;
    bool activeDocument = true;
    int changes = 0;
    QString extension;
    QString chosenPicture;
    QStringList filters;
    QString folder;

private:
    CSQLDataSetBase &m_data;
};

class MaterialDatabase : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        context.folder = folder.path() + QLatin1Char('/');
    }

    int count(const QString &table, const QString &where = QStringLiteral("1 = 1"),
              const QVariantList &values = {})
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).toInt();
    }

    void material(const QString &mid, const QString &code, const QString &name,
                  const QString &big = QString(), const QString &middle = QString(),
                  const QString &small = QString())
    {
        run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, cMiddleType, "
                           "cSmallType, bIsActive) VALUES (?, ?, ?, ?, ?, ?, 1)"),
            {mid, code, name, big, middle, small});
    }
    void category(const QString &mid, const QString &no, const QString &name, const QVariant &parent,
                  const QString &kind = QStringLiteral("Hardware"))
    {
        run(QStringLiteral(
                "INSERT INTO JqMaterialType (MID, cTypeNo, cTypeName, cParentCode, cType) VALUES (?, ?, "
                "?, ?, ?)"),
            {mid, no, name, parent, kind});
    }

    // A trigger of that name that makes each statement of the event ("INSERT", "UPDATE" or
    // "DELETE") on the table fail for the rows that the condition (on OLD or NEW) holds for.
    void refuseWhen(const QString &name, const QString &event, const QString &table, const QString &condition)
    {
        if (provider() == qelvo::ado::Provider::SQLite) {
            run(QStringLiteral(
                    "CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(name, event, table, condition));
            return;
        }
        QSqlQuery ddl(m_sales->database());
        ASSERT_TRUE(
            ddl.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                    "'refused'; END $$ LANGUAGE plpgsql")
                         .arg(name)))
            << ddl.lastError().text().toStdString();
        ASSERT_TRUE(
            ddl.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW WHEN (%4) EXECUTE "
                                    "FUNCTION %1()")
                         .arg(name, event, table, condition)))
            << ddl.lastError().text().toStdString();
    }

    // Runs step on the modal dialog of that class that action opens, once it is shown.
    template <typename Dialog>
    static void WithModal(const std::function<void()> &action, const std::function<void(Dialog &)> &step)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()); dialog && !seen) {
                seen = true;
                poll.stop();
                step(*dialog);
            }
        });
        poll.start();
        action();
        for (int i = 0; i < 50 && !seen; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(seen);
    }

    // The grabbed window under the screenshot folder.
    static void Screenshot(QWidget &window, const char *name)
    {
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name) +
                           QStringLiteral(".png"));
    }

    QTemporaryDir folder;
    TestMaterialContext context{data};
};
