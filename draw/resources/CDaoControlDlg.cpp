#include "CDaoControlDlg.h"

#include "libs/sqldb/AfxTexts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QToolButton>

namespace {

constexpr int GraphicsLibraryText = 61654;
constexpr int ButtonTop = 5;
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 64;

// The caption one character a line, as the button stands upright in the strip.
QString Upright(const QString &text)
{
    QStringList characters;
    for (const QChar character : text)
        characters << QString(character);
    return characters.join(QLatin1Char('\n'));
}

} // namespace

CDaoControlDlg::CDaoControlDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
}

bool CDaoControlDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    QString caption = AfxStrToUniCodeStr(GraphicsLibraryText);
    if (caption.isEmpty())
        caption = QStringLiteral("图类库");
    auto *graphics = new QToolButton(this);
    graphics->setAutoRaise(true);
    graphics->setCheckable(true);
    graphics->setText(Upright(caption));
    graphics->setToolTip(caption);
    graphics->setGeometry(0, ButtonTop, ButtonWidth, ButtonHeight);
    m_buttons->addButton(graphics, FirstLibraryButton);
    graphics->setChecked(true);
    connect(graphics, &QAbstractButton::pressed, this, [this] { SelectLibrary(FirstLibraryButton, 0); });
    return true;
}

void CDaoControlDlg::SelectLibrary(int buttonId, int)
{
    SelectButton(buttonId - FirstLibraryButton);
    if (m_showLibraryPanes)
        m_showLibraryPanes(buttonId - FirstLibraryButton);
}

void CDaoControlDlg::SelectButton(int index)
{
    if (QAbstractButton *chosen = button(index)) {
        chosen->setChecked(true);
        chosen->update();
    }
}

int CDaoControlDlg::SelectedIndex() const
{
    const int id = m_buttons->checkedId();
    return id < 0 ? -1 : id - FirstLibraryButton;
}

QAbstractButton *CDaoControlDlg::button(int index) const
{
    return index < 0 ? nullptr : m_buttons->button(FirstLibraryButton + index);
}
