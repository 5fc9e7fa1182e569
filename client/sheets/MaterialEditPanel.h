#pragma once

#include <QMap>
#include <QWidget>

class ClientDataSet;
class PickListBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The edit panel of the materials dialog: number, name, the three type names, units and
// width always, the further properties in the group "更多" that its label opens and
// closes, and the material's picture with its menu "添加" / "删除".
class MaterialEditPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClosedHeight = 95;
    static constexpr int OpenHeight = 295;

    // moreTexts: the label's texts when closed ("更多↓") and open ("更多↑").
    MaterialEditPanel(const QStringList &moreTexts, QWidget *parent);

    QLineEdit *box(const QString &field) const { return m_boxes.value(field); }
    PickListBox *pick(const QString &field) const { return m_picks.value(field); }
    QLabel *picture() const { return m_picture; }
    QMenu *pictureMenu() const { return m_pictureMenu; }
    QWidget *moreGroup() const { return m_more; }
    QToolButton *moreLabel() const { return m_moreLabel; }
    QToolButton *supplierButton() const { return m_supplier; }

    // cxLabel34Click: the group "更多" shown or hidden, the panel 295 or 95 pixels high.
    void setMoreOpen(bool open);
    bool moreOpen() const;
    void load(const ClientDataSet &materials);
    // Writes the boxes into the current material, which is in edit or insert state.
    void store(ClientDataSet &materials) const;
    // The picture shown (empty bytes: none).
    void showPicture(const QByteArray &bytes);

signals:
    // One of the "C" buttons beside the unit lists.
    void unitsWanted();

private:
    void addBox(QGridLayout *grid, int at, const QString &field, const QString &caption);
    void addPick(QGridLayout *grid, int at, const QString &field, const QString &caption, bool units);

    QStringList m_moreTexts;
    QMap<QString, QLineEdit *> m_boxes;
    QMap<QString, PickListBox *> m_picks;
    QWidget *m_more;
    QToolButton *m_moreLabel;
    QToolButton *m_supplier;
    QLabel *m_picture;
    QMenu *m_pictureMenu;
};
