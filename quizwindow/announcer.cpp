#include "announcer.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>

#include <utility>

namespace {

// The notification within the announcer: its name is what was said last.
class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(QWidget *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget()->parentWidget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Pieces of one announcement follow one another as sentences.
QString joined(const QStringList &pieces)
{
    QString text;
    for (const QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (!text.isEmpty())
            text += text.back() == u'.' || text.back() == u'?' || text.back() == u'!'
                    ? QStringLiteral(" ")
                    : QStringLiteral(". ");
        text += piece;
    }
    return text;
}

} // namespace

Announcer::Announcer(QWidget *window)
    : QWidget(window),
      m_window(window),
      m_notice(new QWidget(this)),
      m_listening(QAccessible::isActive())
{
    setObjectName(QStringLiteral("announcer"));
    m_notice->setObjectName(QStringLiteral("notice"));
    for (QWidget *widget : { static_cast<QWidget *>(this), m_notice }) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->setGeometry(0, 0, 0, 0);
    }
    m_window->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer()
{
    QAccessible::removeActivationObserver(this);
}

QAccessibleInterface *Announcer::accessibleInterface(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    if (object && object->isWidgetType() && qobject_cast<Announcer *>(object->parent())
            && static_cast<Announcer *>(object->parent())->notice() == object)
        return new AccessibleNotice(static_cast<QWidget *>(object));
    return nullptr;
}

void Announcer::add(const QString &piece)
{
    m_pieces << piece;
    schedule();
}

void Announcer::setButtons(const QList<QAbstractButton *> &buttons)
{
    m_buttons.clear();
    for (QAbstractButton *button : buttons) {
        if (button)
            m_buttons << button;
    }
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // The buttons as the window opens with them are read by the
            // screen reader.
            if (!m_captionsKnown) {
                m_captionsKnown = true;
                for (QAbstractButton *button : std::as_const(m_buttons))
                    m_heardCaptions[button] = button->isHidden() ? QString() : button->text();
                m_lastCaptions = m_heardCaptions;
            }
            break;
        case QEvent::ActivationChange:
            if (m_window->isActiveWindow() && !m_beenActive) {
                m_beenActive = true;
                schedule();
            }
            break;
        case QEvent::WindowTitleChange:
            if (m_window->isVisible())
                add(m_window->windowTitle());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::accessibilityActiveChanged(bool active)
{
    // On Windows this comes with every request of a UI Automation client,
    // from within the request: what is held is said once it is answered.
    m_listening = active;
    if (active)
        schedule();
}

void Announcer::schedule()
{
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &Announcer::announce, Qt::QueuedConnection);
    }
}

void Announcer::announce()
{
    m_scheduled = false;
    // What is put on the window before it is on screen is said with the
    // window as it comes up.
    if (!m_window->isVisible())
        return;
    Captions captions;
    for (QAbstractButton *button : std::as_const(m_buttons))
        captions[button] = button->isVisible() ? button->text() : QString();
    // An action's pieces tell what is on the window after it; while nobody
    // hears, the last action stands for those before it.
    QStringList pieces = std::exchange(m_pieces, {});
    if (!pieces.isEmpty() || captions != m_lastCaptions) {
        m_held = std::move(pieces);
        m_due = true;
    }
    m_lastCaptions = captions;
    if (!m_beenActive || !m_listening)
        return;
    // With it, the buttons that have come to show or been relabelled since a
    // screen reader last heard of them, in reading order.
    if (std::exchange(m_due, false)) {
        QStringList said = std::exchange(m_held, {});
        for (QAbstractButton *button : std::as_const(m_buttons)) {
            const QString &caption = captions[button];
            if (caption != m_heardCaptions.value(button) && !caption.isEmpty())
                said << QStringLiteral("Кнопка ") + caption;
        }
        const QString text = joined(said);
        if (!text.isEmpty())
            say(text);
    }
    m_heardCaptions = captions;
}

void Announcer::say(const QString &text)
{
    m_text = text;
    // The notice's name is what was said last: a screen reader that holds its
    // name learns the new one (Orca 48 speaks the name it holds when the notice
    // comes to show), and says nothing of the change itself, the notice never
    // having the focus.
    QAccessibleEvent renamed(m_notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt carries an announcement to AT-SPI (object:announcement, which Orca
    // speaks) and to UI Automation as a notification. Nothing else is raised,
    // so that it is heard once.
    QAccessibleAnnouncementEvent announcement(m_notice, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Orca hears a notification that comes to show; Qt's UI Automation bridge
    // makes a value change of a text into a notification for Windows screen
    // readers.
    QAccessibleEvent shown(m_notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#if defined(Q_OS_WIN)
    QAccessibleValueChangeEvent changed(m_notice, text);
    QAccessible::updateAccessibility(&changed);
#endif
#endif
    emit said(text);
}
