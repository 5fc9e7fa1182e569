/*
 * Sets up the shared log window with five columns and decides at each show whether the operator
 * column is visible.
 */
#include "TTemplateExceptionFrm.h"

using namespace Qt::Literals::StringLiterals;

TTemplateExceptionFrm::TTemplateExceptionFrm(QWidget *parent)
    : OperationLogForm(u"TTemplateExceptionFrm"_s, u"异样记录"_s, QSize(598, 301),
                       {{u"编号"_s, u"iSerialNo"_s, 0},
                        {u"车板师傅"_s, u"cOperator"_s, 65},
                        {u"内容"_s, u"cDesc"_s, 300},
                        {u"记录人"_s, u"cMaker"_s, 67},
                        {u"记录时间"_s, u"tMakeDate"_s, 125}},
                       parent)
{
    loadFormTexts();
}

void TTemplateExceptionFrm::showEvent(QShowEvent *event)
{
    // iType has to be set before showing; its initial -1 hides the column.
    setColumnShown(u"cOperator"_s, iType == 1);
    OperationLogForm::showEvent(event);
}
