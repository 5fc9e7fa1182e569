#include "CSaveStoryDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/FirstRowText.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

void MoveSelected(QList<StoryColorItem> &from, QList<StoryColorItem> &to)
{
    for (const StoryColorItem &item : std::as_const(from))
        if (item.selected)
            to.append(StoryColorItem{item.color});
    from.removeIf([](const StoryColorItem &item) { return item.selected; });
}

} // namespace

CSaveStoryDlg::CSaveStoryDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_barMain(new QScrollBar(Qt::Vertical, this)),
      m_barOther(new QScrollBar(Qt::Vertical, this)), m_editText(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("保存故事板信息:"));
    SetControlId(m_barMain, 1128);
    SetControlId(m_barOther, 1452);
    SetControlId(m_editText, 1459);
    auto *board = new QGridLayout;
    board->addWidget(new QLabel(QStringLiteral("颜色板:"), this), 0, 0, 1, 5);
    for (int i = 0; i < 2 * SwatchCount; ++i) {
        const bool main = i < SwatchCount;
        const int k = i % SwatchCount;
        m_swatches[i] = new CColorButton(this, (main ? MainSwatchId : OtherSwatchId) + k);
        m_swatches[i]->m_bMenuAllowed = false;
        m_swatches[i]->setFixedSize(56, 26);
        m_swatches[i]->hide();
        board->addWidget(m_swatches[i], 1 + k, main ? 0 : 3);
    }
    board->addWidget(m_barMain, 1, 1, SwatchCount, 1);
    board->addWidget(m_barOther, 1, 4, SwatchCount, 1);
    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    const struct
    {
        const char *caption;
        int id;
        void (CSaveStoryDlg::*handler)();
    } buttons[] = {{"->", 1043, &CSaveStoryDlg::OnMoveToOther},
                   {"<-", 1044, &CSaveStoryDlg::OnMoveToMain},
                   {"删除", 1045, &CSaveStoryDlg::OnDeleteColors}};
    for (const auto &entry : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(entry.caption), this);
        SetControlId(button, entry.id);
        connect(button, &QPushButton::clicked, this, entry.handler);
        moves->addWidget(button);
    }
    moves->addStretch(1);
    board->addLayout(moves, 1, 2, SwatchCount, 1);
    connect(m_barMain, &QScrollBar::valueChanged, this, &CSaveStoryDlg::ShowSwatches);
    connect(m_barOther, &QScrollBar::valueChanged, this, &CSaveStoryDlg::ShowSwatches);

    auto *text = new QVBoxLayout;
    text->addWidget(new QLabel(QStringLiteral("文字板:"), this));
    text->addWidget(m_editText, 1);
    auto *areas = new QHBoxLayout;
    areas->addLayout(board);
    areas->addLayout(text, 1);

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, ResultSaved);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, ResultCancel);
    connect(ok, &QPushButton::clicked, this, &CSaveStoryDlg::OnSave);
    connect(cancel, &QPushButton::clicked, this, &CSaveStoryDlg::reject);
    auto *end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(ok);
    end->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(areas, 1);
    column->addLayout(end);
    resize(560, 300);
}

CColorButton *CSaveStoryDlg::swatch(int id) const
{
    const int index = id >= OtherSwatchId ? SwatchCount + id - OtherSwatchId : id - MainSwatchId;
    return index >= 0 && index < 2 * SwatchCount ? m_swatches[index] : nullptr;
}

bool CSaveStoryDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    CreateSwatches();
    LoadStoryText();
    return true;
}

void CSaveStoryDlg::reject()
{
    EndDialog(ResultCancel);
}

