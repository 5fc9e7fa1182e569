#include "FirstColumnTexts.h"

QStringList FirstColumnTexts(qelvo::ado::Recordset rows)
{
    QStringList texts;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        texts << rows.field(0).toText();
    return texts;
}
