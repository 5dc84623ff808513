#pragma once

#include <QWidget>

class QAccessibleInterface;

// Exists only for assistive technology: a widget that draws nothing, takes no
// input and stands nowhere, through which a window tells a screen reader what
// has changed on it. It is a status bar holding one notification; Orca speaks
// a notification each time it comes to show (within a status bar, without the
// word "notification" before it), and Windows screen readers are told through
// a UI Automation notification.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Says text now; it stays the notification's name until the next.
    void say(const QString &text);
    QString text() const { return m_text; }
    QWidget *notice() const { return m_notice; }

    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

signals:
    void said(const QString &text);

private:
    QWidget *m_notice;
    QString m_text;
};
