#include "CAddNewMatDlg.h"

namespace {

CAddNewMatDlg::Runner &ClassRunner()
{
    static CAddNewMatDlg::Runner runner;
    return runner;
}

} // namespace

void CAddNewMatDlg::SetRunner(Runner runner)
{
    ClassRunner() = std::move(runner);
}

CAddNewMatDlg::CAddNewMatDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr)
{
    setWindowTitle(QStringLiteral("新增物料"));
}

int CAddNewMatDlg::DoModal()
{
    Create();
    return ClassRunner() ? ClassRunner()(*this) : ResultCancel;
}
