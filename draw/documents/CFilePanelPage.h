// What the pages of the file panel's lower tab window (1080, 1081, 1082) share: two thumbnails
// stacked, each half the page high, each with a tip that names the kind and the title of the
// document it shows; each page says its kind line.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <array>

class CSketchloomDoc;
class CThumbButton;
class PaneHost;

class CFilePanelPage : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int StylePage = 1080;
    static constexpr int SubDrawingPage = 1081;
    static constexpr int MatchPage = 1082;

    // Both thumbnails take control numbers from the panel's counter and show the host's drawings.
    CFilePanelPage(PaneHost &host, int templateId, QWidget *parent, int &nextThumbId);

    CThumbButton *Thumb(int index) const { return m_pThumbs.at(index); }
    // Every thumbnail that shows a document gets its tip: the kind, a line break, the title.
    void RefreshTips();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The kind line of the tip: the kind and a line break, or nothing.
    virtual QString KindLine(const CSketchloomDoc &document) = 0;
    // Lines after the file name; none on pages 1080 and 1081.
    virtual QString MoreLines(const CSketchloomDoc &document);

private:
    std::array<CThumbButton *, 2> m_pThumbs{};
};
