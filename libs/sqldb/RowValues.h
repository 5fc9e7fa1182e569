#pragma once
// The columns that one table operation writes into a row, in the order they are written.
// Each goes through the setter of its type, so the value rules hold for all operations: an
// empty text and a measure of exactly 0 are not written, integers always are. File columns
// are written after all others, and only when the path names an existing file.
#include <QList>
#include <QString>
#include <QVariant>

class RowValues
{
public:
    enum class Kind
    {
        Text,
        Integer,
        Measure,
        ReportedMeasure,
        File,
    };
    struct Column
    {
        Kind kind;
        QString name;
        QVariant value;
    };

    RowValues &text(const QString &column, const QString &value);
    RowValues &integer(const QString &column, int value);
    // Written only when the value is not 0.
    RowValues &optionalInteger(const QString &column, int value);
    RowValues &measure(const QString &column, double value);
    // A measure whose failing setter reports in form B.
    RowValues &reportedMeasure(const QString &column, double value);
    // The whole file at path into a blob column.
    RowValues &file(const QString &column, const QString &path);

    const QList<Column> &columns() const { return m_columns; }
    const QList<Column> &files() const { return m_files; }

private:
    QList<Column> m_columns;
    QList<Column> m_files;
};

// How a table operation reports the errors of its own steps: form A under a caption, or
// form B under the application's title.
struct OperationReport
{
    enum class Form
    {
        A,
        B,
    };
    Form form = Form::B;
    QString caption;

    static OperationReport formA(const QString &caption) { return {Form::A, caption}; }
    static OperationReport formB() { return {Form::B, QString()}; }
    void show(const QString &text) const;
};
