#include "SheetCalcFields.h"

using namespace Qt::Literals::StringLiterals;

const QStringList &SheetCalcFields::names()
{
    static const QStringList fields{u"TemplateException_"_s, u"AssociatedFiles_"_s, u"Accessory_"_s};
    return fields;
}

QVariant SheetCalcFields::value(int index)
{
    static const QStringList values{u"车板异样记录"_s, u"关联CAD文件列表"_s, u"关联附件"_s};
    return values.value(index);
}
