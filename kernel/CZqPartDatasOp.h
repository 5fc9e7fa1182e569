// Kind tests and attribute texts of parts.
#pragma once

#include <QString>

class CZqPartDatas;

class CZqPartDatasOp
{
public:
    // An accessory: a fastener part or a part of the accessory category.
    static int IsPeiJian(const CZqPartDatas *part);
    static int IsWenZiPeiJian(const CZqPartDatas *part);
    static int IsMatKouJu(const CZqPartDatas *part);
    static int IsGongYi(const CZqPartDatas *part);

    static QString GetWidth(const CZqPartDatas *part);
    static QString GetLen(const CZqPartDatas *part);
    // Stored as "%.3f".
    static void SetWidth(CZqPartDatas *part, double width);
    static void SetLen(CZqPartDatas *part, double length);
    static QString GetAngleLength(const CZqPartDatas *part);
    static QString GetPlaceMethod(const CZqPartDatas *part);
    static QString GetPosition(const CZqPartDatas *part);
    static QString GetNote(const CZqPartDatas *part);
    // Marks the part as a punch hole.
    static void SetDaKongFlag(CZqPartDatas *part, int flag);
};
