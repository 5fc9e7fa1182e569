// Blob files and blob column transfer of the recordset wrapper.
#include "CSQLDataSetBase.h"

#include "AfxFiles.h"
#include "AfxMessageBox.h"
#include "FileNameParts.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString());
    return false;
}

std::unique_ptr<MemoryStream> memoryStreamOf(const QByteArray &bytes)
{
    auto stream = std::make_unique<MemoryStream>();
    stream->setData(bytes);
    stream->open(QIODevice::ReadOnly);
    return stream;
}

} // namespace

bool CSQLDataSetBase::ReadBlob(const QString &field, QByteArray &bytes, QString &error)
{
    bool ok = false;
    const qelvo::ado::FieldValue value = ReadField(field, ok, error);
    if (ok)
        bytes = value.toBytes();
    return ok;
}

std::unique_ptr<MemoryStream> CSQLDataSetBase::CopyFieldToStream(const QString &field, bool &ok,
                                                                 QString &error)
{
    QByteArray bytes;
    ok = ReadBlob(field, bytes, error);
    if (!ok || bytes.isEmpty())
        return nullptr;
    return memoryStreamOf(bytes);
}

bool CSQLDataSetBase::SaveFieldToFile(const QString &field, const QString &path, QString &error)
{
    QByteArray bytes;
    return ReadBlob(field, bytes, error) && writeFile(path, bytes, error);
}

bool CSQLDataSetBase::DrawAppendChunk(QString field, QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return m_pRecordset &&
               m_pRecordset->fail(
                   QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()));
    QString error;
    if (WriteField(field, file.readAll(), error))
        return true;
    if (m_pRecordset)
        m_pRecordset->fail(error);
    return false;
}

void CSQLDataSetBase::UpDateDBStreamFile(QString file, QString sql, QString field,
                                         const SqlParameters &parameters)
{
    QueryRecordSet(sql, parameters);
    if (AfxCheckFileIsHave(file)) {
        if (!DrawAppendChunk(field, file) || !m_pRecordset->update()) {
            AfxReportFormB(m_pRecordset ? m_pRecordset->errorText() : QString());
            DiscardPending();
            return;
        }
    }
    Close();
}

void CSQLDataSetBase::ReadDBStreamFileToBuffer(std::unique_ptr<QBuffer> &stream, void *, QString sql,
                                               QString field, const SqlParameters &parameters)
{
    stream = std::make_unique<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    ExecSql(sql, parameters);
    QByteArray bytes;
    QString error;
    if (!ReadBlob(field, bytes, error)) {
        AfxReportFormB(error);
        return;
    }
    stream->write(bytes);
}

void CSQLDataSetBase::ReadDBStreamFile(QString folder, QString fileName, QString sql, QString field,
                                       const SqlParameters &parameters)
{
    if (!AfxCheckFileIsHave(folder))
        return;
    ExecSql(sql, parameters);
    QString error;
    if (!SaveFieldToFile(field, folder + fileName, error))
        AfxReportFormB(error);
}

void CSQLDataSetBase::SaveEveryRowToFiles(const QString &folder, const QString &suffix, const QString &sql,
                                          const QString &nameField, const QString &blobField,
                                          const SqlParameters &parameters)
{
    if (!AfxCheckFileIsHave(folder))
        return;
    if (!ExecSql(sql, parameters))
        return;
    MoveFirst();
    while (!IsEof()) {
        const QString name = outsideFileName(GetFieldValue(nameField)) + suffix;
        QString error;
        if (!SaveFieldToFile(blobField, folder + name, error))
            AfxReportFormB(error);
        MoveNext();
    }
}

void CSQLDataSetBase::DaoReadDXFResFiles(QString folder, QString suffix, QString sql, QString nameField,
                                         QString blobField, const SqlParameters &parameters)
{
    SaveEveryRowToFiles(folder, suffix, sql, nameField, blobField, parameters);
}

void CSQLDataSetBase::ZokuReadDBStreamFiles(QString folder, QString suffix, QString sql, QString nameField,
                                            QString blobField, const SqlParameters &parameters)
{
    SaveEveryRowToFiles(folder, suffix, sql, nameField, blobField, parameters);
}

QVariant CSQLDataSetBase::GetFileBLOB(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    return QVariant(file.readAll());
}

void CSQLDataSetBase::ReadDBIStreamFile(std::unique_ptr<MemoryStream> &out, QString sql, QString field,
                                        const SqlParameters &parameters)
{
    if (!sql.isEmpty())
        ExecSql(sql, parameters);
    bool ok = false;
    QString error;
    if (std::unique_ptr<MemoryStream> stream = CopyFieldToStream(field, ok, error))
        out = std::move(stream);
}

void CSQLDataSetBase::DaoReadSteamFromDatabase(QString field, std::unique_ptr<MemoryStream> &out)
{
    bool ok = false;
    QString error;
    std::unique_ptr<MemoryStream> stream = CopyFieldToStream(field, ok, error);
    if (!ok)
        AfxReportFormB(error);
    else if (stream)
        out = std::move(stream);
}

void CSQLDataSetBase::DaoReadDBIStreamVector(std::vector<std::unique_ptr<MemoryStream>> &list, QString sql,
                                             QString field, const SqlParameters &parameters)
{
    list.clear();
    if (!ExecSql(sql, parameters))
        return;
    MoveFirst();
    while (!IsEof()) {
        bool ok = false;
        QString error;
        std::unique_ptr<MemoryStream> stream = CopyFieldToStream(field, ok, error);
        if (!ok)
            return;
        if (stream)
            list.push_back(std::move(stream));
        MoveNext();
    }
}

void CSQLDataSetBase::DaoReadDBStreamFiles(QString folder, QString sql, QString field,
                                           const SqlParameters &parameters)
{
    if (!AfxCheckFileIsHave(folder))
        return;
    ExecSql(sql, parameters);
    int number = 0;
    MoveFirst();
    while (!IsEof()) {
        QString error;
        if (!SaveFieldToFile(field, folder + QString::asprintf("/%d.emf", number), error)) {
            AfxReportFormB(error);
            return;
        }
        ++number;
        MoveNext();
    }
}
