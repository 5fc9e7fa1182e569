#pragma once

#include "RecordingBoxPresenter.h"
#include "TDataModule2.h"
#include "platform/ado/testing/BackendTest.h"

#include <QTemporaryDir>

#include <memory>

// A database test on the main catalog's schema, with a program folder whose softconfig.Ini points
// the data module at the test's database.
class UserTablesTest : public qelvo::dbtest::BackendTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString prefillKey() const override { return QStringLiteral("main catalog schema"); }
    bool prefill(qelvo::ado::Connection &main, QString *error) override;

    // Adds a user with the password in its stored form.
    void addUser(const QString &code, const QString &password, int rights = 0, int areas = 0);
    // A data module of the program folder (build-folder layout), not yet started.
    TDataModule2 &module();
    QString programFolder() const { return m_programFolder.path(); }

    RecordingBoxPresenter boxes;

private:
    void writeSettings();

    QTemporaryDir m_programFolder;
    std::unique_ptr<TDataModule2> m_module;
};
