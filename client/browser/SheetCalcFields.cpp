/*
 * Supplies the fixed texts of the calculated columns and the words for drawing-state codes;
 * names() and value() are parallel lists, so index 1 pairs AssociatedFiles_ with "关联CAD文件列表" and
 * both must change together.
 */
#include "SheetCalcFields.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

const QStringList &SheetCalcFields::names()
{
    static const QStringList fields{u"TemplateException_"_s, u"AssociatedFiles_"_s, u"Accessory_"_s};
    return fields;
}

QVariant SheetCalcFields::value(int index)
{
    static const QStringList values{u"车板异样记录"_s, u"关联CAD文件列表"_s, u"关联附件"_s};
    // An index outside the list gives an empty text.
    return values.value(index);
}

bool SheetCalcFields::isDrawingState(const QString &field)
{
    return field.compare(u"SpecState"_s, Qt::CaseInsensitive) == 0 ||
           field.compare(u"WorkUpState"_s, Qt::CaseInsensitive) == 0;
}

QString SheetCalcFields::drawingStateWord(const QString &code)
{
    static const QHash<QString, QString> words{{u"UnStart"_s, u"未开始"_s},
                                               {u"InProcess"_s, u"进行中"_s},
                                               {u"Issue"_s, u"已发布"_s},
                                               {u"Audit"_s, u"已审核"_s}};
    // Codes match by exact case, unlike the field names above: "issue" comes back unchanged.
    return words.value(code, code);
}