bool CSaveStoryDlg::ExtractColors()
{
    if (m_shown.isNull()) {
        AfxShowMessageBox(QString(), QStringLiteral("m_pBitmap is NULL"), MB_OK);
        return false;
    }
    const std::map<StoryColorValue, int> pixels = CountStoryPixels(m_shown);
    if (pixels.empty()) {
        AfxShowMessageBox(QString(), QStringLiteral("m_mapCr is NULL"), MB_OK);
        return false;
    }
    SplitStoryColors(ClusterStoryColors(pixels), m_arMain, m_arOther);
    return true;
}

void CSaveStoryDlg::CreateSwatches()
{
    if (ExtractColors())
        ResetBars();
}

void CSaveStoryDlg::ResetBars()
{
    const QSignalBlocker mainBlock(m_barMain);
    const QSignalBlocker otherBlock(m_barOther);
    for (auto [bar, count] :
         {std::pair{m_barMain, m_arMain.size()}, std::pair{m_barOther, m_arOther.size()}}) {
        bar->setRange(0, std::max<int>(int(count) - 1, 0));
        bar->setPageStep(SwatchCount);
        bar->setValue(0);
    }
    ShowSwatches();
}

void CSaveStoryDlg::ShowSwatches()
{
    const auto show = [this](const QList<StoryColorItem> &items, int first, int position) {
        for (int k = 0; k < SwatchCount; ++k) {
            CColorButton *button = m_swatches[first + k];
            const qsizetype index = position + k;
            button->setVisible(index < items.size());
            if (index >= items.size())
                continue;
            button->SetColor(items[index].color);
            button->m_bSelected = items[index].selected;
            button->update();
        }
    };
    show(m_arMain, 0, m_barMain->value());
    show(m_arOther, SwatchCount, m_barOther->value());
}

void CSaveStoryDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message != WM_CTRL_CLICKED)
        return CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
    const int id = int(wParam);
    QList<StoryColorItem> *items = nullptr;
    qsizetype index = 0;
    if (id >= MainSwatchId && id < MainSwatchId + SwatchCount) {
        items = &m_arMain;
        index = id - MainSwatchId + m_barMain->value();
    } else if (id >= OtherSwatchId && id < OtherSwatchId + SwatchCount) {
        items = &m_arOther;
        index = id - OtherSwatchId + m_barOther->value();
    }
    if (!items || index >= items->size())
        return;
    (*items)[index].selected = !(*items)[index].selected;
    ShowSwatches();
}

void CSaveStoryDlg::OnMoveToOther()
{
    MoveSelected(m_arMain, m_arOther);
    ResetBars();
}

void CSaveStoryDlg::OnMoveToMain()
{
    MoveSelected(m_arOther, m_arMain);
    ResetBars();
}

void CSaveStoryDlg::OnDeleteColors()
{
    const auto selected = [](const StoryColorItem &item) { return item.selected; };
    m_arOther.removeIf(selected);
    m_arMain.removeIf(selected);
    ResetBars();
}

void CSaveStoryDlg::LoadStoryText()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.ExecSql(QStringLiteral("SELECT LID FROM FashionThemePlate WHERE MID = ?"),
                      SqlParameters(QVariantList{m_strBoardKey})))
        return;
    m_strOwnerKey = data.GetFieldValue(QStringLiteral("LID"));
    if (m_strOwnerKey.isEmpty())
        return;
    // A theme without a text board yet shows an empty one.
    m_editText->setPlainText(FirstRowText(
        data, QStringLiteral("SELECT cDesc FROM FashionThemePlate WHERE LID = ? AND cType = 'Letter'"),
        QStringLiteral("cDesc"), SqlParameters(QVariantList{m_strOwnerKey})));
}

