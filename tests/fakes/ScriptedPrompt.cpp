/*
 * Serves the program's boxes, dialogs and file choices from the test's scripted queues, taking the
 * front entry of the matching queue each time and recording the texts it is shown. Questions and
 * messages are recorded before anything else happens, so an unexpected question still shows up in
 * `questions`. An empty queue adds a non-fatal test failure and returns the refusing value for its
 * kind: Cancel, Rejected, an empty name or an empty list. The three single-name choices share
 * `fileNames`, so a test must queue their answers in the order the code asks for them.
 */
#include "fakes/ScriptedPrompt.h"

#include <QDialog>

#include <gtest/gtest.h>

ScriptedPrompt::ScriptedPrompt()
{
    // Installed for exactly the object's lifetime; the destructor installs null again, so a second
    // live instance would be cut off by the first one's destruction.
    Prompt::install(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    Prompt::install(nullptr);
}

void ScriptedPrompt::message(QWidget *, const QString &title, const QString &text, Icon)
{
    messages.append(text);
    messageTitles.append(title);
}

ScriptedPrompt::Answer ScriptedPrompt::nextAnswer(const QString &text)
{
    questions.append(text);
    if (answers.empty()) {
        // ADD_FAILURE does not stop the test, so the calling code carries on with a Cancel as if
        // the user had dismissed the box.
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

ScriptedPrompt::Answer ScriptedPrompt::yesNo(QWidget *, const QString &, const QString &text, Icon)
{
    return nextAnswer(text);
}

ScriptedPrompt::Answer ScriptedPrompt::yesNoCancel(QWidget *, const QString &, const QString &text)
{
    return nextAnswer(text);
}

int ScriptedPrompt::runDialog(QDialog *dialog)
{
    if (dialogs.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
        return QDialog::Rejected;
    }
    // The entry is taken off the queue before it runs, so a dialog that the script itself opens
    // from inside `run` is served by the next queued entry, not by this one.
    auto run = std::move(dialogs.front());
    dialogs.pop_front();
    return run(dialog);
}

// Shared by openFileName, saveFileName and existingFolder: for example, an open followed by a save
// takes the first and then the second queued name.
QString ScriptedPrompt::nextFileName(const QString &title)
{
    if (fileNames.empty()) {
        ADD_FAILURE() << "unexpected file choice: " << title.toStdString();
        return QString();
    }
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPrompt::openFileName(QWidget *, const QString &title, const QString &, const QString &)
{
    return nextFileName(title);
}

QStringList ScriptedPrompt::openFileNames(QWidget *, const QString &title, const QString &, const QString &)
{
    if (fileLists.empty()) {
        ADD_FAILURE() << "unexpected file choice: " << title.toStdString();
        return {};
    }
    QStringList names = fileLists.front();
    fileLists.pop_front();
    return names;
}

QString ScriptedPrompt::saveFileName(QWidget *, const QString &title, const QString &, const QString &)
{
    return nextFileName(title);
}

QString ScriptedPrompt::existingFolder(QWidget *, const QString &title, const QString &)
{
    return nextFileName(title);
}
