// A button that shows a picture file stretched over its whole face; blank without a path or
// when the file cannot be read.
#pragma once

#include "COwnerDrawButton.h"

class CCaptionButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CCaptionButton(QWidget *parent = nullptr, int controlId = 0);

    QString m_strPicturePath;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
};
