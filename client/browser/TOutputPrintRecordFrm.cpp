#include "TOutputPrintRecordFrm.h"

using namespace Qt::Literals::StringLiterals;

TOutputPrintRecordFrm::TOutputPrintRecordFrm(QWidget *parent)
    : OperationLogForm(u"TOutputPrintRecordFrm"_s, u"打印输出记录"_s, QSize(660, 363),
                       {{u"编号"_s, u"iSerialNo"_s, 0},
                        {u"内容"_s, u"cDesc"_s, 300},
                        {u"操作人"_s, u"cMaker"_s, 67},
                        {u"操作时间"_s, u"tMakeDate"_s, 160},
                        {u"进度版本"_s, u"cSort"_s, 0}},
                       parent)
{
    groupBy(u"cSort"_s);
    loadFormTexts();
}
