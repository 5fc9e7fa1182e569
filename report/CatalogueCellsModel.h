#pragma once

#include <QIdentityProxyModel>

// The catalogue's cells as users read them: a report type's code followed by the title of the
// system report of that type, the flags (enabled, system report, locked) as ticked boxes.
class CatalogueCellsModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A report type as users read it: its code, then the title of the system report of that
    // type when the rows list one.
    QString typeText(const QString &code) const;

private:
    QString fieldOf(int column) const;
    int columnOf(const QString &field) const;
    // The title of the system report of the type; empty when none is listed.
    QString typeCaption(const QString &code) const;
};
