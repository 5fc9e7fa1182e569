#pragma once
// A wrapper on a fresh database of each back end, with the tables of the library's tests and
// a recorder in place of message boxes.
#include "CSQLDataSetBase.h"
#include "MessageBoxRecorder.h"

#include "BackendTest.h"

#include <QTemporaryDir>

class SqlDbFixture : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override;
    // Rows of the test, added after the tables are made.
    virtual void fill() {}
    // Further files of the shared schema that the test needs, each applied to the catalog its
    // name begins with (main- or picture-).
    virtual QStringList schemaFiles() const { return {}; }

    // Runs a statement on the test connection, failing the test when it fails.
    void run(const QString &sql, const QVariantList &values = {});
    // The first column of the first row of a selection.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    QStringList captions() const;
    // For each name a file of that name in the test's folder holding "<name> bytes".
    void writeFiles(const QList<const char *> &names);
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    CSQLDataSetBase db;
    MessageBoxRecorder boxes;
    QTemporaryDir folder;
};
