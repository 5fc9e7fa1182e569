/*
 * Loads and stores the global settings, which live in FilePathExt as rows told apart by iType: 7
 * for switches, 5 for pictures, 10 for sub-tables, and 6, 8 and 9 for single numbers. Open makes
 * sure the switch row exists and then fills the values; Store checks them with Refusal and writes
 * them all in one transaction. Open has to come before Store, since storeSwitches updates the
 * switch row but never inserts it.
 */
#include "GlobalSettingsPage.h"
#include <QStringList>
#include <memory>

#include "KeyText.h"

#include <Connection.h>
#include <FieldValue.h>
#include <ScopedTransaction.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// " 25 " gives 25; "-3", "abc" and an empty text give 0.
int positiveOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Keeps NULL apart from zero: NULL becomes an empty text, 0 becomes "0".
QString numberText(const QVariant &value)
{
    return value.isNull() ? QString() : QString::number(value.toInt());
}

bool flag(const QVariant &value)
{
    return !value.isNull() && qelvo::ado::FieldValue(value).toBool();
}
} // namespace

QString GlobalSettingsPage::sizeText(int iType, const QString &fallback)
{
    const QVariant size =
        connection_.scalar(u"SELECT cSize FROM FilePathExt WHERE iType = ?"_s, QVariantList{iType});
    return size.isNull() ? fallback : size.toString();
}

// Writes before it reads: b1, b4, b6 and b7 are switched on at every opening, whatever was stored.
// False means a database failure, and values may then be partly filled.
bool GlobalSettingsPage::Open(GlobalSettingsValues &values)
{
    const int switchRows =
        connection_.execute(u"UPDATE FilePathExt SET b1 = 1, b4 = 1, b6 = 1, b7 = 1 WHERE iType = 7"_s);
    if (switchRows < 0)
        return false;
    // An update count of 0 means that there is no switch row yet. Columns not named in the insert
    // can be NULL, which flag() reads as off.
    if (switchRows == 0 &&
        connection_.execute(
            u"INSERT INTO FilePathExt (MID, iType, b1, b4, b6, b7, b8) VALUES (?, 7, 1, 1, 1, 1, 0)"_s,
            QVariantList{NewGuidText()}) < 0)
        return false;

    // Starts from the defaults, so a picture or sub-table row that doesn't exist leaves its
    // members at their default values.
    values = GlobalSettingsValues{};
    if (!readSwitches(values))
        return false;
    values.taskInterval = sizeText(9, u"1"_s);
    values.attachmentLimit = sizeText(6, u"30"_s);
    values.sizesPerSheet = sizeText(8, u"10"_s);

    const std::unique_ptr<QSqlQuery> picture =
        connection_.select(u"SELECT bCheck, cSize, i1, i2, i3, i4 FROM FilePathExt WHERE iType = 5"_s);
    if (!picture)
        return false;
    if (picture->next()) {
        values.compress = flag(picture->value(0));
        values.pictureLimit = picture->value(1).toString();
        values.width = numberText(picture->value(2));
        values.height = numberText(picture->value(3));
        values.percentage = numberText(picture->value(4));
        values.mode = picture->value(5).toInt();
    }

    const std::unique_ptr<QSqlQuery> boxes =
        connection_.select(u"SELECT b1, b2, b3, b4, b5, b6, b7, b8, b9 FROM FilePathExt WHERE iType = 10"_s);
    if (!boxes)
        return false;
    if (boxes->next())
        for (int box = 0; box < 9; ++box)
            values.subTables[box] = flag(boxes->value(box));
    return true;
}

// Returns 0 when the values can be stored, otherwise the number of the first objection. The
// picture limit is checked even without compression: "0" or "abc" gives 16. Size and percentage
// matter only with compression on, and only for their own mode: mode 2 with a blank percentage
// gives 32, while mode 1 ignores it.
int GlobalSettingsPage::Refusal(const GlobalSettingsValues &values)
{
    if (positiveOrZero(values.pictureLimit) == 0)
        return 16;
    if (!values.compress)
        return 0;
    if (values.mode == 1) {
        if (values.width.trimmed().isEmpty())
            return 19;
        if (values.height.trimmed().isEmpty())
            return 20;
    }
    if (values.mode == 2 && values.percentage.trimmed().isEmpty())
        return 32;
    return 0;
}

