/*
 * Implements the colour and entering behaviour shared by field components. SetColor writes the
 * colour into each background role of the widget's palette. Entering swaps in the edit colour and
 * runs the hooks around the enter event, and leaving restores the colour held at entry before the
 * exit hooks.
 */
#include "framework/FieldComponent.h"

#include "framework/FieldFocus.h"

FieldComponent::FieldComponent(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles)
    : m_widget(widget)
    , m_backgroundRoles(roles)
{
    // Applies the default colour at once and makes sure FieldFocus is tracking focus.
    SetColor(m_color);
    FieldFocus::track();
}

FieldComponent::~FieldComponent() = default;

void FieldComponent::SetColor(int color)
{
    m_color = color;
    QPalette colors = m_widget->palette();
    for (const QPalette::ColorRole role : m_backgroundRoles)
        colors.setColor(role, TColor::toQColor(color));
    m_widget->setPalette(colors);
}

void FieldComponent::enter()
{
    resume();
    beforeEnter();
    fireEnter();
    afterEnter();
}

void FieldComponent::resume()
{
    m_entered = true;
    // The swap is decided at entry, so leave restores the colour only if it was swapped then, even
    // if ColorActivo has changed since.
    m_colorSwapped = m_colorActivo;
    if (m_colorSwapped) {
        m_colorAtEntry = m_color;
        SetColor(m_colorEdit);
    }
}

void FieldComponent::leave()
{
    m_entered = false;
    if (m_colorSwapped)
        SetColor(m_colorAtEntry);
    beforeExit();
    fireExit();
}
