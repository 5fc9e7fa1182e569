// The About box (dialog 100): the product title in the caption, the web address as a link,
// the ownership text and the program's version; button 1 closes it.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CAboutDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 100;
    static constexpr int WebLink = 1041;
    static constexpr int OwnershipText = 1373;
    static constexpr int VersionText = 1408;
    static constexpr const char *WebAddress = "https://www.stylewise.example";

    explicit CAboutDlg(QWidget *parent = nullptr);

protected:
    bool OnInitDialog() override;
};