// Updates first and inserts only if no row was hit; a negative count is a failure and returns
// false without trying the insert. The text is normalised through a number: " 30 " is stored as
// "30", and a text that isn't a number as "0".
bool GlobalSettingsPage::storeSize(int iType, const QString &value)
{
    const QString number = QString::number(value.trimmed().toInt());
    const int updated = connection_.execute(u"UPDATE FilePathExt SET cSize = ? WHERE iType = ?"_s,
                                            QVariantList{number, iType});
    if (updated != 0)
        return updated > 0;
    return connection_.execute(u"INSERT INTO FilePathExt (MID, iType, cSize) VALUES (?, ?, ?)"_s,
                               QVariantList{NewGuidText(), iType, number}) > 0;
}

bool GlobalSettingsPage::Store(const GlobalSettingsValues &values)
{
    // Checked before the transaction starts, so refused values cause no write. The caller gets
    // false both for a refusal and for a database failure, and can call Refusal to tell them
    // apart.
    if (Refusal(values) != 0)
        return false;
    // The picture and sub-table rows are replaced; a failure keeps the old rows.
    return ScopedTransaction::Run(connection_, ScopedTransaction::Write, [&] { return storeRows(values); });
}

bool GlobalSettingsPage::readSwitches(GlobalSettingsValues &values)
{
    QStringList columns;
    // Columns count from 1 and switches from 0, so b1 lands in switches[0] and b15 in
    // switches[14].
    for (int column = 1; column <= 15; ++column)
        columns << u"b"_s + QString::number(column);
    const std::unique_ptr<QSqlQuery> row =
        connection_.select(u"SELECT "_s + columns.join(u", "_s) + u" FROM FilePathExt WHERE iType = 7"_s);
    if (!row)
        return false;
    if (row->next())
        for (int column = 0; column < 15; ++column)
            values.switches[column] = flag(row->value(column));
    return true;
}

bool GlobalSettingsPage::storeSwitches(const GlobalSettingsValues &values)
{
    QStringList assignments;
    QVariantList flags;
    for (int column = 0; column < 15; ++column) {
        // Index 4 is b5. It is read by readSwitches but not written here, so the stored value
        // survives a save. Skipping it before both lists grow keeps the 14 assignments and 14
        // flags in step.
        if (column == 4)
            continue;
        assignments << u"b"_s + QString::number(column + 1) + u" = ?"_s;
        flags << (values.switches[column] ? 1 : 0);
    }
    return connection_.execute(
               u"UPDATE FilePathExt SET "_s + assignments.join(u", "_s) + u" WHERE iType = 7"_s, flags) >= 0;
}

bool GlobalSettingsPage::storeRows(const GlobalSettingsValues &values)
{
    if (!storeSwitches(values))
        return false;
    if (!storeSize(9, values.taskInterval) || !storeSize(6, values.attachmentLimit) ||
        !storeSize(8, values.sizesPerSheet))
        return false;

    // A text that isn't a number becomes an integer NULL, which numberText turns back into an
    // empty text on the next Open.
    const auto optionalNumber = [](const QString &text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Int));
    };
    // Deleting first leaves a single picture row however many there were. The transaction in Store
    // brings the old row back if the insert fails.
    if (connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 5"_s) < 0 ||
        connection_.execute(
            u"INSERT INTO FilePathExt (MID, iType, bCheck, cSize, i1, i2, i3, i4) VALUES (?, 5, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{NewGuidText(), values.compress ? 1 : 0,
                         QString::number(positiveOrZero(values.pictureLimit)), optionalNumber(values.width),
                         optionalNumber(values.height), optionalNumber(values.percentage), values.mode}) < 0)
        return false;

    // The key comes first, then the flags in column order b1 to b9, matching the ten placeholders
    // of the insert below.
    QVariantList boxes{NewGuidText()};
    for (bool box : values.subTables)
        boxes.append(box ? 1 : 0);
    return connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 10"_s) >= 0 &&
           connection_.execute(u"INSERT INTO FilePathExt (MID, iType, b1, b2, b3, b4, b5, b6, b7, b8, b9) "
                               u"VALUES (?, 10, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                               boxes) > 0;
}
