#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPixmap;
class QPushButton;
class QTextBrowser;
class QTextCharFormat;

// The shape shared by the small information dialogs: a read-only text view (with an optional
// picture beside it) above a bar of buttons.
// Enter in the view accepts the dialog, as its default button does.
class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InfoDialog(QWidget *parent = nullptr);

    QTextBrowser *view() const { return m_view; }

protected:
    QPushButton *addButton(const QString &caption, bool isDefault);
    void setPicture(const QPixmap &picture);
    // Keeps the buttons in the middle of the bar instead of at its right.
    void centreButtons();
    // Empties the view and writes each paragraph after an empty line.
    void setParagraphs(const QStringList &paragraphs, const QTextCharFormat &format, Qt::Alignment alignment);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_picture;
    QTextBrowser *m_view;
    QHBoxLayout *m_buttons;
};
