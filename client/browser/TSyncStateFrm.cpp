/*
 * Sets up the shared log window with four columns for sync-state entries, then loads its texts
 * once the base has the columns.
 */
#include "TSyncStateFrm.h"

using namespace Qt::Literals::StringLiterals;

TSyncStateFrm::TSyncStateFrm(QWidget *parent)
    : OperationLogForm(u"TSyncStateFrm"_s, u"同步状态记录"_s, QSize(531, 276),
                       {{u"编号"_s, u"iSerialNo"_s, 0},
                        {u"内容"_s, u"cDesc"_s, 300},
                        {u"记录人"_s, u"cMaker"_s, 67},
                        {u"记录时间"_s, u"tMakeDate"_s, 125}},
                       parent)
{
    loadFormTexts();
}
