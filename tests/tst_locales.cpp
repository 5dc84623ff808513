#include "programs.h"
#include "startup/quizapplication.h"

#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Every text on the window is Russian, so the window is the same under every
// locale: under a right-to-left one it is not mirrored, and Qt's own texts stay
// Russian. Each window is drawn by a child process started the way the program
// starts (its application object, under the locale of the row) and compared,
// pixel for pixel, with the same window drawn under a Russian locale.
class TestLocales : public QObject
{
    Q_OBJECT

private slots:
    void windowIsTheSameUnderEveryLocale_data();
    void windowIsTheSameUnderEveryLocale();
};

namespace {

// Draws, in the child process, the program's first screen, with a count typed into zorvik2's box,
// and saves it as PNG at path; the first line of standard output is the layout direction and the
// text of the box's context menu.
int render(int argc, char **argv)
{
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QString path = QString::fromLocal8Bit(argv[3]);
    int qtArgc = 1;
    QuizApplication app(qtArgc, argv);
    Q_UNUSED(argc);
    // The desktop's font is chosen for the desktop's language (fontconfig takes
    // another family for Arabic than for Russian); the same font for every row
    // leaves what the program itself does with the locale.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const auto window = quiztest::start(quiztest::programNamed(name));
    QString menuText;
    if (QLineEdit *box = window->Text1()) {
        box->setText(QStringLiteral("12"));
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        for (const QAction *action : menu->actions())
            menuText += action->text() + u'|';
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 2;
    std::printf("%s %s\n", QGuiApplication::layoutDirection() == Qt::LeftToRight ? "ltr" : "rtl",
            menuText.toUtf8().constData());
    return window->grab().save(path) ? 0 : 3;
}

struct Drawing {
    QImage image;
    QString said;
};

Drawing drawnUnder(const QString &locale, const QString &program, const QString &dir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LANGUAGE"), locale.section(u'_', 0, 0));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    const QString path = dir + u'/' + program + u'-' + locale + QStringLiteral(".png");
    child.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--render"), program, path });
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    return { QImage(path), QString::fromUtf8(child.readAllStandardOutput()).trimmed() };
}

} // namespace

void TestLocales::windowIsTheSameUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("program");
    for (const char *locale : { "ar_EG.UTF-8", "he_IL.UTF-8", "C.UTF-8" }) {
        for (const char *program : quiztest::programNames) {
            QTest::addRow("%s under %s", program, locale)
                    << QString::fromLatin1(locale) << QString::fromLatin1(program);
        }
    }
}

void TestLocales::windowIsTheSameUnderEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, program);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const Drawing russian = drawnUnder(QStringLiteral("ru_RU.UTF-8"), program, dir.path());
    const Drawing other = drawnUnder(locale, program, dir.path());
    QVERIFY2(!russian.image.isNull(), "the window under ru_RU.UTF-8 was not drawn");
    QVERIFY2(!other.image.isNull(),
            qPrintable(QStringLiteral("the window under ") + locale + u" was not drawn"));

    QCOMPARE(other.image.size(), russian.image.size());
    QVERIFY2(other.image == russian.image,
            qPrintable(QStringLiteral("the window under ") + locale
                    + u" differs from the window under Russian"));
    QVERIFY2(other.said.startsWith(u"ltr"), qPrintable(other.said));
    QCOMPARE(other.said, russian.said); // Qt's own texts, in the box's menu, as under Russian
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--render") == 0)
        return render(argc, argv);
    QCoreApplication app(argc, argv);
    TestLocales test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_locales.moc"
