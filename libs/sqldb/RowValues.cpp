/*
 * Collects columns through chained calls and does no database work itself. Files go into a list of
 * their own, which lets them be written after the other columns whatever the order of the calls.
 */
#include "RowValues.h"

#include "AfxMessageBox.h"

RowValues &RowValues::text(const QString &column, const QString &value)
{
    // An empty text is still recorded here; this step drops nothing.
    m_columns.append({Kind::Text, column, value});
    return *this;
}

RowValues &RowValues::integer(const QString &column, int value)
{
    m_columns.append({Kind::Integer, column, value});
    return *this;
}

RowValues &RowValues::optionalInteger(const QString &column, int value)
{
    // A 0 leaves no entry at all, whereas integer() records it.
    if (value != 0)
        integer(column, value);
    return *this;
}

RowValues &RowValues::reportedMeasure(const QString &column, double value)
{
    m_columns.append({Kind::ReportedMeasure, column, value});
    return *this;
}

RowValues &RowValues::measure(const QString &column, double value)
{
    m_columns.append({Kind::Measure, column, value});
    return *this;
}

RowValues &RowValues::file(const QString &column, const QString &path)
{
    m_files.append({Kind::File, column, path});
    return *this;
}

void OperationReport::show(const QString &text) const
{
    // The caption reaches only form A; form B gets the text alone.
    if (form == Form::A)
        AfxReportFormA(caption, text);
    else
        AfxReportFormB(text);
}
