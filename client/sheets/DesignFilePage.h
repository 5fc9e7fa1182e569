#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class TPublicFrm;

// Page 27 of the general dialog on its sub-page "设计文件": the name of a new design file of
// the dialog's extension (sFileExt). OK refuses an empty name (message 103) and a name that a
// stored file of that extension already carries (96); a name of another extension takes the
// dialog's.
class DesignFilePage final : public QWidget
{
    Q_OBJECT
public:
    DesignFilePage(TPublicFrm &frame, QWidget *parent);

    QLineEdit *cxTextEdit12() const { return m_name; }
    QPushButton *cxButton33() const { return m_ok; }

    void cxTabSheet32Show();
    void cxButton33Click();
    // The name as it is kept: trimmed, with the extension.
    QString fileName() const;

    // The opener: true on OK with the name (with the extension) in fileName.
    static bool NameDesignFile(TPublicFrm &dialog, const QString &extension, QString &fileName);

private:
    TPublicFrm &m_frame;
    QLineEdit *m_name;
    QPushButton *m_ok;
};
