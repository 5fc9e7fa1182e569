// A drop-down list whose entries are drawn by entry objects that the box owns: added with
// the entry, freed once when the entry goes (removed, cleared or the box destroyed). An
// entry the box refuses (maxCount reached) gives CB_ERR and its object is freed at once.
// A choice of the user calls OnSelChange; programmatic changes do not.
#pragma once

#include <QComboBox>

class CComboItem;

class COwnerDrawComboBase : public QComboBox
{
    Q_OBJECT

public:
    explicit COwnerDrawComboBase(QWidget *parent = nullptr, int controlId = 0);
    ~COwnerDrawComboBase() override;

    // The entry object of that index; null for an invalid index.
    CComboItem *ItemObject(int index) const;

signals:
    void notified(int message, qint64 wParam, qint64 lParam);

protected:
    // Takes the object; the new index or CB_ERR.
    int AddItemObject(CComboItem *item);
    virtual void OnSelChange(int index) = 0;
    // Sends the message to the current parent, then emits notified.
    void ControlNotify(int message, qint64 wParam, qint64 lParam);

    void paintEvent(QPaintEvent *event) override;

private:
    void FreeItemObjects(int first, int last);

    QMetaObject::Connection m_removal;
};
