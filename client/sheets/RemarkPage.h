#pragma once

#include <QStringList>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TPublicFrm;

// Page 6 of the general dialog, "编辑备注": a memo with a pick list of recent texts; a
// double click on a text replaces the memo by it. OK refuses an empty memo only.
class RemarkPage final : public QWidget
{
    Q_OBJECT
public:
    RemarkPage(TPublicFrm &frame, QWidget *parent);

    QPlainTextEdit *cxMemo1() const { return m_memo; }
    QLineEdit *cxPopupEdit2() const { return m_pick; }
    QTreeWidget *cxGrid1TableView1() const { return m_words; }
    QFrame *popup() const { return m_popup; }
    QPushButton *cxButton4() const { return m_ok; }

    void setRecentTexts(const QStringList &texts);
    void cxTabSheet6Show();
    void cxGrid1TableView1CellDblClick();
    void cxButton4Click();

    // The opener: the memo starts with the text; true on OK with the memo's text in text.
    static bool EditRemark(TPublicFrm &dialog, QString &text, const QStringList &recentTexts);

private:
    TPublicFrm &m_frame;
    QPlainTextEdit *m_memo;
    QLineEdit *m_pick;
    QFrame *m_popup;
    QTreeWidget *m_words;
    QPushButton *m_ok;
};
