/*
 * Builds the common information dialog: a read-only text browser, with a picture label beside it
 * that stays hidden until a picture is set, above a row of buttons. Subclasses add buttons with
 * addButton, may call centreButtons, and fill the view with setParagraphs or through view(). The
 * event filter on the view turns Enter into accepting the dialog.
 */
#include "shell/InfoDialog.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

InfoDialog::InfoDialog(QWidget *parent)
    : QDialog(parent)
    , m_picture(new QLabel(this))
    , m_view(new QTextBrowser(this))
    , m_buttons(new QHBoxLayout)
{
    // Drops the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_view->setReadOnly(true);
    // Clicking a link does not navigate the view; the view only emits anchorClicked.
    m_view->setOpenLinks(false);
    m_view->installEventFilter(this);

    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Hidden so that no empty column sits beside the text until setPicture gives it something.
    m_picture->hide();
    auto *content = new QHBoxLayout;
    content->addWidget(m_picture);
    content->addWidget(m_view, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    // This leading stretch pushes the buttons to the right. A second stretch from centreButtons
    // balances it and centres them.
    m_buttons->addStretch(1);
    layout->addLayout(m_buttons);
}

QPushButton *InfoDialog::addButton(const QString &caption, bool isDefault)
{
    auto *button = new QPushButton(caption, this);
    button->setDefault(isDefault);
    // A button that is not the default must not become it just by taking the focus.
    button->setAutoDefault(isDefault);
    m_buttons->addWidget(button);
    return button;
}

void InfoDialog::centreButtons()
{
    // Only effective when called after the last addButton: the stretch must come after the
    // buttons.
    m_buttons->addStretch(1);
}

void InfoDialog::setPicture(const QPixmap &picture)
{
    m_picture->setPixmap(picture);
    m_picture->show();
}

void InfoDialog::setParagraphs(const QStringList &paragraphs, const QTextCharFormat &format, Qt::Alignment alignment)
{
    m_view->clear();
    QTextCursor cursor(m_view->document());
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    cursor.setCharFormat(format);
    for (const QString &paragraph : paragraphs) {
        // Two blocks per paragraph: the first ends the earlier text, the second leaves one empty
        // line. In the emptied view, the first paragraph therefore follows two empty blocks.
        cursor.insertBlock(block, format);
        cursor.insertBlock(block, format);
        cursor.insertText(paragraph, format);
    }
}

bool InfoDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Consumed, so the view never sees the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
