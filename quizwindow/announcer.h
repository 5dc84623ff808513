#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QAccessibleInterface;

// Tells assistive technology what has changed on a window. The window hands
// it the pieces of each action as the action's handler makes them; once the
// handler has returned they are said as one, with the buttons that have come
// to show or been relabelled. Nothing is said before the window is on screen
// and has been active and an assistive client listens (on Windows, a UI
// Automation client's first request; on Linux, the AT-SPI bridge): until then
// the last action's text is held, so that a screen reader that comes late
// hears what is on the window now, once.
//
// It exists only for assistive technology: a widget that draws nothing, takes
// no input and stands nowhere. It is a status bar holding one notification,
// whose name is the last text said. Where Qt has announcements (Qt 6.8), each
// text is told as one, which Orca speaks and Windows screen readers hear as a
// UI Automation notification; with an older Qt, Orca speaks the notification
// each time it comes to show (within a status bar, without the word
// "notification" before it), and Windows screen readers are told through a
// UI Automation notification that Qt makes of a value change.
class Announcer : public QWidget, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    // window is the window whose changes are told; the announcer stands on it.
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    // Adds a piece to what is said once the present handler has returned.
    void add(const QString &piece);
    // The window's buttons, in reading order, whose captions are said when
    // they come to show or are relabelled (null ones are left out).
    void setButtons(const QList<QAbstractButton *> &buttons);

    // Whether an assistive client listens.
    bool listening() const { return m_listening; }

    // The last text said; it stays the notification's name until the next.
    QString text() const { return m_text; }
    QWidget *notice() const { return m_notice; }

    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

signals:
    void said(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void schedule();
    void announce();
    void say(const QString &text);

    QWidget *m_window;
    QWidget *m_notice;
    QString m_text;

    using Captions = QHash<const QAbstractButton *, QString>; // "" for a hidden button

    QStringList m_pieces; // of the action under way
    QStringList m_held; // the last action's pieces, not yet said
    bool m_due = false; // something changed that nobody has heard yet
    QList<QPointer<QAbstractButton>> m_buttons;
    Captions m_heardCaptions; // as a screen reader last heard of them
    Captions m_lastCaptions; // as the last action left them
    bool m_captionsKnown = false;
    bool m_scheduled = false;
    bool m_beenActive = false;
    bool m_listening = false;
};
