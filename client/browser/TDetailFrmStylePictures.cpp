#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "FieldPictureView.h"
#include "FilePictureCommands.h"
#include "FourGridPage.h"
#include "MessageFormat.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int SheetNumberTitleText = 164;

QString currentText(const ClientDataSet &rows, const QString &field)
{
    return rows.isActive() && rows.recNo() >= 0 ? rows.field(field).toText() : QString();
}
} // namespace

void TDetailFrm::createStylePicturePane()
{
    DetailFrmControls &c = *m_controls;
    m_stylePictures = new StylePicturePane(m_data.ADOConnection1(), c.querySide);
    c.querySide->addWidget(m_stylePictures);
    c.querySide->setStretchFactor(0, 1);
    m_stylePictures->beforeOpen = [this] { return ShowTempletePicBeforeOpen(); };
    m_stylePictures->afterOpen = [this] { ShowTempletePicAfterOpen(); };
    connect(m_stylePictures->ImageEnDBView1, &FieldPictureView::doubleClicked, this,
            [this] { RunUserOperation([this] { ImageEnDBView1DblClick(); }); });
}

bool TDetailFrm::stylePictureInCards() const
{
    const QAction *stylePicture = m_controls->Popup_PicViewStyle->findChild<QAction *>(u"N_ViewStylePic"_s);
    return stylePicture && stylePicture->isChecked();
}

void TDetailFrm::applyStylePictureChoice()
{
    const bool inCards = stylePictureInCards();
    if (inCards)
        m_stylePictures->CloseSplitter();
    m_stylePictures->setVisible(!inCards);
}

bool TDetailFrm::ShowTempletePicBeforeOpen() const
{
    const DetailFrmControls &c = *m_controls;
    const bool sheetCards =
        c.cxPageControl2->currentWidget() == c.cxTabSheet5 && c.tlBtn_ViewCard->isChecked();
    return !sheetCards || !stylePictureInCards();
}

void TDetailFrm::ShowTempletePicAfterOpen()
{
    if (m_function == 1)
        m_stylePictures->ShowStylePictures(currentText(*m_files, u"LID"_s));
    else if (m_function == 2)
        m_stylePictures->ShowStylePictures(currentText(*m_sheets, u"MID"_s));
}

void TDetailFrm::ImageEnDBView1DblClick()
{
    const DetailFrmControls &c = *m_controls;
    QString title;
    if (c.cxPageControl1->currentWidget() == c.cxTabSheet3) {
        if (c.cxPageControl2->currentWidget() == c.cxTabSheet4)
            title =
                FormatMessage(Ary_Txt.value(SheetNumberTitleText), {currentText(*m_files, u"cTempletNo"_s)});
        else if (c.cxPageControl2->currentWidget() == c.cxTabSheet5)
            title = FormatMessage(Ary_Txt.value(SheetNumberTitleText),
                                  {currentText(*m_sheets, u"cTempleteNo"_s)});
    }
    FilePictureCommands::ShowLargePicture(&m_stylePictures->ADOQuery1(), title);
}

void TDetailFrm::OpenLinkedSheet(int kind)
{
    QString key;
    if (m_function == 1)
        key = currentText(*m_files, u"LID"_s);
    else if (m_function == 2)
        key = currentText(*m_sheets, u"MID"_s);
    else if (m_function == 3)
        key = currentText(m_fourGrid->Qry_2(), u"MID"_s);
    GetTemplateSheetNumbers(key, kind);
}
