#pragma once

// The windows and banks as the tests know them: tests/data/*.json, typed
// independently of the tables the programs are built from, and read by the
// end-to-end tests too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace testdata {

inline QJsonObject load(const char *file)
{
    QFile f(QStringLiteral(ZORVIK_TEST_DATA) + u'/' + QLatin1StringView(file));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QJsonDocument::fromJson(f.readAll()).object();
}

struct Control {
    QString name;
    QString kind; // label, option, command, textbox
    int left, top, width, height; // twips
    QString text; // null where the program chooses it
    bool shown;
    int tabIndex;
};

struct Window {
    QString caption;
    int width, height; // twips
    QList<Control> controls; // in tab order
};

inline Window window(const QString &program)
{
    const QJsonObject w = load("windows.json").value(program).toObject();
    Window result { w.value(u"caption").toString(), w.value(u"width").toInt(),
        w.value(u"height").toInt(), {} };
    for (const QJsonValue &value : w.value(u"controls").toArray()) {
        const QJsonObject c = value.toObject();
        result.controls.append({ c.value(u"name").toString(), c.value(u"kind").toString(),
                c.value(u"left").toInt(), c.value(u"top").toInt(), c.value(u"width").toInt(),
                c.value(u"height").toInt(),
                c.value(u"text").isNull() ? QString() : c.value(u"text").toString(),
                c.value(u"shown").toBool(), c.value(u"tabIndex").toInt() });
    }
    return result;
}

struct Question {
    QString text;
    QStringList answers;
    int right;
};

inline QList<Question> bank(const QString &program)
{
    QList<Question> result;
    for (const QJsonValue &value : load("banks.json").value(program).toArray()) {
        const QJsonObject q = value.toObject();
        QStringList answers;
        for (const QJsonValue &a : q.value(u"answers").toArray())
            answers << a.toString();
        result.append({ q.value(u"question").toString(), answers, q.value(u"right").toInt() });
    }
    return result;
}

} // namespace testdata
