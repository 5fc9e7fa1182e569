// Paired reference lists of cut pieces.
#include "CZqCmdOpCp.h"

int CZqCmdOpCp::Get1InfoFrm2Info(const ZqList<QOELEMENTINFO> &pairs, ZqList<QOELEMENTINFO> &out, int mode)
{
    if (mode != 1 && mode != 2)
        return 0;
    int appended = 0;
    // The mode sets the start: of five entries, mode 1 takes 0, 2, 4 and mode 2 takes 1, 3.
    for (int i = mode - 1; i < pairs.GetSize(); i += 2) {
        out.append(pairs.at(i));
        ++appended;
    }
    return appended;
}
