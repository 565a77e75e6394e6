#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

// A shown, active window to put field components in; focus moves only inside an active window.
class FieldTestWindow : public QWidget
{
public:
    FieldTestWindow()
    {
        new QVBoxLayout(this);
        resize(400, 300);
    }

    template<typename T>
    T *add(const QString &name)
    {
        auto *widget = new T(this);
        widget->setObjectName(name);
        layout()->addWidget(widget);
        return widget;
    }

    // Types the characters one key at a time, any character (QTest's key clicks take ASCII only).
    static void typeInto(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    void activate()
    {
        show();
        QApplication::setActiveWindow(this);
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
};
