#pragma once

#include "framework/Prompt.h"

#include <QStringList>

#include <deque>
#include <functional>

// A prompt for tests: records every text it is shown and answers from scripted queues.
// It installs itself for its lifetime. An unscripted question fails the test.
class ScriptedPrompt final : public Prompt
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // What was shown, in order, and the captions of the messages.
    QStringList messages;
    QStringList messageTitles;
    QStringList questions;

    std::deque<Answer> answers;
    // Each runs one dialog (fills and accepts or rejects it) and returns its result code.
    std::deque<std::function<int(QDialog *)>> dialogs;
    std::deque<QString> fileNames;
    std::deque<QStringList> fileLists;

    void message(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    Answer yesNo(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    Answer yesNoCancel(QWidget *parent, const QString &title, const QString &text) override;
    int runDialog(QDialog *dialog) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) override;
    QString existingFolder(QWidget *parent, const QString &title, const QString &folder) override;

private:
    Answer nextAnswer(const QString &text);
    QString nextFileName(const QString &title);
};
