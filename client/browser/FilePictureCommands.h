#pragma once

#include <QStringList>

#include <functional>

class ClientDataSet;
class TDataModule2;

// The data browser's commands on pictures: a stored file's preview picture (add, view,
// annotate, view the annotation), a sheet's product picture, the download of product and
// style pictures, and a picture view's large picture. A refusal warns and stops the
// command silently.
class FilePictureCommands
{
public:
    static constexpr int ThumbnailLimit = 128;
    static constexpr int PictureLimitKind = 2;
    static constexpr int DefaultPictureLimitKb = 3;

    // formTexts: the data browser's numbered texts (Ary_Txt).
    FilePictureCommands(TDataModule2 &data, const QStringList &formTexts);

    // The browser reloads its page and comes back to the file.
    std::function<void(const QString &fileKey)> refreshAndReturn = [](const QString &) {};
    // The annotation viewer over the annotation row's picture (field "iPicture"), modal,
    // editable, its pin button disabled; what it saves is posted to that row.
    std::function<void(ClientDataSet &annotation, const QString &title)> annotate;
    // The opener of a folder after a download (the path of the last saved picture).
    std::function<void(const QString &lastPath)> showInFolder;

    // Whether a picture of that many bytes may be uploaded under the limit (KB; 0 or less:
    // none): its size in KB rounded up must not exceed the limit, unless unlimited.
    static bool PictureSizeAllowed(qint64 bytes, int limitKb, bool unlimited);

    // "添加" (hint "添加预览图") on the current file of the list.
    void N_AddPreviewPicClick(const ClientDataSet &files, const QString &hint);
    // "查看": the preview picture of the file (nothing without a key).
    void N9Click(const QString &fileKey);
    // "查看批注": the annotation of the current file.
    void N3Click(const ClientDataSet &files);
    // "批注" (hint "预览图批注") on the current file.
    void N_MarkPreviewPicClick(const ClientDataSet &files, const QString &hint);
    // "添加成品图" on the current sheet of the list; true when a sheet was there.
    bool N_AddProductPicClick(const ClientDataSet &sheets);
    // "下载图片": the pictures (JqPicture keys, in selection order) of the selected cards.
    void N50Click(bool hasCurrentRow, const QStringList &pictureKeys, const QString &hint);
    // "下载款式图": the style picture of the four-grid sheet.
    void N20Click(const ClientDataSet *sheet, const QString &hint);
    // A picture view's double-click: the field of the data set's current row, read-only.
    static void ShowLargePicture(ClientDataSet *dataSet, const QString &title,
                                 const QString &field = QStringLiteral("iPicture"));

private:
    QString formText(int index) const { return m_formTexts.value(index); }
    QString currentFile(const ClientDataSet &files) const;

    TDataModule2 &m_data;
    const QStringList &m_formTexts;
};
