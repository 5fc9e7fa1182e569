// One picture kept in the fabric editor's list of edited images: the result encoded as JPEG,
// the library colour nearest its dominant colour and its label.
#pragma once

#include <QByteArray>
#include <QString>

struct FabricImageEntry
{
    QByteArray image;
    QString colorNo;
    QString colorSystem;
    QString colorName;
    QString label;
};
