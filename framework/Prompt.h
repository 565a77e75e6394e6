#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Every modal question, message box, file choice and modal dialog of the system goes through
// this seam, so that tests answer them without a real modal loop. Texts are always plain text.
class Prompt
{
public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { Information, Warning, Error, Question };

    virtual ~Prompt() = default;

    virtual void message(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;
    // Sí and No; a box dismissed (Escape, its window's close) answers neither: Cancel.
    virtual Answer yesNo(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;
    virtual Answer yesNoCancel(QWidget *parent, const QString &title, const QString &text) = 0;
    // Runs a modal dialog and returns its result code (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog *dialog) = 0;
    // An empty text means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) = 0;
    // Several existing files; empty when the user cancelled.
    virtual QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) = 0;
    virtual QString existingFolder(QWidget *parent, const QString &title, const QString &folder) = 0;

    // The prompt in use: the real one unless a test installed its own (not owned).
    static Prompt &current();
    static void install(Prompt *prompt);

    // The caption of the program's message boxes: the main program's unless the running program
    // set its own.
    static QString defaultTitle();
    static void setDefaultTitle(const QString &title);

    // Shorthands on current().
    static void information(QWidget *parent, const QString &text) { current().message(parent, defaultTitle(), text, Icon::Information); }
    static void error(QWidget *parent, const QString &text) { current().message(parent, defaultTitle(), text, Icon::Error); }
    // The program's Yes/No questions are information boxes; a confirmation box shows the question mark.
    static bool question(QWidget *parent, const QString &text) { return questionAnswer(parent, text) == Answer::Yes; }
    static bool confirmation(QWidget *parent, const QString &text) { return current().yesNo(parent, defaultTitle(), text, Icon::Question) == Answer::Yes; }
    // The question, for a caller whose No throws something away: a dismissal is not a No.
    static Answer questionAnswer(QWidget *parent, const QString &text) { return current().yesNo(parent, defaultTitle(), text, Icon::Information); }
    static int exec(QDialog *dialog) { return current().runDialog(dialog); }
};
