/*
 * Answers kind questions about a part and reads or writes its attribute texts through static
 * functions that keep no state. A null part is accepted throughout: the tests give 0, the getters
 * an empty text, and the setters do nothing.
 */
#include "CZqPartDatasOp.h"

#include "CZqPartDatas.h"

// Kind and type are separate fields, so the tests can overlap: a fastener whose type is TypeGongYi
// gives 1 here and in IsGongYi as well.
int CZqPartDatasOp::IsPeiJian(const CZqPartDatas *part)
{
    return (part && (part->GetPartKind() == CZqPartDatas::KindFastener ||
                     part->GetPartType() == CZqPartDatas::TypePeiJian))
               ? 1
               : 0;
}

int CZqPartDatasOp::IsWenZiPeiJian(const CZqPartDatas *part)
{
    return (part && part->GetPartType() == CZqPartDatas::TypeWenZiPeiJian) ? 1 : 0;
}

int CZqPartDatasOp::IsMatKouJu(const CZqPartDatas *part)
{
    return (part && part->GetPartType() == CZqPartDatas::TypeMatKouJu) ? 1 : 0;
}

int CZqPartDatasOp::IsGongYi(const CZqPartDatas *part)
{
    return (part && part->GetPartType() == CZqPartDatas::TypeGongYi) ? 1 : 0;
}

QString CZqPartDatasOp::GetWidth(const CZqPartDatas *part)
{
    return part ? part->m_strWidth : QString();
}

QString CZqPartDatasOp::GetLen(const CZqPartDatas *part)
{
    return part ? part->m_strLength : QString();
}

// The number is kept as rounded text, so 12.5 becomes 12.500 and 0.0004 becomes 0.000; GetWidth
// returns that text, not the original value.
void CZqPartDatasOp::SetWidth(CZqPartDatas *part, double width)
{
    if (part)
        part->m_strWidth = QString::asprintf("%.3f", width);
}

void CZqPartDatasOp::SetLen(CZqPartDatas *part, double length)
{
    if (part)
        part->m_strLength = QString::asprintf("%.3f", length);
}

QString CZqPartDatasOp::GetAngleLength(const CZqPartDatas *part)
{
    return part ? part->m_strAngleLength : QString();
}

QString CZqPartDatasOp::GetPlaceMethod(const CZqPartDatas *part)
{
    return part ? part->m_strPlaceMethod : QString();
}

QString CZqPartDatasOp::GetPosition(const CZqPartDatas *part)
{
    return part ? part->m_strPosition : QString();
}

QString CZqPartDatasOp::GetNote(const CZqPartDatas *part)
{
    return part ? part->m_strNote : QString();
}

// Goes through the part's own setter, which also calls Touch(false).
void CZqPartDatasOp::SetDaKongFlag(CZqPartDatas *part, int flag)
{
    if (part)
        part->SetDaKongFlag(flag);
}