bool CSaveStoryDlg::OnSave()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return false;
    bool refused = false;
    // A refused claim rolls back like a failure; the dialog then ends cancelled.
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        if (m_pDocument) {
            const DrawingRecordStamp::Claim claim =
                m_pDocument->ClaimRecord(QStringLiteral("FashionThemePlate"), m_strBoardKey, true);
            refused = claim == DrawingRecordStamp::Claim::SavedByOther ||
                      claim == DrawingRecordStamp::Claim::Deleted;
            if (claim != DrawingRecordStamp::Claim::Written)
                return false;
        }
        if (!m_strPicture.isEmpty() && !m_strThumbnail.isEmpty()) {
            data.m_bError = 0;
            data.DaoUpdateStoryPic(m_strBoardKey, m_strPicture, m_strThumbnail);
            if (data.m_bError)
                return false;
        }
        return SaveStoryText() && SaveStoryColors();
    });
    if (!stored && !refused)
        return false;
    // Nothing of a refused save stays written; the drawing tells why once the dialog has ended.
    EndDialog(refused ? ResultCancel : ResultSaved);
    return !refused;
}

bool CSaveStoryDlg::SaveStoryText()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const bool found = data.ExecSql(QStringLiteral("SELECT LID, MID FROM FashionThemePlate WHERE MID = ?"),
                                    SqlParameters(QVariantList{m_strBoardKey}));
    if (data.m_bError)
        return false;
    m_strOwnerKey = found ? data.GetFieldValue(QStringLiteral("LID")) : QString();
    if (m_strOwnerKey.isEmpty())
        return true;
    const QString text = m_editText->toPlainText();
    const bool exists = data.DBIsHaveRecord(
        QStringLiteral("SELECT COUNT(*) AS num FROM FashionThemePlate WHERE LID = ? AND cType = 'Letter'"),
        SqlParameters(QVariantList{m_strOwnerKey}));
    if (data.m_bError)
        return false;
    if (exists)
        data.ExecSql(
            QStringLiteral("UPDATE FashionThemePlate SET cDesc = ? WHERE LID = ? AND cType = 'Letter'"),
            SqlParameters(QVariantList{text, m_strOwnerKey}));
    else
        data.ExecSql(
            QStringLiteral("INSERT INTO FashionThemePlate (LID, cDesc, cType) VALUES (?, ?, 'Letter')"),
            SqlParameters(QVariantList{m_strOwnerKey, text}));
    return !data.m_bError;
}

bool CSaveStoryDlg::SaveStoryColors()
{
    if (m_strOwnerKey.isEmpty())
        return true;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE cType = 'Color' AND LID = ?"),
                 SqlParameters(QVariantList{m_strOwnerKey}));
    if (data.m_bError)
        return false;
    QList<LibraryColor> library;
    data.ExecSql(
        QStringLiteral("SELECT MID, cColorNo, cColor, iColtype FROM JqBasicColor WHERE iColtype IS NOT NULL "
                       "ORDER BY MID"));
    if (data.m_bError)
        return false;
    for (; data.IsOpen() && !data.IsEof(); data.MoveNext())
        library.append({StoryColorValue(data.GetFieldValue(QStringLiteral("iColtype")).toLongLong()),
                        data.GetFieldValue(QStringLiteral("cColorNo")),
                        data.GetFieldValue(QStringLiteral("cColor"))});
    return SaveColorList(m_arMain, QStringLiteral("Main"), library) &&
           SaveColorList(m_arOther, QStringLiteral("NonMain"), library);
}

bool CSaveStoryDlg::SaveColorList(QList<StoryColorItem> &items, const QString &kind,
                                  const QList<LibraryColor> &library)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    for (StoryColorItem &item : items) {
        const LibraryColor *nearest = NearestLibraryColor(item.color, library);
        item.colorNo = nearest ? nearest->colorNo : QString();
        item.colorName = nearest ? nearest->colorName : QString();
        data.ExecSql(
            QStringLiteral("INSERT INTO FashionThemePlate (LID, cType, iColor, cKind, cColorNo, cName) "
                           "VALUES (?, 'Color', ?, ?, ?, ?)"),
            SqlParameters(
                QVariantList{m_strOwnerKey, qint64(item.color), kind, item.colorNo, item.colorName}));
        if (data.m_bError)
            return false;
    }
    return true;
}
