/*
 * Gives a cell a line edit whose trailing action commits the text, closes the editor and then
 * calls the stored command.
 */
#include "ButtonCellDelegate.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

ButtonCellDelegate::ButtonCellDelegate(std::function<void()> pressed, QObject *parent)
    : QStyledItemDelegate(parent), m_pressed(std::move(pressed))
{
}

QWidget *ButtonCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *box = new QLineEdit(parent);
    box->setFrame(false);
    QPixmap face(16, 16);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.drawText(face.rect(), Qt::AlignCenter, u"…"_s);
    painter.end();
    QAction *button = box->addAction(QIcon(face), QLineEdit::TrailingPosition);
    button->setObjectName(u"CellButton"_s);
    button->setText(u"…"_s);
    // createEditor is const, but emitting the delegate's signals needs a non-const object.
    auto *self = const_cast<ButtonCellDelegate *>(this);
    connect(button, &QAction::triggered, self, [self, box] {
        // The commit comes first, because closeEditor makes the view give up the box and the text
        // in it.
        emit self->commitData(box);
        emit self->closeEditor(box);
        // The command runs once the box is gone.
        QTimer::singleShot(0, self, [self] { self->m_pressed(); });
    });
    return box;
}
