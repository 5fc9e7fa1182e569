#pragma once

#include "AnnotationFont.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QSpinBox;
class QToolButton;

// The viewer's font bar StandardToolBar: font name, size, bold, italic, underline, the
// four alignments and the colour swatch. Every change of a control is reported by
// changed() unless the bar is being set by the program.
class PictureFontBar final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureFontBar(QWidget *parent = nullptr);

    // Shows the font without reporting a change.
    void showFont(const AnnotationFont &font);
    // The font, colour and alignment the controls show.
    AnnotationFont font() const;
    Qt::Alignment alignment() const;
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

    QComboBox *fontNames;
    QSpinBox *fontSize;
    QToolButton *bold;
    QToolButton *italic;
    QToolButton *underline;
    QToolButton *alignLeft;
    QToolButton *alignCentre;
    QToolButton *alignRight;
    QToolButton *alignJustify;
    QToolButton *colorSelect;

signals:
    void changed();
    // The colour swatch was pressed.
    void colourAsked();

private:
    void report();

    QButtonGroup *m_alignments;
    QColor m_colour = Qt::red;
    bool m_setting = false;
};
