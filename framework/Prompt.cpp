#include "framework/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(Prompt::Icon icon)
{
    switch (icon) {
    case Prompt::Icon::Information: return QMessageBox::Information;
    case Prompt::Icon::Warning: return QMessageBox::Warning;
    case Prompt::Icon::Error: return QMessageBox::Critical;
    case Prompt::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Message boxes never interpret the text as rich text: messages can carry file names and server replies.
int showBox(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Yes, QStringLiteral("Sí")},
        {QMessageBox::No, QStringLiteral("No")},
        {QMessageBox::Cancel, QStringLiteral("Cancel·la")},
        {QMessageBox::Ok, QStringLiteral("D'acord")},
    };
    for (const auto &[button, caption] : captions) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(caption);
    }
    return box.exec();
}

class DesktopPrompt final : public Prompt
{
public:
    void message(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        showBox(parent, title, text, boxIcon(icon), QMessageBox::Ok);
    }

    bool yesNo(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        return showBox(parent, title, text, boxIcon(icon), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    Answer yesNoCancel(QWidget *parent, const QString &title, const QString &text) override
    {
        switch (showBox(parent, title, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }

    int runDialog(QDialog *dialog) override { return dialog->exec(); }

    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }

    QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileNames(parent, title, folder, filter);
    }

    QString saveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }

    QString existingFolder(QWidget *parent, const QString &title, const QString &folder) override
    {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    }
};

Prompt *&installed()
{
    static Prompt *prompt = nullptr;
    return prompt;
}

} // namespace

Prompt &Prompt::current()
{
    static DesktopPrompt desktop;
    return installed() ? *installed() : desktop;
}

void Prompt::install(Prompt *prompt)
{
    installed() = prompt;
}

QString Prompt::defaultTitle()
{
    return QStringLiteral("TAVEX 2019");
}
