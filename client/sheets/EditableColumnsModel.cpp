/*
 * Passes a source model through unchanged, except that it limits editing to chosen columns and
 * turns text typed into number columns into numbers.
 */
#include "EditableColumnsModel.h"

using namespace Qt::Literals::StringLiterals;

Qt::ItemFlags EditableColumnsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (!editable.contains(index.column()))
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

bool EditableColumnsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole && numbers.contains(index.column()) && value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // Empty text is accepted and stored as a null value, not as 0. For example, " 12.5 " is
        // trimmed and stored as the double 12.5.
        bool number = text.isEmpty();
        if (!number)
            text.toDouble(&number);
        if (!number) {
            emit refused(u"“%1”不是数字，请输入数字"_s.arg(text));
            return false;
        }
        return QIdentityProxyModel::setData(index, text.isEmpty() ? QVariant() : QVariant(text.toDouble()),
                                            role);
    }
    return QIdentityProxyModel::setData(index, value, role);
}
