#include "framework/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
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
    // Escape and the window's close would otherwise answer No, which for some questions throws the
    // user's data away: they answer Cancel, through a button never shown.
    if (buttons.testFlag(QMessageBox::No) && !buttons.testFlag(QMessageBox::Cancel))
        box.addButton(QMessageBox::Cancel)->hide();
    return box.exec();
}

Prompt::Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Prompt::Answer::Yes;
    case QMessageBox::No: return Prompt::Answer::No;
    default: return Prompt::Answer::Cancel;
    }
}

// The file chooser writes its dates and sizes in the machine's language; they are written the
// Catalan way here, as everything else the user reads.
class FicherosEnCatala final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *ficheros = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !ficheros)
            return QIdentityProxyModel::data(index, role);
        const QLocale catala(QLocale::Catalan, QLocale::Spain);
        const QModelIndex fichero = mapToSource(index);
        if (index.column() == kColumnaTamano && !ficheros->isDir(fichero))
            return catala.formattedDataSize(ficheros->size(fichero));
        if (index.column() == kColumnaFecha)
            return catala.toString(ficheros->lastModified(fichero), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of the file system model that the chooser shows.
    static constexpr int kColumnaTamano = 1;
    static constexpr int kColumnaFecha = 3;
};

// Qt's own chooser, never the desktop's, so that it speaks Catalan on any desktop: its texts come
// from Qt's Catalan translations. Empty when the user cancelled.
QStringList escoger(QWidget *parent, const QString &title, const QString &folder, const QString &filter, QFileDialog::FileMode mode,
                    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FicherosEnCatala(&dialog));
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

class DesktopPrompt final : public Prompt
{
public:
    void message(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        showBox(parent, title, text, boxIcon(icon), QMessageBox::Ok);
    }

    Answer yesNo(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        return answerOf(showBox(parent, title, text, boxIcon(icon), QMessageBox::Yes | QMessageBox::No));
    }

    Answer yesNoCancel(QWidget *parent, const QString &title, const QString &text) override
    {
        return answerOf(showBox(parent, title, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    }

    int runDialog(QDialog *dialog) override { return dialog->exec(); }

    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return escoger(parent, title, folder, filter, QFileDialog::ExistingFile).value(0);
    }

    QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return escoger(parent, title, folder, filter, QFileDialog::ExistingFiles);
    }

    QString saveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) override
    {
        return escoger(parent, title, suggested, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave).value(0);
    }

    QString existingFolder(QWidget *parent, const QString &title, const QString &folder) override
    {
        return escoger(parent, title, folder, QString(), QFileDialog::Directory).value(0);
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

namespace {
QString &titulo()
{
    static QString titulo = QStringLiteral("TAVEX 2019");
    return titulo;
}
} // namespace

QString Prompt::defaultTitle()
{
    return titulo();
}

void Prompt::setDefaultTitle(const QString &title)
{
    titulo() = title;
}
