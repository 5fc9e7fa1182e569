// The save-storyboard dialog (dialog 976 "保存故事板信息"): stores the storyboard of a theme plate and ends
// with 1120 when it saved. Until its issue builds it, it shows nothing and ends as cancelled.
#pragma once

#include <QImage>
#include <QString>

class CSaveStoryDlg
{
public:
    static constexpr int TemplateId = 976;

    // Set before the dialog runs.
    QImage m_shown;
    QString m_strPicture;
    QString m_strThumbnail;
    QString m_strBoardKey;
    int DoModal();
};
