#pragma once

#include "TempProgramFolder.h"
#include "core/Mensajes.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/FieldFocus.h"
#include "form/dialogs/EditorFila.h"
#include "framework/TKWEditEx.h"

#include <QDialog>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

// Row editors are driven as a user would: a field is entered, typed into and left, so its exit
// check runs; boxes are answered by the scripted prompt. The message texts come from the message
// library of the built program; the program folder has no help pages, so entering a field opens
// no help window unless a test puts its page there.
class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
    }

    TempProgramFolder carpeta;

    static TKWEditEx *field(const QWidget &dialog, const char *name)
    {
        auto *edit = dialog.findChild<TKWEditEx *>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    // Enters the field and types over its text; the field stays entered until the focus moves on.
    static void type(const QWidget &dialog, const char *name, const QString &text)
    {
        TKWEditEx *edit = field(dialog, name);
        FieldFocus::moveTo(edit);
        edit->selectAll();
        if (text.isEmpty())
            edit->del();
        else
            edit->typeText(text);
    }

    static QString text(const QWidget &dialog, const char *name) { return field(dialog, name)->text(); }

    // Scripts the next row editor: `fill` plays the user; the editor is cancelled afterwards
    // unless an accepted modification closed it.
    void nextEditor(std::function<void(EditorFila &)> fill)
    {
        prompt.dialogs.push_back([fill](QDialog *dialog) {
            auto &editor = *static_cast<EditorFila *>(dialog);
            fill(editor);
            if (editor.result() != QDialog::Accepted)
                editor.Cancelar();
            return editor.result();
        });
    }

    ScriptedPrompt prompt;
};
