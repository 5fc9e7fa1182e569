/*
 * Asks for a design file's name inside the general dialog and lets OK through only for a name not
 * yet stored under the dialog's extension. The opener prepares the dialog and runs it; the OK
 * button checks the name and accepts; the opener then reads the name back.
 */
#include "DesignFilePage.h"

#include "DatabaseErrorStop.h"
#include "FieldsPageLayout.h"
#include "PathText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::Literals::StringLiterals;

DesignFilePage::DesignFilePage(TPublicFrm &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(u"cxTabSheet32"_s);
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"cxTextEdit12"_s);
    auto *fields = new QFormLayout;
    fields->addRow(u"文件名："_s, m_name);
    m_ok = LayOutFieldsPage(*this, frame, fields, u"cxButton33"_s, u"cxButton34"_s);
    connect(m_ok, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton33Click(); }); });
}

void DesignFilePage::cxTabSheet32Show()
{
    m_name->setFocus();
}

QString DesignFilePage::fileName() const
{
    // Both the check for a stored file and the opener's result use this form, so the name checked
    // is the name handed out.
    return NameWithExtension(m_name->text(), m_frame.sFileExt);
}

void DesignFilePage::cxButton33Click()
{
    TSysMgr &sys = m_frame.services().sys;
    if (m_name->text().trimmed().isEmpty()) {
        m_name->setFocus();
        // Nothing returns after a refusal, so RefuseWith must not come back here, or accept()
        // would be reached.
        sys.RefuseWith(m_frame.Ary_Txt.value(103));
    }
    const qelvo::ado::Recordset stored =
        SelectOrStop(m_frame.services().data.ADOConnection1(),
                     u"SELECT MID FROM TBX_File WHERE cFileExt = ? AND cFileName = ?"_s,
                     QVariantList{m_frame.sFileExt, fileName()});
    if (stored.recordCount() > 0) {
        m_name->setFocus();
        sys.RefuseWith(m_frame.Ary_Txt.value(96));
    }
    m_frame.accept();
}

bool DesignFilePage::NameDesignFile(TPublicFrm &dialog, const QString &extension, QString &fileName)
{
    dialog.iShowPage = TPublicFrm::CopyPage;
    dialog.cxPageControl3()->setCurrentIndex(1);
    dialog.sFileExt = extension;
    dialog.setWindowTitle(u"设计文件"_s);
    DesignFilePage &page = dialog.designFilePage();
    page.cxTextEdit12()->setText(fileName);
    // On cancel the caller's fileName keeps the value it came with.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fileName = page.fileName();
    return true;
}
