/*
 * Derives display codes from a file row's type, print flag and confirmation state, and translates
 * them into captions. The codes are filled in by of, handed out by column index through value, and
 * mapped to words by shownWord, so their spelling has to agree between of and the word table.
 */
#include "FileCalcFields.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {
bool is(const QString &fileType, const QString &word)
{
    return fileType.compare(word, Qt::CaseInsensitive) == 0;
}
} // namespace

const QStringList &FileCalcFields::names()
{
    // The order is the index that value switches on: position 3 is OutputPrint in both.
    static const QStringList fields{u"CuttingTable_"_s, u"PatternFileLst_"_s, u"GradingFile_"_s,
                                    u"OutputPrint"_s, u"cConfirmState_"_s};
    return fields;
}

FileCalcFields FileCalcFields::of(const QString &fileType, bool printed, const QVariant &confirmState)
{
    FileCalcFields fields;
    if (is(fileType, u"Layout"_s)) {
        fields.CuttingTable_ = u"CuttingTable_"_s;
        // This code has no trailing underscore, unlike the column name; its key in shownWord is
        // spelled the same way.
        fields.PatternFileLst_ = u"PatternFileLst"_s;
    }
    if (is(fileType, u"Pattern"_s) || is(fileType, u"Grading"_s)) {
        fields.GradingFile_ = u"GradingFile"_s;
        fields.OutputPrint = printed ? u"Print"_s : u"NotPrint"_s;
        // Null and empty both become 0, so an unset state shows as unconfirmed.
        const QString state = confirmState.isNull() ? QString() : confirmState.toString();
        fields.cConfirmState_ = state.isEmpty() ? u"0"_s : state;
    }
    return fields;
}

QVariant FileCalcFields::value(int index) const
{
    switch (index) {
    case 0:
        return CuttingTable_;
    case 1:
        return PatternFileLst_;
    case 2:
        return GradingFile_;
    case 3:
        return OutputPrint;
    case 4:
        return cConfirmState_;
    default:
        return {};
    }
}

QVariant FileCalcFields::shownWord(const QString &field, const QVariant &value)
{
    if (value.isNull())
        return value;
    static const QHash<QString, QHash<QString, QString>> words{
        {u"cConfirmState_"_s, {{u"0"_s, u"未确认"_s}, {u"1"_s, u"样品确认"_s}, {u"2"_s, u"CAD文件异样"_s}}},
        {u"OutputPrint"_s, {{u"Print"_s, u"打印"_s}, {u"NotPrint"_s, u"不打印"_s}}},
        {u"GradingFile_"_s, {{u"GradingFile"_s, u"放码"_s}}},
        {u"CuttingTable_"_s, {{u"CuttingTable_"_s, u"床次管理"_s}}},
        {u"PatternFileLst_"_s, {{u"PatternFileLst"_s, u"版型排料辅助"_s}}}};
    const auto column = words.constFind(field);
    if (column == words.constEnd())
        return value;
    // An unlisted code falls back to its own text: a state of 3 shows as 3.
    return column->value(value.toString(), value.toString());
}
