#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;

// The exit clean-up: lists the user's stored files of the day and, on its confirm button (the
// only way to close it), deletes their local copies where the stored folder may be used.
class TDeleteFileFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 270;
    static constexpr int WideWidth = 645;

    TDeleteFileFrm(QStringList watchedRoots, QWidget *parent = nullptr);

    QStringList Ary_Txt{QStringLiteral("->"), QStringLiteral("<-")};

    // Fills the list with the statement's rows (cFileExt, cFileName, tLastAccessTime, cMaker,
    // cFilePath); the number of rows.
    int fill(const QString &statement, const QVariantList &values);
    QTreeWidget *grid() const { return m_grid; }
    QPushButton *widthButton() const { return m_width; }
    void confirm();
    void toggleWidth();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QStringList m_watchedRoots;
    QTreeWidget *m_grid;
    QPushButton *m_width;
    bool m_done = false;
};
