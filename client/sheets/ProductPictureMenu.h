#pragma once

#include <QObject>

class QAction;
class QMenu;
class TSizeFrm;

// The product picture in the sheet editor's header: the style's "Plate" picture, added
// and deleted through the view's menu while the header is being edited, and shown in the
// picture viewer on a double click. An existing style's picture is stored at once (with
// its drawing-file record "ProductStyle" for the data browser); a new style's waits in the
// list until the sheet's save makes the style.
class ProductPictureMenu final : public QObject
{
    Q_OBJECT
public:
    explicit ProductPictureMenu(TSizeFrm &editor);

    QMenu *Popup_TempPic() const { return m_menu; }
    QAction *addAction() const { return m_add; }
    QAction *deleteAction() const { return m_delete; }

    // The items enabled for the header's state and the shown picture.
    void updateItems();
    void N3Click();
    void D1Click();
    void ImageEnDBView3DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString styleNumber() const;
    // Refuses (64) to change the picture of an existing style unless the setting allows it.
    void checkStyleMayChange(const QString &styleNo) const;
    QString firstStyleKey(const QString &styleNo) const;

    TSizeFrm &m_editor;
    QMenu *m_menu;
    QAction *m_add;
    QAction *m_delete;
};
