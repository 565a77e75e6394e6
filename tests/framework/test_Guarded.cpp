/*
 * Tests runGuarded, which runs a callable and returns true when it finishes and false when it
 * throws. On a throw it shows one message through the prompt that ScriptedPrompt records: an
 * EAppError's text as it is, or any other std::exception's what() after a Catalan notice of an
 * unexpected error.
 */
#include "core/AppError.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/Guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Guarded, SuccessShowsNothing)
{
    ScriptedPrompt prompt;
    bool ran = false;
    EXPECT_TRUE(runGuarded(nullptr, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST(Guarded, AppErrorShowsItsMessage)
{
    ScriptedPrompt prompt;
    EXPECT_FALSE(runGuarded(nullptr, [] { throw EAppError(QStringLiteral("No es pot obrir <b>x</b>")); }));
    // The markup in the message is passed on untouched.
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No es pot obrir <b>x</b>")});
}

TEST(Guarded, OtherExceptionsAreShownToo)
{
    ScriptedPrompt prompt;
    EXPECT_FALSE(runGuarded(nullptr, [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("S'ha produït un error inesperat: disk full")});
}

} // namespace
