#pragma once
// A style template as the library keeps it: a row of TBX_Fittings whose iFile holds a
// container file of one part, the part named like the row. The file itself is not left in
// the part folder; the strip writes the folder from the rows when it opens.
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "platform/ado/Connection.h"

#include <QFile>
#include <QVariant>

#include <gtest/gtest.h>

// The bytes of a container file of folder tail holding the part alone under name; the file
// itself is removed again.
inline QByteArray ContainerFileBytes(unsigned tail, const QString &name, CZqPartDatas *part)
{
    CQoPartFile container(tail);
    container.OpenContainer(name, 1);
    container.AddPart(part);
    EXPECT_TRUE(container.SaveContainer());
    QFile file(container.ContainerPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(container.ContainerPath());
    return bytes;
}

inline void InsertStyleTemplate(qelvo::ado::Connection &connection, const QString &name, const QVariant &type,
                                CZqBase *element)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    part->AddData(element);
    part->SetBasePoint(CZqPoint(0, 0, 0));
    const QByteArray bytes = ContainerFileBytes(3, name, part);
    ASSERT_GE(
        connection.execute(QStringLiteral("INSERT INTO TBX_Fittings (cName, cMoBanType, cType, cKind, iFile) "
                                          "VALUES (?, ?, 'StyleTemplate', 'Draw', ?)"),
                           QVariantList{name, type, bytes}),
        0)
        << connection.errorText().toStdString();
}
