#pragma once
// The scheme preview of the colour tests: a plain widget that keeps the lists the colour-scheme
// dialog hands it (the program's preview is the pane library's scheme button, above this one).
#include "draw/colours/SchemePreview.h"

#include <QWidget>

class RecordedSchemePreview : public QWidget, public SchemePreview
{
public:
    explicit RecordedSchemePreview(QWidget *parent) : QWidget(parent) {}

    QWidget *Widget() override { return this; }
    void SetColors(const QVector<int> &colours) override { m_colours = colours; }
    void SetScheme(const ZqList<FillColorRegion> &, const QVector<int> &regionIndexes) override
    {
        m_regionIndexes = regionIndexes;
    }

    QVector<int> m_colours;
    QVector<int> m_regionIndexes;
};
