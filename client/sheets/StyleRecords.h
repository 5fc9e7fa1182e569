#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

// The style master rows (JqBasicStyle with its sizes and picture) that the sheet windows
// write for a style.

// The distinct non-empty style numbers of JqBasicStyle, ascending.
QStringList StoredStyleNumbers(qelvo::ado::Connection &connection);

// Deletes the style's "Plate" pictures and its "ProductStyle" drawing-file rows; runs in the
// caller's transaction.
void DeleteStylePicture(qelvo::ado::Connection &connection, const QString &styleKey);

// The style's picture (JPEG and thumbnail) as its "Plate" picture "款式图-<style number>" and
// its drawing-file row "ProductStyle" "产品款式图-<style number>", in place of the old ones;
// the old file row's key and colour number stay. Runs in the caller's transaction.
void WriteStylePicture(qelvo::ado::Connection &connection, const QString &styleKey, const QString &styleNo,
                       const QByteArray &picture, const QByteArray &thumbnail, const QString &user);

// A style that a new sheet brings: its number, category and series, the sizes in order and
// the base sizes the style row keeps ("," between them in cSizes), and its picture (empty:
// none).
struct NewStyle
{
    QString styleNo;
    QString category;
    QString series;
    QStringList sizes;
    QStringList baseSizes;
    QByteArray picture;
    QByteArray thumbnail;
};

// Stores the style row, one JqStyleSize row per size (1, 2, ...) and its picture in one
// transaction, so a failure leaves no style without its sizes; the new style's MID.
QString InsertNewStyle(qelvo::ado::Connection &connection, const NewStyle &style, const QString &user);
