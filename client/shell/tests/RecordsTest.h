#pragma once

#include "UserTablesTest.h"

#include <QVariantMap>

#include <functional>

class QWidget;

// A database test of the shared record routines: the main and picture catalogs with the
// real schema, a data module logged in as "u1" on both, boxes recorded, dialogs answered.
class RecordsTest : public UserTablesTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString prefillKey() const override { return QStringLiteral("main and picture catalog schemas"); }
    bool prefill(qelvo::ado::Connection &main, QString *error) override;

    TDataModule2 &data() { return module(); }
    // Inserts a row into the table of the main catalog (or "jqerppictur.Table"); the values by
    // column name.
    void insertRow(const QString &table, const QVariantMap &values);
    // The value of one column of the first row of a selection.
    QVariant value(const QString &select, const QVariantList &parameters = {});
    int count(const QString &table, const QString &condition = QStringLiteral("1 = 1"),
              const QVariantList &parameters = {});
    // Makes inserts into the table fail (a trigger raising an error), on the main catalog or
    // on the catalog the connection has open.
    void failInsertsInto(const QString &table);
    void failInsertsInto(qelvo::ado::Connection &on, const QString &table);
    void allowInsertsInto(const QString &table);
    // Sets the global switch of the settings row (iType 7).
    void setSystemFlag(const QString &column, bool on);
    // Texts of the boxes shown so far, without the line break the display puts first.
    QStringList boxTexts() const;
};

// Answers the next modal dialog of the class: answer runs on it once it is shown.
void AnswerNextDialog(const std::function<void(QWidget *)> &answer,
                      const char *className = "TInformationFrm");
// Presses the dialog's button with that object name.
void PressButton(QWidget *dialog, const QString &buttonName);
