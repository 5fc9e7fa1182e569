// The hint box of the screen capture: a multi-line text over bitmap 943 that jumps to the
// other side of the screen when the pointer reaches it (keeping its height on the screen).
#pragma once

#include <QPlainTextEdit>

class CInplaceEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int LeftX = 10;
    static constexpr int RightOffset = 180;

    explicit CInplaceEdit(QWidget *parent = nullptr);

    bool m_bNextLeft = true;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
