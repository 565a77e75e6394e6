/*
 * Extends TKWEdit with the forms' amount handling and forced case. typingRules add the amount flag
 * and Caracteres. Entering normalizes an amount and selects the text, and leaving reformats a text
 * that parses as a non-negative amount. Every textChanged passes through textWasChanged, which
 * puts the text back in its forced case before changed() fires. While the field is disabled,
 * paintEvent draws it in Color and TextDisabled.
 */
#include "framework/TKWEditEx.h"

#include "core/Amount.h"
#include "core/Numeros.h"

#include <QPainter>

TKWEditEx::TKWEditEx(QWidget *parent)
    : TKWEdit(parent)
    , RequiredField(this, {QPalette::Base})
{
    QFont courier(QStringLiteral("Courier New"), 8);
    courier.setStyleHint(QFont::TypeWriter);
    setFont(courier);
    resize(width(), 14);
    connect(this, &QLineEdit::textChanged, this, &TKWEditEx::textWasChanged);
}

FieldInput::TypingRules TKWEditEx::typingRules() const
{
    FieldInput::TypingRules rules = TKWEdit::typingRules();
    rules.amount = m_importe;
    // With tcNormal the inherited CharCase applies.
    if (m_caracteres != FieldInput::tcNormal)
        rules.charCase = m_caracteres;
    return rules;
}

void TKWEditEx::SetTextDisabled(int color)
{
    m_textDisabled = color;
    update();
}


void TKWEditEx::beforeEnter()
{
    if (m_importe)
        setText(NormalizarImporte(text()));
}

void TKWEditEx::afterEnter()
{
    selectOnEntry();
}

void TKWEditEx::beforeExit()
{
    // An empty text stays empty, and a text that does not parse or is negative is left as it is
    // for the exit rule to judge.
    if (!m_importe || text().isEmpty())
        return;
    if (const std::optional<Amount::Cents> cents = Amount::tryParse(text()); cents && *cents >= 0)
        setText(Amount::format(*cents));
}

void TKWEditEx::textWasChanged(const QString &text)
{
    const QString forced = FieldInput::forceCase(text, m_caracteres);
    if (forced != text) {
        // setText moves the caret to the end; restoring the caret keeps typing in place.
        const int caret = cursorPosition();
        setText(forced); // changes the text again; that change fires changed()
        setCursorPosition(caret);
        return;
    }
    // Reached once the text is already in its case, so each edit fires changed() once.
    emit changed();
}

void TKWEditEx::paintEvent(QPaintEvent *event)
{
    if (isEnabled()) {
        TKWEdit::paintEvent(event);
        return;
    }
    // Disabled: the field's own colours rather than the style's greyed look, so the value stays
    // readable; the text is cut from its end until it fits.
    QPainter painter(this);
    painter.fillRect(rect(), TColor::toQColor(Color()));
    const bool border = hasFrame();
    if (border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QFontMetrics metrics(font());
    QString shown = text();
    // Characters are dropped from the end until the text fits the width; text wider than the field
    // loses its tail, not its start.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > width())
        shown.chop(1);
    const int textWidth = metrics.horizontalAdvance(shown);
    int x = 1;
    if (alignment() & Qt::AlignRight)
        x = width() - textWidth - (border ? 5 : 1);
    else if (alignment() & Qt::AlignHCenter)
        x = width() / 2 - textWidth / 2;
    painter.setFont(font());
    painter.setPen(TColor::toQColor(m_textDisabled));
    painter.drawText(x, 1 + metrics.ascent(), shown);
}
