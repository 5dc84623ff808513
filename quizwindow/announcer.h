#pragma once

#include <QWidget>

// Exists only for assistive technology: a widget that draws nothing, takes no
// input and stands nowhere, which screen readers hear as a notification each
// time it says something. Its accessible name is what it last said.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Says text now: shown anew with text as its name, the announcer is
    // announced as a notification that has just appeared.
    void say(const QString &text);
    QString text() const { return m_text; }

signals:
    void said(const QString &text);

private:
    QString m_text;
};
