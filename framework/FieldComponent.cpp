#include "framework/FieldComponent.h"

#include "framework/FieldFocus.h"

FieldComponent::FieldComponent(QWidget *widget)
    : m_widget(widget)
{
    FieldFocus::track();
}

FieldComponent::~FieldComponent() = default;

void FieldComponent::SetColor(int color)
{
    m_color = color;
    paintBackground(TColor::toQColor(color));
}

void FieldComponent::enter()
{
    m_entered = true;
    m_colorSwapped = m_colorActivo;
    if (m_colorSwapped) {
        m_colorAtEntry = m_color;
        SetColor(m_colorEdit);
    }
    beforeEnter();
    fireEnter();
    afterEnter();
}

void FieldComponent::leave()
{
    m_entered = false;
    if (m_colorSwapped)
        SetColor(m_colorAtEntry);
    beforeExit();
    fireExit();
}
