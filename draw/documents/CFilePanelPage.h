// A page of the file panel's lower tab window (1080, 1081): two thumbnails stacked, each with
// a tip that names the kind and the title of the document it shows.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <array>

class CSketchloomDoc;
class CThumbButton;

class CFilePanelPage : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int StylePage = 1080;
    static constexpr int SubDrawingPage = 1081;

    // Both thumbnails take control numbers from the panel's counter.
    CFilePanelPage(int templateId, QWidget *parent, int &nextThumbId);

    CThumbButton *Thumb(int index) const { return m_pThumbs.at(index); }
    // Every thumbnail that shows a document gets its tip: the kind, a line break, the title.
    void RefreshTips();

private:
    QString KindText(const CSketchloomDoc &document) const;

    std::array<CThumbButton *, 2> m_pThumbs{};
};
