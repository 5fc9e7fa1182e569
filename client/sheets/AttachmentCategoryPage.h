#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QPushButton;
class TPublicFrm;

// Page 0 of the general dialog, "附件分类": an attachment's category, picked from the
// built-in kinds. The attachments view hands its own list (the categories already stored)
// and lets a new one be typed.
class AttachmentCategoryPage final : public QWidget
{
    Q_OBJECT
public:
    AttachmentCategoryPage(TPublicFrm &frame, QWidget *parent);

    QComboBox *cxComboBox2() const { return m_category; }
    QPushButton *btn_OK() const { return m_ok; }

    void cxTabSheet1Show();

    // The opener: the caller's categories, any text taken, the first pick preselected in
    // text; true on OK with the box's text in text.
    static bool ChooseAttachmentCategory(TPublicFrm &dialog, const QString &caption, const QStringList &picks,
                                         QString &text);

private:
    QComboBox *m_category;
    QPushButton *m_ok;
};
