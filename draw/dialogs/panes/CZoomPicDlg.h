// The zoom picture dialog (859 "ZoomIn"): one library picture large, fitted into the picture
// area on grey, with its name, layout and description. A double click anywhere switches
// between maximised and normal size; Escape ends it with 0.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

#include <QByteArray>

class QLabel;

class CZoomPicDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 859;
    static constexpr int PictureAreaId = 1309;

    explicit CZoomPicDlg(QWidget *parent = nullptr);

    void SetPicName(const QString &text) { m_strName = text; }
    void SetPicLayout(const QString &text) { m_strLayout = text; }
    void SetPicDescription(const QString &text) { m_strDescription = text; }
    // The picture's encoded bytes; empty for none.
    void SetPicture(const QByteArray &stream) { m_stream = stream; }

    QWidget &pictureArea() const { return *m_wndPicture; }
    QString m_strName;
    QString m_strLayout;
    QString m_strDescription;
    bool m_bMaximized = false;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    class PictureArea;
    void ToggleMaximised();

    QWidget *m_wndPicture;
    QLabel *m_name;
    QLabel *m_layout;
    QLabel *m_description;
    QByteArray m_stream;
};
