/*
 * Builds the page that takes a sheet number and a style number, and checks both before the dialog
 * closes. BindSheetNumber fills the boxes, runs the dialog and reads the boxes back; in between,
 * the OK handler either accepts the frame or leaves it open. The checks in that handler go on
 * without a return after refuseAt, so they depend on RefuseWith ending the operation that
 * RunUserOperation started.
 */
#include "BindSheetPage.h"

#include "BillCodeRules.h"
#include "DatabaseErrorStop.h"
#include "FieldsPageLayout.h"
#include "FilePathExtRows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

BindSheetPage::BindSheetPage(TPublicFrm &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(u"cxTabSheet22"_s);
    m_number = new QComboBox(this);
    m_number->setObjectName(u"cxComboBox3"_s);
    m_number->setEditable(true);
    // Without this, Enter in the box would add the typed number to the list of stored ones.
    m_number->setInsertPolicy(QComboBox::NoInsert);
    m_make = new QPushButton(u"生成"_s, this);
    m_make->setObjectName(u"cxButton35"_s);
    // In a dialog a push button is auto-default, so Enter could otherwise press it and replace the
    // typed number.
    m_make->setAutoDefault(false);
    m_style = new QLineEdit(this);
    m_style->setObjectName(u"cxTextEdit7"_s);
    connect(m_make, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton35Click(); }); });
    connect(m_number, &QComboBox::activated, this,
            [this](int index) { RunUserOperation([this, index] { cxComboBox3PropertiesCloseUp(index); }); });
    auto *number = new QHBoxLayout;
    number->addWidget(m_number, 1);
    number->addWidget(m_make);
    auto *fields = new QFormLayout;
    fields->addRow(u"样板号："_s, number);
    fields->addRow(u"款号："_s, m_style);
    m_ok = LayOutFieldsPage(*this, frame, fields, u"cxButton27"_s, u"cxButton28"_s);
    connect(m_ok, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton27Click(); }); });
}

void BindSheetPage::cxTabSheet22Show()
{
    // Taken before clear(), which empties the edit text as well; a number prefilled by
    // BindSheetNumber thus outlives the refill.
    const QString typed = m_number->currentText();
    m_number->clear();
    qelvo::ado::Recordset sheets = SelectOrStop(
        m_frame.services().data.ADOConnection1(),
        u"SELECT cTempleteNo FROM JqTemplete WHERE cBranchCode = ? AND COALESCE(cTempleteNo, '') <> '' "
        "ORDER BY cTempleteNo"_s,
        QVariantList{QString::fromLatin1(UserAccountStore::DefaultBranchCode)});
    for (sheets.moveFirst(); !sheets.isEof(); sheets.moveNext())
        m_number->addItem(sheets.field(0).toText());
    // The first item added to an empty combo box becomes the current one and puts its text in the
    // box. Deselecting has to come before setEditText, since it clears the text again.
    m_number->setCurrentIndex(-1);
    m_number->setEditText(typed);
    m_number->setFocus();
}

void BindSheetPage::cxButton35Click()
{
    m_number->setEditText(BillCodeRules(m_frame.services().data.ADOConnection1())
                              .NextBillCode(u"JqTemplete"_s, u"TempleteForm"_s));
}

QString BindSheetPage::storedStyleOf(const QString &sheetNo) const
{
    // If several rows carry the number, the one with the lowest MID decides; no row gives an empty
    // string.
    const qelvo::ado::Recordset sheet = SelectOrStop(
        m_frame.services().data.ADOConnection1(),
        u"SELECT cCompStyleNo FROM JqTemplete WHERE cTempleteNo = ? ORDER BY MID"_s, QVariantList{sheetNo});
    return sheet.recordCount() > 0 ? sheet.field(0).toText() : QString();
}

void BindSheetPage::cxComboBox3PropertiesCloseUp(int index)
{
    if (index >= 0)
        m_style->setText(storedStyleOf(m_number->itemText(index)));
}

// The focus moves before the refusal, because nothing after RefuseWith is expected to run.
void BindSheetPage::refuseAt(QWidget *box, int message)
{
    box->setFocus();
    m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(message));
}

void BindSheetPage::cxButton27Click()
{
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString number = m_number->currentText().trimmed();
    const QString style = m_style->text().trimmed();
    if (number.isEmpty())
        refuseAt(m_number, 45);
    const bool stored =
        SelectOrStop(connection, u"SELECT MID FROM JqTemplete WHERE cTempleteNo = ?"_s, QVariantList{number})
            .recordCount() > 0;
    if (m_frame.bNewSheet) {
        if (stored)
            refuseAt(m_number, 89);
        if (style.isEmpty())
            refuseAt(m_style, 46);
        const bool severalSheetsAStyle =
            FilePathExtRows(connection, services.sys).ReadSystemFlag(u"b2"_s, true);
        // The style query runs only when the flag is off; with the flag on, any non-empty style
        // passes for a new sheet.
        if (!severalSheetsAStyle &&
            SelectOrStop(connection, u"SELECT MID FROM JqTemplete WHERE cCompStyleNo = ?"_s,
                         QVariantList{style})
                    .recordCount() > 0)
            refuseAt(m_style, 24);
        m_frame.accept();
        return;
    }
    // A disabled style box cannot be corrected by the user, so its content is not checked.
    if (!m_style->isEnabled()) {
        m_frame.accept();
        return;
    }
    if (style.isEmpty())
        refuseAt(m_style, 46);
    // With A1 stored and A2 typed the question appears: cancelling leaves the dialog open with A2,
    // agreeing puts A1 in the box and accepts. A number that is not stored, or is stored without a
    // style, keeps the typed style.
    const QString own = stored ? storedStyleOf(number) : QString();
    if (!own.isEmpty() && own != style) {
        if (!services.askYesCancel(&m_frame, m_frame.Ary_Txt.value(90)))
            return;
        m_style->setText(own);
    }
    m_frame.accept();
}

bool BindSheetPage::BindSheetNumber(TPublicFrm &dialog, const QString &caption, bool numberButton,
                                    QString &sheetNo, QString &styleNo)
{
    dialog.iShowPage = TPublicFrm::BindPage;
    dialog.bNewSheet = true;
    dialog.setWindowTitle(caption);
    BindSheetPage &page = dialog.bindPage();
    page.cxButton35()->setVisible(numberButton);
    page.cxComboBox3()->setEditText(sheetNo);
    page.cxTextEdit7()->setText(styleNo);
    // On cancel both reference parameters keep the caller's values.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    sheetNo = page.cxComboBox3()->currentText().trimmed();
    styleNo = page.cxTextEdit7()->text().trimmed();
    return true;
}
