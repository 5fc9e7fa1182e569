#pragma once
// A database of each back end made as qelvo-db makes one (account set "Sales"), a data set on
// it and a colour context with a layer of its own that records the view refreshes.
#include "draw/colours/ColourContext.h"

#include "draw/dialogs/testing/ModalDialogStep.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "libs/sqldb/testing/SalesDataSetTest.h"

#include <QDir>
#include <QWidget>

class TestColourContext : public ColourContext
{
public:
    explicit TestColourContext(CSQLDataSetBase &data) : m_data(data) {}

    CSQLDataSetBase &DataSet() override { return m_data; }
    QString UserCode() const override { return QStringLiteral("U1"); }
    QString BranchCode() const override { return QStringLiteral("B1"); }
    CZqLayer *ActiveLayer() override { return activeDrawing ? &layer : nullptr; }
    void RefreshActiveToolView() override { ++refreshes; }

    CZqLayer layer;
    bool activeDrawing = true;
    int refreshes = 0;

private:
    CSQLDataSetBase &m_data;
};

// The grabbed window under the screenshot folder.
inline void SaveScreenshot(QWidget &window, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name) +
                       QStringLiteral(".png"));
}

class ColourDatabase : public SalesDataSetTest
{
protected:
    void libraryColour(const QString &mid, const QString &number, const QString &nameEN, int colour,
                       const QString &system = QString(), int serial = 0)
    {
        run(QStringLiteral("INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColor, cColorEN, iColType, "
                           "cColorSystem, bSelected) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
            {mid, serial, number, number + QStringLiteral("色"), nameEN, colour, system});
    }

    MessageBoxRecorder boxes;
    TestColourContext context{data};
};
