#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QPixmap>

// The display of history rows: the kind of file (cFileType_) and the kind of copy
// (cBakupType) by their captions, the extension (cFileExt) as the icon of its file type.
class FileHistoryRowsModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The icons by lower-case extension with its dot.
    void setExtensionIcons(QHash<QString, QPixmap> icons) { m_icons = std::move(icons); }

    static QString fileKindCaption(const QString &kind);
    static QString copyKindCaption(const QString &kind);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString fieldOf(int column) const;

    QHash<QString, QPixmap> m_icons;
};
