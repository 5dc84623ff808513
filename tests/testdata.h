#pragma once

// The windows, banks, texts and announcements as the tests know them: one file
// for each program, tests/data/<program>.json (its window, bank, texts and
// what it says), and tests/data/shared.json for the texts every program
// shows; typed independently of the tables the programs are built from, and
// read by the end-to-end tests too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace testdata {

// The data file of a program, or "shared".
inline QJsonObject load(const QString &file)
{
    QFile f(QStringLiteral(ZORVIK_TEST_DATA "/%1.json").arg(file));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// One entry of a section of a data file; a name the file does not hold ends
// the test at once, so that a misspelt name never passes as an empty text.
inline QJsonValue entry(const QString &file, const char *section, const QString &name)
{
    const QJsonValue value = load(file).value(QLatin1StringView(section)).toObject().value(name);
    if (value.isUndefined())
        qFatal("%s.json holds no %s in %s", qPrintable(file), qPrintable(name), section);
    return value;
}

struct Control {
    QString name;
    QString kind; // label, option, command, textbox
    int left, top, width, height; // twips
    QString text; // as the window shows it at design time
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
    const QJsonObject w = load(program).value(u"window").toObject();
    Window result { w.value(u"caption").toString(), w.value(u"width").toInt(),
        w.value(u"height").toInt(), {} };
    for (const QJsonValue &value : w.value(u"controls").toArray()) {
        const QJsonObject c = value.toObject();
        result.controls.append({ c.value(u"name").toString(), c.value(u"kind").toString(),
                c.value(u"left").toInt(), c.value(u"top").toInt(), c.value(u"width").toInt(),
                c.value(u"height").toInt(), c.value(u"text").toString(), c.value(u"shown").toBool(),
                c.value(u"tabIndex").toInt() });
    }
    return result;
}

// The design-time text of a control.
inline QString designText(const QString &program, const QString &control)
{
    for (const Control &row : window(program).controls) {
        if (row.name == control)
            return row.text;
    }
    qFatal("%s.json holds no %s", qPrintable(program), qPrintable(control));
}

// The texts that the question and result display puts on every window.
struct SharedTexts {
    QString showResultCaption; // Command1 on the last question of a run
    QString finishCaption; // Command1 on the result screen
    QString resultWords; // Label1 on the result screen
    QString outOf; // Label3 on the result screen
};

inline SharedTexts sharedTexts()
{
    const auto text = [](const char *name) {
        return entry(QStringLiteral("shared"), "texts", QLatin1StringView(name)).toString();
    };
    return { text("showResultCaption"), text("finishCaption"), text("resultWords"), text("outOf") };
}

// The questions in one run of zorvik or zorvik1.
inline int askCount(const QString &program)
{
    return entry(program, "texts", QStringLiteral("askCount")).toInt();
}

// What zorvik2 shows and takes as it runs.
struct Zorvik2Texts {
    int leastCount, mostCount; // the counts a run can have
    QString prompt; // Label1 while the program waits for the count
    QString refused; // said when a count is refused
    QString startCaption; // Command1 while the program waits for the count
    QString nextCaption; // Command1 during the run
    QString reviewTitle; // the window's title in the review
};

inline Zorvik2Texts zorvik2Texts()
{
    const auto value = [](const char *name) {
        return entry(QStringLiteral("zorvik2"), "texts", QLatin1StringView(name));
    };
    return { value("leastCount").toInt(), value("mostCount").toInt(), value("prompt").toString(),
        value("refused").toString(), value("startCaption").toString(),
        value("nextCaption").toString(), value("reviewTitle").toString() };
}

// What a window tells assistive technology at one moment of a run, written out
// in full (the "said" section of its data file).
inline QString said(const QString &program, const QString &moment)
{
    return entry(program, "said", moment).toString();
}

struct Question {
    QString text;
    QStringList answers;
    int right;
};

inline QList<Question> bank(const QString &program)
{
    QList<Question> result;
    for (const QJsonValue &value : load(program).value(u"bank").toArray()) {
        const QJsonObject q = value.toObject();
        QStringList answers;
        for (const QJsonValue &a : q.value(u"answers").toArray())
            answers << a.toString();
        result.append({ q.value(u"question").toString(), answers, q.value(u"right").toInt() });
    }
    return result;
}

} // namespace testdata
