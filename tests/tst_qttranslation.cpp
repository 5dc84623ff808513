/*
 * Installs Qt's translation on the running application, builds a count window, and compares the
 * entries of its text box's context menu with a fixed Russian list.
 */
#include "startup/quizapplication.h"
#include "zorvik2/form1.h"

#include <QMenu>
#include <QTest>

#include <memory>

// Run under a Russian locale (LANG=ru_RU.UTF-8): Qt's own texts, as the count
// box's context menu shows them, come from Qt's Russian translation.
class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void countBoxMenuReadsInRussian();
};

void TestQtTranslation::countBoxMenuReadsInRussian()
{
    QCOMPARE(QLocale().language(), QLocale::Russian);
    // Comes before the menu is made, since a standard context menu takes its texts at the moment
    // it is created.
    installQtTranslation(qApp);
    zorvik2::Form1 form(RandomGenerator::fromSeed(1));
    form.Text1()->setText(QStringLiteral("12"));

    const std::unique_ptr<QMenu> menu(form.Text1()->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // After a tab comes the shortcut, which differs between platforms, so the comparison stops
        // at the tab.
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(entries,
            (QStringList { QStringLiteral("&Отменить действие"),
                    QStringLiteral("&Повторить действие"), QStringLiteral("&Вырезать"),
                    QStringLiteral("&Копировать"), QStringLiteral("В&ставить"),
                    QStringLiteral("Удалить"), QStringLiteral("Выделить всё") }));
}

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
