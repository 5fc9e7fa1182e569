#pragma once
// The wrapper on a fresh database with the shared tables that the drawing program's table
// operations write, two small files to store in blob columns and readers of the rows written.
#include "SqlDbFixture.h"

#include "AfxMessageBox.h"

class DrawingTablesFixture : public SqlDbFixture
{
protected:
    void setUpDatabase() override;

    // A column of the row whose key column has the value.
    QVariant cell(const QString &table, const QString &column, const QString &key,
                  const QString &keyColumn = QStringLiteral("MID"));
    int rowCount(const QString &table);
    // A date-time column of the row as the wrapper reads it, "yyyy-MM-dd HH:mm:ss".
    QDateTime timeCell(const QString &table, const QString &column, const QString &key);
    // The wrapper without a connection, for the failure paths.
    void disconnect();

    QString picture;   // holds pictureBytes
    QString thumbnail; // holds thumbnailBytes
    QString missing;   // names no file
    const QByteArray pictureBytes = QByteArrayLiteral("picture bytes");
    const QByteArray thumbnailBytes = QByteArrayLiteral("thumbnail bytes");
};
