/*
 * Stores a picture file as a member of the theme board. OnInitDialog fills the type box and the
 * preview, and each change of type reloads the categories through FillCategories. OnConfirm then
 * works in a fixed order: find the theme of the drawing's plate, decode the picture, write a
 * thumbnail file, append the row. Any step that fails returns early and leaves the dialog open
 * with its entries.
 */
#include "CSaveToBoardDlg.h"

#include "BoardRecords.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CCaptionButton.h"
#include "draw/resources/ResourceTexts.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSaveToBoardDlg::CSaveToBoardDlg(BoardSaveContext context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(std::move(context)),
      m_preview(new CCaptionButton(this, PreviewId)), m_cbCategory(new QComboBox(this)),
      m_cbBoardType(new QComboBox(this)), m_editName(new QLineEdit(this)),
      m_editDescription(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("保存到元素板/工艺板/风格板"));
    SetControlId(m_cbCategory, CategoryId);
    SetControlId(m_cbBoardType, BoardTypeId);
    SetControlId(m_editName, NameId);
    SetControlId(m_editDescription, DescriptionId);
    m_preview->setFixedSize(200, 160);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *confirm = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(confirm, ResultStored);
    confirm->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, 1103);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("类型:"), m_cbBoardType);
    form->addRow(QStringLiteral("分类:"), m_cbCategory);
    form->addRow(QStringLiteral("名称:"), m_editName);
    form->addRow(QStringLiteral("描述:"), m_editDescription);
    auto *fields = new QHBoxLayout;
    fields->addWidget(m_preview);
    fields->addLayout(form, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    m_editName->setMinimumWidth(220);
    connect(confirm, &QPushButton::clicked, this, &CSaveToBoardDlg::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &CSaveToBoardDlg::reject);
    connect(m_cbBoardType, &QComboBox::currentIndexChanged, this, &CSaveToBoardDlg::FillCategories);
}

int CSaveToBoardDlg::DoModal()
{
    // Comes before the choice below, so a runner set through SetRunner also receives a created
    // dialog. Such a runner takes the place of the modal loop, and its return value becomes the
    // result.
    Create();
    return ClassRunner<CSaveToBoardDlg>::Get() ? ClassRunner<CSaveToBoardDlg>::Get()(*this)
                                               : CBCGPBaseLanguageDlg::DoModal();
}

bool CSaveToBoardDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    {
        // Clearing and filling the box would emit currentIndexChanged and query the categories in
        // between; with the signals held back they are loaded once, by the call below.
        const QSignalBlocker quiet(m_cbBoardType);
        m_cbBoardType->clear();
        // The order must match the positions in BoardRecords::StoredType, because only the index
        // and not the caption leads to the stored type.
        m_cbBoardType->addItems(
            {ResourceText(TextElementBoard), ResourceText(TextTechnicsBoard), ResourceText(TextStyleBoard)});
        m_cbBoardType->setCurrentIndex(0);
    }
    FillCategories();
    // The path is copied here, so m_strPicturePath has to be set before the dialog is initialised
    // for the preview to show it.
    m_preview->m_strPicturePath = m_strPicturePath;
    m_preview->update();
    return true;
}

void CSaveToBoardDlg::FillCategories()
{
    m_cbCategory->clear();
    if (!m_context.data)
        return;
    m_cbCategory->addItems(
        BoardRecords::Categories(*m_context.data, BoardRecords::StoredType(m_cbBoardType->currentIndex())));
    // The index is -1 when the type has no categories; the current text is then empty and is
    // stored that way.
    m_cbCategory->setCurrentIndex(m_cbCategory->count() > 0 ? 0 : -1);
}

void CSaveToBoardDlg::OnConfirm()
{
    if (!m_context.data || !m_context.plateKey)
        return;
    const std::optional<QString> theme = BoardRecords::PlateTheme(*m_context.data, *m_context.plateKey);
    // Only a failed read stops here. A plate key without a row gives an empty theme, and the save
    // goes on with it.
    if (!theme)
        return;
    // A picture without a size has no thumbnail height: nothing is stored.
    const QImage picture(m_strPicturePath);
    // An undecodable file loads as a null image of width 0, which would also be the divisor below.
    if (picture.width() <= 0)
        return;
    // The height follows the width of 128: a picture of 640 x 480 gives 480 * 128 / 640 = 96.
    // Multiplying first matters, since 480 / 640 is 0 in integers.
    const QImage thumbnail = picture.scaled(128, picture.height() * 128 / picture.width(),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The row is saved from file paths, so the thumbnail has to be on disk before the call below.
    const QString thumbnailPath =
        AfxSaveToElementFile(&thumbnail, QStringLiteral("ImageSLSquence.jpg"), ElementJpeg);
    // A new key is made for each attempt, so confirming again after a failure does not reuse the
    // earlier one.
    if (!m_context.data->DaoSavePatternReference(AfxGuidToString(), *theme, m_editName->text(),
                                                 m_editDescription->text(), m_strPicturePath, thumbnailPath,
                                                 BoardRecords::StoredType(m_cbBoardType->currentIndex()),
                                                 m_cbCategory->currentText()))
        return;
    EndDialog(ResultStored);
}
