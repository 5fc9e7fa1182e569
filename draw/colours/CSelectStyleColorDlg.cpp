/*
 * Lists library colours in a grid, lets the user tick some, and on OK asks the context for one
 * scheme document per ticked colour. Opening and every edit in a filter box go through
 * ListColours, which rebuilds the grid from the database. The ticks therefore live in
 * m_pickedColours, not in the grid: OnItemChanged keeps that list and ListColours sets the check
 * boxes from it. OnOK reads nothing but the list, so a colour ticked earlier and since filtered
 * out of view still gets its document.
 */
#include "CSelectStyleColorDlg.h"

#include "ColourTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/ContainsPattern.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The library colours whose number no colour row of the style carries (a style colour without
// a number excludes nothing).
const QString LackingColours = QStringLiteral(
    "SELECT iColType, cColorEN, cColor, cColorNo, iSerialNo FROM JqBasicColor c WHERE NOT EXISTS "
    "(SELECT 1 FROM JqStyleColor s WHERE s.LID = ? AND s.cColorNo = c.cColorNo)");

} // namespace

CSelectStyleColorDlg::CSelectStyleColorDlg(ColourContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pGrid(Numbered(new QTableWidget(this), GridId)),
      m_pNumberFilter(Numbered(new QLineEdit(this), NumberFilterId)),
      m_pChineseFilter(Numbered(new QLineEdit(this), ChineseFilterId)),
      m_pEnglishFilter(Numbered(new QLineEdit(this), EnglishFilterId)), m_context(context)
{
    setWindowTitle(QStringLiteral("配色方案对话框"));
    auto *layout = new QGridLayout(this);
    const struct
    {
        int labelId;
        const char *label;
        QLineEdit *box;
    } filters[] = {{1030, "色 号:", m_pNumberFilter},
                   {1031, "名称(中):", m_pChineseFilter},
                   {1155, "名称(英):", m_pEnglishFilter}};
    // Each filter takes two layout columns, label and box, so after the three of them column is 6:
    // the grid spans 0 to 5 and the OK button sits in 5.
    int column = 0;
    for (const auto &filter : filters) {
        layout->addWidget(Numbered(new QLabel(QString::fromUtf8(filter.label), this), filter.labelId), 0,
                          column++);
        layout->addWidget(filter.box, 0, column++);
        QLineEdit *box = filter.box;
        connect(box, &QLineEdit::textChanged, this, [this, box] { OnSearch(box); });
    }
    layout->addWidget(m_pGrid, 1, 0, 1, column);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), ResultAdded);
    // Without this, Enter in a filter box would press the button and end the dialog.
    ok->setAutoDefault(false);
    layout->addWidget(ok, 2, column - 1);
    connect(ok, &QPushButton::clicked, this, &CSelectStyleColorDlg::OnOK);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CSelectStyleColorDlg::OnItemChanged);
    m_pGrid->setColumnCount(6);
    QStringList headers;
    for (int id = 62081; id <= 62086; ++id)
        headers << ColourText(id);
    m_pGrid->setHorizontalHeaderLabels(headers);
    m_pGrid->verticalHeader()->hide();
    // Stops text editing only; the check boxes still answer to clicks.
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resize(640, 480);
}

int CSelectStyleColorDlg::DoModal()
{
    Create();
    return Runner::Get() ? Runner::Get()(*this) : CBCGPBaseLanguageDlg::DoModal();
}

bool CSelectStyleColorDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ListColours(QString(), QString());
    return true;
}

// A style set by the opener wins over the active drawing's; with neither the key is empty.
QString CSelectStyleColorDlg::StyleKey() const
{
    if (!m_strStyleMID.isEmpty())
        return m_strStyleMID;
    const std::optional<SchemeSource> active = m_context.ActiveSchemeSource();
    return active ? active->styleKey : QString();
}

