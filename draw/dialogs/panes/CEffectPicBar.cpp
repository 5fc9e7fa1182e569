#include "CEffectPicBar.h"

#include "CWorkspaceMiniFrameWnd.h"

#include "libs/sqldb/AfxMessageBox.h"

namespace {

class EmptyEffectPane : public CBCGPBaseLanguageDlg
{
public:
    EmptyEffectPane() : CBCGPBaseLanguageDlg(1122) {}
};

} // namespace

CEffectPicBar::CEffectPicBar(int controlId, const QString &caption,
                             std::unique_ptr<CBCGPBaseLanguageDlg> panel, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent),
      m_pEffectPane(panel ? std::move(panel) : std::make_unique<EmptyEffectPane>()),
      m_pCaption(new CWorkspaceMiniFrameWnd(*this, [this](int hitCode) { OnPressButtons(hitCode); }))
{
    setTitleBarWidget(m_pCaption);
    m_pEffectPane->Create();
    SetPane(m_pEffectPane.get());
}

CEffectPicBar::~CEffectPicBar() = default;

void CEffectPicBar::OnPressButtons(int hitCode)
{
    const char *text = nullptr;
    switch (hitCode) {
    case 33:
        text = "自动播放";
        break;
    case 34:
        text = "上一步";
        break;
    case 35:
        text = "下一步";
        break;
    default:
        return;
    }
    AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(text), MB_OK);
}
