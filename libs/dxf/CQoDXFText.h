// TEXT (also MTEXT and ATTDEF): a text (1) at (10, 20) with height 40 and angle 50 in degrees.
#pragma once

#include "CQoDXFEntity.h"

class CQoDXFText : public CQoDXFEntity
{
public:
    static constexpr double kDefaultHeight = 8.0;

    // 1 when read from MTEXT: its text loses the formatting codes.
    int mtext = 0;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    QString text;
    double height = kDefaultHeight;

    CQoDXFText() = default;
    explicit CQoDXFText(int fromMText) : mtext(fromMText) {}

    QString GetText() const { return text; }

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;

    // What an MTEXT value keeps of its text.
    static QString CleanMText(QString value);
};
