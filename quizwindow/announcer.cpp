#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent), m_notice(new QWidget(this))
{
    setObjectName(QStringLiteral("announcer"));
    m_notice->setObjectName(QStringLiteral("notice"));
    for (QWidget *widget : { static_cast<QWidget *>(this), m_notice }) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->setGeometry(0, 0, 0, 0);
    }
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

void Announcer::say(const QString &text)
{
    m_text = text;
    // Orca hears a notification that comes to show, and drops a change of
    // name; Qt's UI Automation bridge makes a value change of a text into a
    // notification for Windows screen readers.
    QAccessibleEvent shown(m_notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#if defined(Q_OS_WIN)
    QAccessibleValueChangeEvent changed(m_notice, text);
    QAccessible::updateAccessibility(&changed);
#endif
    emit said(text);
}
