/*
 * Provides the shared ground for the material tests: a context that answers from plain fields and
 * logs calls, and a fixture that joins it to the test database. A test sets fields such as the
 * chosen picture or the extension, runs a dialog or command, and then reads the logged popups and
 * filters. The row helpers insert by SQL directly, so they bypass the checks the dialogs make and
 * can set up states a dialog would refuse.
 */
#pragma once
// A database of each back end made as qelvo-db makes one (account set "Sales"), a data set on
// it and a material context that records what the dialogs ask of the program.
#include "draw/materials/MaterialContext.h"

#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "kernel/FillColorRegion.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

// Filled by aggregate initialisation, so the field order must match the braces in
// ShowPopupMessage().
struct Popup
{
    int skin;
    QString title, message, caption;
};

// Keeps a reference to the data set and does not own it, so the data set must outlive the context.
class TestMaterialContext : public MaterialContext
{
public:
    explicit TestMaterialContext(CSQLDataSetBase &data) : m_data(data) {}

    CSQLDataSetBase &DataSet() override { return m_data; }
    // Tests rely on these fixed codes: a refused save names "[U1]", and a newly added material is
    // stored with branch B1.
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
    void AddTemporaryRegion(const FillColorRegion &region) override { temporaryRegions << region; }
    QString PictureExtension() const override { return extension; }
    void SetPictureExtension(const QString &text) override { extension = text; }
    // No file chooser opens. The preset path is returned at once, and it is empty unless a test
    // has set it.
    QString ChoosePictureFile(const QString &filter, QWidget *) override
    {
        filters << filter;
        return chosenPicture;
    }

    // Gives the texts in the order they were shown. The log grows until a test clears it, so a
    // test that compares the whole list clears popups first.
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
    QList<FillColorRegion> temporaryRegions;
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
        // The trailing slash lets a file name be appended to ProgramFolder() directly. Until this
        // line has run the folder is empty.
        context.folder = folder.path() + QLatin1Char('/');
    }

    void material(const QString &mid, const QString &code, const QString &name,
                  const QString &big = QString(), const QString &middle = QString(),
                  const QString &small = QString())
    {
        run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, cMiddleType, "
                           "cSmallType, bIsActive) VALUES (?, ?, ?, ?, ?, ?, 1)"),
            {mid, code, name, big, middle, small});
    }
    // The parent is a QVariant so that a top-level category can be given either as an invalid
    // value or as an empty string; tests use both forms.
    void category(const QString &mid, const QString &no, const QString &name, const QVariant &parent,
                  const QString &kind = QStringLiteral("Hardware"))
    {
        run(QStringLiteral(
                "INSERT INTO JqMaterialType (MID, cTypeNo, cTypeName, cParentCode, cType) VALUES (?, ?, "
                "?, ?, ?)"),
            {mid, no, name, parent, kind});
    }

    // Callers must name the dialog type, as in WithModal<CMatTypeDlg>, because it cannot be
    // deduced from a lambda passed as std::function.
    template <typename Dialog>
    static void WithModal(const std::function<void()> &action, const std::function<void(Dialog &)> &step)
    {
        WithModalDialog<Dialog>(action, step);
    }

    // The grabbed window under the screenshot folder.
    static void Screenshot(QWidget &window, const char *name)
    {
        // Creates missing parent folders as well, and an existing folder is no error. The window
        // is then rendered by grab(), which does not need it to be visible on screen.
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name) +
                           QStringLiteral(".png"));
    }

    // The directory is deleted together with the fixture, so files that tests put there need no
    // clean-up.
    QTemporaryDir folder;
    TestMaterialContext context{data};
};