// The text is bound as a parameter, but a column name cannot be, so column goes straight into the
// SQL and must be one of the fixed names from OnSearch.
void CSelectStyleColorDlg::ListColours(const QString &column, const QString &text)
{
    // Filling the cells would otherwise emit itemChanged, and OnItemChanged would run on
    // half-built rows and alter m_pickedColours while it is being read here.
    const QSignalBlocker blocker(m_pGrid);
    m_pGrid->setRowCount(0);
    QString statement = LackingColours;
    QVariantList values{StyleKey()};
    if (!column.isEmpty()) {
        statement += QStringLiteral(" AND LOWER(c.%1) LIKE LOWER(?) ESCAPE '\\'").arg(column);
        values << ContainsPattern(text);
    }
    statement += QStringLiteral(" ORDER BY iSerialNo, MID");
    CSQLDataSetBase &data = m_context.DataSet();
    const bool rows = data.ExecSql(statement, SqlParameters(values));
    for (; rows && !data.IsEof(); data.MoveNext()) {
        const int row = m_pGrid->rowCount();
        m_pGrid->insertRow(row);
        // In grid order: serial number, colour number, Chinese name, English name, then the swatch
        // and the tick box, which carry no text. OnItemChanged reads cells 1 to 4 by these
        // positions.
        const QString texts[] = {data.GetFieldValue(QStringLiteral("iSerialNo")),
                                 data.GetFieldValue(QStringLiteral("cColorNo")),
                                 data.GetFieldValue(QStringLiteral("cColor")),
                                 data.GetFieldValue(QStringLiteral("cColorEN")),
                                 QString(),
                                 QString()};
        for (int cell = 0; cell < 6; ++cell) {
            auto *item = new QTableWidgetItem(texts[cell]);
            item->setBackground(ColorOfRef(COLORREF(CellBackground)));
            m_pGrid->setItem(row, cell, item);
        }
        m_pGrid->item(row, 4)->setBackground(
            ColorOfRef(COLORREF(data.GetFieldValueN(QStringLiteral("iColType")))));
        // The packed colour is kept as a number too, so that OnItemChanged can take it back
        // without going through the brush.
        m_pGrid->item(row, 4)->setData(Qt::UserRole, data.GetFieldValueN(QStringLiteral("iColType")));
        QTableWidgetItem *tick = m_pGrid->item(row, TickColumn);
        // Replaces the default flags, so the tick cell can be checked but not selected.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Restores ticks made before the last search. Colours are matched by number, so two rows
        // with the same number show the same tick.
        const bool picked = std::any_of(m_pickedColours.cbegin(), m_pickedColours.cend(),
                                        [&](const NearestColour &c) { return c.colorNo == texts[1]; });
        tick->setCheckState(picked ? Qt::Checked : Qt::Unchecked);
    }
    data.Close();
}

// Only the box just edited counts: text standing in the other two boxes is not combined with it.
void CSelectStyleColorDlg::OnSearch(QLineEdit *box)
{
    const QString column = box == m_pNumberFilter    ? QStringLiteral("cColorNo")
                           : box == m_pChineseFilter ? QStringLiteral("cColor")
                                                     : QStringLiteral("cColorEN");
    ListColours(column, box->text());
}

// Ticking appends and unticking removes, so the list order is the order of ticking. Tick A, tick
// B, untick A and tick A again gives B, A, and OnOK numbers them 1 and 2 in that order.
void CSelectStyleColorDlg::OnItemChanged(QTableWidgetItem *item)
{
    if (item->column() != TickColumn)
        return;
    const int row = item->row();
    const QString number = m_pGrid->item(row, 1)->text();
    const auto found = std::find_if(m_pickedColours.begin(), m_pickedColours.end(),
                                    [&](const NearestColour &c) { return c.colorNo == number; });
    // itemChanged reports any change to the cell, so a colour already in the list is not added
    // twice.
    if (item->checkState() == Qt::Checked && found == m_pickedColours.end()) {
        NearestColour picked;
        picked.colorNo = number;
        picked.color = m_pGrid->item(row, 2)->text();
        picked.colorEn = m_pGrid->item(row, 3)->text();
        picked.colType = m_pGrid->item(row, 4)->data(Qt::UserRole).toInt();
        m_pickedColours.append(picked);
    } else if (item->checkState() != Qt::Checked && found != m_pickedColours.end()) {
        m_pickedColours.erase(found);
    }
}

void CSelectStyleColorDlg::OnOK()
{
    SchemeSource source{m_strProductStyleMID, m_strStyleFileName, m_strStyleMID, m_strDesignTaskMID};
    // The active drawing's source is taken whole, and only if all four members are empty; one
    // filled member is enough to keep the opener's values as they are.
    if (source.recordKey.isEmpty() && source.fileName.isEmpty() && source.styleKey.isEmpty() &&
        source.designTaskKey.isEmpty())
        source = m_context.ActiveSchemeSource().value_or(SchemeSource{});
    // Without a stored style task no scheme drawing can be made: said before any is opened.
    if (!m_pickedColours.isEmpty() && source.recordKey.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), ColourText(62080), MB_OK);
        return;
    }
    int number = 0;
    // Numbers start at 1 for each OK and go into the folder name: a second colour named "Red"
    // gives "Red(2)".
    for (const NearestColour &colour : std::as_const(m_pickedColours)) {
        SchemeDocument document;
        document.source = source;
        document.colour = colour;
        document.number = ++number;
        document.folderName = colour.color + QStringLiteral("(%1)").arg(number);
        m_context.CreateSchemeDocument(document);
    }
    // Once, after all documents are made. With nothing ticked the loop makes none, and the dialog
    // still ends with ResultAdded.
    m_context.RebuildPreviewThumbs();
    done(ResultAdded);
}

// Escape and the window's close button arrive here; without the override they would end with Qt's
// own code 0 instead of ResultCancel.
void CSelectStyleColorDlg::reject()
{
    done(ResultCancel);
}
