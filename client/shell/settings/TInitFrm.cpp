#include "TInitFrm.h"

#include "FirstRunRegistration.h"
#include "TSysMgr.h"

#include <Connection.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
struct EntryDefinition
{
    const char16_t *extension;
    const char16_t *kind;
    const char16_t *caption;
};

// Entry 12 has no extension of its own and is not offered.
constexpr EntryDefinition Definitions[TInitFrm::EntryCount] = {
    {u".prj", u"Pattern", u"打版文件 (.prj)"},
    {u".pla", u"Layout", u"排料文件 (.pla)"},
    {u".plt", u"Pattern", u"绘图文件 (.plt)"},
    {u".mrk", u"Layout", u"排料文件 (.mrk)"},
    {u".dsm", u"Pattern", u"打版文件 (.dsm)"},
    {u".dsm", u"Layout", u"排料文件 (.dsm)"},
    {u".ftd", u"Pattern", u"打版文件 (.ftd)"},
    {u".mak", u"Layout", u"排料文件 (.mak)"},
    {u".qalm", u"Pattern", u"打版文件 (.qalm)"},
    {u".gmt", u"Pattern", u"打版文件 (.gmt)"},
    {u".dgs", u"Pattern", u"打版文件 (.dgs)"},
    {u".mrk", u"Layout", u"排料文件 (.mrk)"},
    {u"", u"Pattern", u"打版文件"},
    {u".pal", u"Pattern", u"打版文件 (.pal)"},
    {u".mrk", u"Layout", u"排料文件 (.mrk)"},
};
} // namespace

TInitFrm::TInitFrm(qelvo::ado::Connection &connection, TSysMgr &sysMgr, const QString &user, QWidget *parent)
    : QDialog(parent), connection_(connection), sysMgr_(sysMgr), user_(user)
{
    setWindowTitle(u"设置向导"_s);
    messages = {u"尚未选择要启用的文件类型,请选择并指定关联的程序"_s,
                u"选择程序"_s,
                u"执行程序(*.exe)|*.exe"_s,
                {},
                {}};

    auto *rows = new QWidget;
    auto *grid = new QGridLayout(rows);
    for (int entry = 0; entry < EntryCount; ++entry) {
        const EntryDefinition &definition = Definitions[entry];
        Entry row{QString::fromUtf16(definition.extension), QString::fromUtf16(definition.kind)};
        row.box = new QCheckBox(QString::fromUtf16(definition.caption), rows);
        row.box->setToolTip(row.extension);
        row.box->setEnabled(!row.extension.isEmpty());
        row.program = new QLabel(rows);
        row.program->setMinimumWidth(row.program->fontMetrics().averageCharWidth() * ProgramColumnChars);
        entries_.append(row);
        // An entry of the same extension and kind as an earlier one registers exactly what that
        // one does: each type is offered once.
        if (isRepeated(entry)) {
            row.box->hide();
            row.program->hide();
            continue;
        }
        auto *assign = new QPushButton(u"指定关联程序"_s);
        assign->setEnabled(row.box->isEnabled());
        connect(assign, &QPushButton::clicked, this, [this, entry] { assignProgram(entry); });
        grid->addWidget(row.box, entry, 0);
        grid->addWidget(row.program, entry, 1);
        grid->addWidget(assign, entry, 2);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);

    save_ = new QPushButton(u"保 存(&S)"_s);
    auto *cancel = new QPushButton(u"取 消(&C)"_s);
    connect(save_, &QPushButton::clicked, this, &TInitFrm::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    // Opens showing every entry and its buttons, as far as the screen allows.
    const int frame = 2 * scroll->frameWidth();
    const QSize entriesSize =
        rows->sizeHint() + QSize(frame + scroll->verticalScrollBar()->sizeHint().width(), frame);
    scroll->setMinimumWidth(entriesSize.width());
    const QMargins margins = layout->contentsMargins();
    QSize wanted(entriesSize.width() + margins.left() + margins.right(),
                 entriesSize.height() + layout->spacing() + buttons->sizeHint().height() + margins.top() +
                     margins.bottom());
    if (const QScreen *shown = screen()) {
        const QRect available = shown->availableGeometry();
        wanted = wanted.boundedTo(available.size());
        // Centred on the screen: the main window it belongs to is not shown yet.
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted, available));
    } else {
        resize(wanted);
    }
}

bool TInitFrm::isRepeated(int entry)
{
    const EntryDefinition &definition = Definitions[entry];
    for (int earlier = 0; earlier < entry; ++earlier)
        if (QStringView(Definitions[earlier].extension) == QStringView(definition.extension) &&
            QStringView(Definitions[earlier].kind) == QStringView(definition.kind))
            return true;
    return false;
}

void TInitFrm::assignProgram(int entry)
{
    const QString program = QFileDialog::getOpenFileName(this, messages.value(1), QDir::homePath());
    if (!program.isEmpty())
        entries_[entry].program->setText(program);
}

void TInitFrm::Save()
{
    const bool anyTicked = std::any_of(entries_.cbegin(), entries_.cend(),
                                       [](const Entry &entry) { return entry.box->isChecked(); });
    if (!anyTicked) {
        sysMgr_.WarningMSNPop(messages.value(0));
        return;
    }
    FirstRunRegistration registration(connection_, sysMgr_, user_);
    for (const Entry &entry : entries_) {
        if (!entry.box->isChecked() || entry.extension.isEmpty())
            continue;
        if (!registration.Register({entry.extension, entry.kind, entry.program->text(), {}})) {
            sysMgr_.ReportDatabaseError(connection_.errorText());
            break;
        }
    }
    accept();
}
