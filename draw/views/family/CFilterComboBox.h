// A combo box that narrows its drop-down list while the user types (filter mode) or completes
// the typed text from the list (auto-complete mode), and can tint its edit field. It keeps
// every entry ever added in its own item list, so that entries the filter hid come back when
// the list closes, when nothing matches, or when the typed text changes. A box that is not
// editable (drop-down-list style) never filters. Keyboard search in the open list finds
// whole entries only.
#pragma once

#include "CFilterComboItem.h"
#include "kernel/ZqTypes.h"

#include <QComboBox>

#include <memory>
#include <vector>

class CFilterComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum Mode
    {
        Plain = 0,
        AutoComplete = 1,
        Filter = 2,
    };
    static constexpr COLORREF HighlightColour = 0xB4B4FF;
    static constexpr COLORREF RedTextColour = 220;

    // An editable box (the drop-down style with an edit field), or a drop-down list.
    explicit CFilterComboBox(QWidget *parent = nullptr, bool dropDownList = false);
    ~CFilterComboBox() override;

    // The new entry's index; it gets an item record (shown, data -1).
    int AddString(const QString &text);
    // Empties the texts, the list and the item list.
    void ResetContent();
    // Selects the entry; a valid index also makes its text the current text.
    void SetCurSel(int index);
    const QString &CurrentText() const { return m_strCurrent; }
    const std::vector<std::unique_ptr<CFilterComboItem>> &Items() const { return m_items; }

    // Filtering or completion after the user changed the edit text.
    void OnEditChange();
    // Every hidden item back at the end of the list.
    void OnCloseUp();
    // Settles the text on a list entry when the box loses the focus.
    void OnKillFocus();

    void showPopup() override;
    void hidePopup() override;

    int m_nMode = Plain;
    // Filter mode: 0 an entry matches when it starts with the typed text, else when it
    // contains it.
    int m_nMatchKind = 0;
    int m_bHighlight = 0;
    int m_bRedText = 0;
    int m_bCompletionAllowed = 0;
    int m_bFitDropWidth = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class WholeEntryList;

    void OnSelChange(int index);
    // Adds the item's entry at the end, keeping the selection and the edit text.
    void AppendEntry(CFilterComboItem &item);
    void ShowItem(CFilterComboItem &item);
    void HideItem(CFilterComboItem &item);
    void ShowAllItems();
    void ApplyColours();
    // Selects the entry that equals the current text as a whole (case aside), none when none
    // does, and keeps the current text in the edit field.
    void SelectWholeEntry();

    int m_bBusy = 0;
    QString m_strCurrent;
    std::vector<std::unique_ptr<CFilterComboItem>> m_items;
};
