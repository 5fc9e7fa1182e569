#include "CStitchDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/dialogs/ControlId.h"
#include "draw/imaging/CDaoHuaYangXDlg.h"
#include "draw/tools/lines/CLineBaseDlg.h"
#include "draw/tools/sewing/PatternStitchSettings.h"
#include "draw/views/base/CQoViewHost.h"
#include "guikit/ProgramPictures.h"

#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int TabIconSize = 16;

// Image index of the strip, its magenta made transparent.
QIcon tabIcon(int index)
{
    const QImage strip = ProgramPictures::picture(ProgramPictures::Kind::Bitmap, CStitchDlg::TabIconsBitmap);
    if (strip.isNull())
        return {};
    QImage image =
        strip.copy(index * TabIconSize, 0, TabIconSize, TabIconSize).convertToFormat(QImage::Format_ARGB32);
    // Magenta and the edges mostly made of it are the ground.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 160 && qBlue(pixel) > 160 && qGreen(pixel) < 120)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

CStitchDlg::CStitchDlg(CQoViewHost &host, QWidget *parent, QMap<QString, QString> *templates)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_pTemplates(templates)
{
    setWindowTitle(QStringLiteral("线迹总动员"));
    auto *place = NumberedControl<QGroupBox>(this, TabPlaceId);
    place->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(place);
    resize(320, 420);
}

bool CStitchDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (m_wndTabs)
        return false;
    m_wndTabs = NumberedControl<QTabWidget>(this, TabWindowId);
    m_wndTabs->setTabPosition(QTabWidget::North);
    m_wndTabs->setTabsClosable(false);
    m_wndTabs->setMovable(false);
    delete layout()->replaceWidget(FindControl(this, TabPlaceId), m_wndTabs);
    m_dlgPattern = new CDaoHuaYangXDlg(m_wndTabs, m_pTemplates);
    m_dlgSpecial = new CLineBaseDlg(m_host, m_wndTabs);
    // The pattern-stitch tool reads this panel at each press for as long as it exists.
    m_host.Settings<PatternStitchSettings>().readPanel =
        [panel = QPointer<CDaoHuaYangXDlg>(m_dlgPattern)]() -> std::optional<PatternStitchSettings::Values> {
        if (!panel)
            return std::nullopt;
        PatternStitchSettings::Values values;
        panel->GetSettings(values.rows, values.colour, values.lineWidth, values.lineSpacing);
        return values;
    };
    const struct
    {
        CBCGPBaseLanguageDlg *page;
        const char *title;
    } pages[] = {{m_dlgPattern, "花样线迹"}, {m_dlgSpecial, "特殊缝迹"}};
    for (int index = 0; index < 2; ++index) {
        pages[index].page->setWindowFlags(Qt::Widget);
        pages[index].page->Create();
        // A page places its controls in its own size: the tabs keep room for the widest.
        pages[index].page->setMinimumSize(pages[index].page->size());
        m_wndTabs->addTab(pages[index].page, tabIcon(index), QString::fromUtf8(pages[index].title));
    }
    m_wndTabs->setCurrentIndex(0);
    resize(size().expandedTo(sizeHint()));
    return true;
}
