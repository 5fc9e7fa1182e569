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

inline void InsertStyleTemplate(qelvo::ado::Connection &connection, const QString &name, const QVariant &type,
                                CZqBase *element)
{
    CQoPartFile container(3);
    container.OpenContainer(name, 1);
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    part->AddData(element);
    part->SetBasePoint(CZqPoint(0, 0, 0));
    container.AddPart(part);
    ASSERT_TRUE(container.SaveContainer());
    QFile file(container.ContainerPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(container.ContainerPath());
    ASSERT_GE(
        connection.execute(QStringLiteral("INSERT INTO TBX_Fittings (cName, cMoBanType, cType, cKind, iFile) "
                                          "VALUES (?, ?, 'StyleTemplate', 'Draw', ?)"),
                           QVariantList{name, type, bytes}),
        0)
        << connection.errorText().toStdString();
}
