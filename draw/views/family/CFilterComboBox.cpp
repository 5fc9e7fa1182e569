#include "CFilterComboBox.h"

#include "kernel/ZqPaint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int ItemRole = Qt::UserRole + 1;

} // namespace

// The drop-down list: typing into it searches for a whole entry (case aside), not a prefix.
class CFilterComboBox::WholeEntryList : public QListView
{
public:
    void keyboardSearch(const QString &search) override
    {
        if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval())
            m_search.clear();
        m_typing.start();
        m_search += search;
        const QModelIndexList found =
            model()->match(model()->index(0, 0), Qt::DisplayRole, m_search, 1, Qt::MatchFixedString);
        if (!found.isEmpty())
            setCurrentIndex(found.first());
    }

private:
    QString m_search;
    QElapsedTimer m_typing;
};

CFilterComboBox::CFilterComboBox(QWidget *parent, bool dropDownList) : QComboBox(parent)
{
    setView(new WholeEntryList);
    view()->installEventFilter(this);
    connect(this, qOverload<int>(&QComboBox::activated), this, &CFilterComboBox::OnSelChange);
    if (dropDownList)
        return;
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnEditChange);
}

void CFilterComboBox::AppendEntry(CFilterComboItem &item)
{
    // Qt selects the first entry of an empty box; the box keeps its selection and text.
    const int selected = currentIndex();
    const QString text = currentText();
    addItem(item.m_strText);
    setItemData(count() - 1, QVariant::fromValue(static_cast<void *>(&item)), ItemRole);
    if (currentIndex() != selected) {
        setCurrentIndex(selected);
        if (isEditable())
            setEditText(text);
    }
}

CFilterComboBox::~CFilterComboBox() = default;

int CFilterComboBox::AddString(const QString &text)
{
    m_items.push_back(std::make_unique<CFilterComboItem>(text, 1, -1));
    AppendEntry(*m_items.back());
    return count() - 1;
}

void CFilterComboBox::ResetContent()
{
    m_strCurrent.clear();
    setEditText(QString());
    m_items.clear();
    clear();
}

void CFilterComboBox::SetCurSel(int index)
{
    if (index >= 0 && index < count())
        m_strCurrent = itemText(index);
    setCurrentIndex(index);
}

void CFilterComboBox::ShowItem(CFilterComboItem &item)
{
    if (item.m_bShown)
        return;
    AppendEntry(item);
    item.m_bShown = 1;
}

void CFilterComboBox::HideItem(CFilterComboItem &item)
{
    if (!item.m_bShown)
        return;
    const int index = findData(QVariant::fromValue(static_cast<void *>(&item)), ItemRole);
    if (index >= 0)
        removeItem(index);
    item.m_bShown = 0;
}

void CFilterComboBox::ShowAllItems()
{
    for (const auto &item : m_items)
        ShowItem(*item);
}

void CFilterComboBox::OnEditChange()
{
    if (!isEditable())
        return;
    m_bBusy = 1;
    m_bHighlight = 0;
    ApplyColours();
    QLineEdit *edit = lineEdit();
    const int selectionStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int selectionEnd = edit->hasSelectedText()
                                 ? selectionStart + static_cast<int>(edit->selectedText().size())
                                 : selectionStart;
    const auto restoreSelection = [edit, selectionStart, selectionEnd] {
        edit->setSelection(selectionStart, selectionEnd - selectionStart);
    };
    m_strCurrent = edit->text();
    const QString search = m_strCurrent.toLower();
    if (m_nMode == AutoComplete) {
        const int found = m_bCompletionAllowed ? findText(m_strCurrent, Qt::MatchStartsWith) : -1;
        if (found >= 0) {
            setCurrentIndex(found);
        } else {
            SelectWholeEntry();
            restoreSelection();
        }
        const int length = static_cast<int>(m_strCurrent.size());
        if (selectionEnd < length)
            restoreSelection();
        else
            edit->setSelection(length, static_cast<int>(edit->text().size()) - length);
        m_strCurrent = edit->text();
        m_bBusy = 0;
        return;
    }
    if (m_nMode == Filter) {
        for (const auto &item : m_items) {
            const QString text = item->m_strText.toLower();
            const bool matches = m_nMatchKind == 0 ? text.startsWith(search) : text.contains(search);
            if (matches)
                ShowItem(*item);
            else
                HideItem(*item);
        }
        if (count() > 0 && !m_strCurrent.isEmpty()) {
            setMaxVisibleItems(count());
            showPopup();
        } else {
            hidePopup();
        }
        if (count() == 0)
            ShowAllItems();
    }
    SelectWholeEntry();
    restoreSelection();
    m_bBusy = 0;
}

void CFilterComboBox::SelectWholeEntry()
{
    setCurrentIndex(findText(m_strCurrent, Qt::MatchFixedString));
    setEditText(m_strCurrent);
}

void CFilterComboBox::OnSelChange(int index)
{
    if (m_bBusy)
        return;
    m_bHighlight = 0;
    ApplyColours();
    if (index >= 0 && index < count())
        m_strCurrent = itemText(index);
}

void CFilterComboBox::OnKillFocus()
{
    int selected = currentIndex();
    if (selected < 0) {
        selected = findText(m_strCurrent, Qt::MatchFixedString);
        setCurrentIndex(selected);
    }
    if (selected >= 0)
        m_strCurrent = itemText(selected);
    if (isEditable())
        setEditText(m_strCurrent);
}

void CFilterComboBox::OnCloseUp()
{
    ShowAllItems();
}

void CFilterComboBox::showPopup()
{
    if (m_bFitDropWidth) {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        const int needed = widest + metrics.averageCharWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
                           2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        if (view()->minimumWidth() < needed)
            view()->setMinimumWidth(needed);
    }
    QComboBox::showPopup();
}

void CFilterComboBox::hidePopup()
{
    const bool open = view()->window()->isVisible();
    QComboBox::hidePopup();
    if (open)
        OnCloseUp();
}

void CFilterComboBox::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason)
        OnKillFocus();
    QComboBox::focusOutEvent(event);
}

void CFilterComboBox::ApplyColours()
{
    if (!lineEdit())
        return;
    QPalette colours = lineEdit()->palette();
    const QColor base = m_bHighlight ? ZqPaint::ToQColor(HighlightColour) : palette().color(QPalette::Base);
    const QColor text = m_bRedText ? ZqPaint::ToQColor(RedTextColour) : palette().color(QPalette::Text);
    if (colours.color(QPalette::Base) == base && colours.color(QPalette::Text) == text)
        return;
    colours.setColor(QPalette::Base, base);
    colours.setColor(QPalette::Text, text);
    lineEdit()->setPalette(colours);
}

bool CFilterComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == lineEdit() && lineEdit()) {
        ApplyColours();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == lineEdit() && m_nMode == AutoComplete)
            m_bCompletionAllowed = key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ? 0 : 1;
        // Typing while the list is open goes on in the edit field, as it has the focus.
        const bool editing = (!key->text().isEmpty() && key->text().at(0).isPrint()) ||
                             key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                             key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        if (watched == view() && isEditable() && editing) {
            QApplication::sendEvent(lineEdit(), event);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
