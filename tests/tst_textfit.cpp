/*
 * Checks that the texts of the quiz programs fit the controls that show them under eleven desktop
 * fonts, and that PrintedLine puts the parts of a line at exact pixels. The helpers ending in
 * Shows set a text on a live control, measure it and leave the reason for a failure in *why for
 * QVERIFY2. A row of the fitting test pairs one font with one program: the desktop font is set
 * first and the window started after it, so the window is laid out with that font. For
 * Program::Zorvik2 a second form is then played through to its thirty-line review.
 */
#include "programs.h"
#include "quiztest.h"
#include "testdata.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace quiztest;

// QTest carries column values by their meta-type, so the vector has to be declared as one. The
// macro specialises a Qt template and therefore stands outside every namespace.
Q_DECLARE_METATYPE(std::vector<PrintItem>)

namespace {

// A desktop font for the whole test: the application font while it lives.
class DesktopFont
{
public:
    // The member initialiser runs before the body, so m_saved holds the font from before the
    // change.
    explicit DesktopFont(const QFont &font) : m_saved(QApplication::font())
    {
        QApplication::setFont(font);
    }
    // Runs also when a failed QVERIFY returns early from the test, so a row's font does not leak
    // into the next row.
    ~DesktopFont() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

QString overflow(const QString &text, QSize needed, QSize box)
{
    return QStringLiteral("%1: needs %2 × %3 in %4 × %5")
            .arg(text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(box.width())
            .arg(box.height());
}

// A text fits a label when its wrapped lines stand inside the label's box and
// what is drawn stands inside those lines.
bool labelShows(QLabel *label, const QString &text, QString *why)
{
    label->setText(text);
    // Wraps at the label's width but may grow past its height: a text of four lines in a box for
    // three comes back too tall instead of cut.
    const QRect needed = label->fontMetrics().boundingRect(
            QRect(QPoint(), label->size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    const QRect ink = inkRect(drawn(label), label->rect());
    // A word that cannot be broken makes the width too large, too many lines the height.
    // heightForWidth() asks the label itself, whose own layout may need more than the bare text.
    if (needed.width() > label->width() || needed.height() > label->height()
            || label->heightForWidth(label->width()) > label->height()) {
        *why = overflow(text, needed.size(), label->size());
        return false;
    }
    // One pixel of slack on each side lets smoothed glyph edges pass. An empty text draws nothing,
    // so only for other texts does empty ink mean a failure.
    if (!text.isEmpty() && (ink.isEmpty() || !needed.adjusted(-1, -1, 1, 1).contains(ink))) {
        *why = text + QStringLiteral(": drawn outside its lines");
        return false;
    }
    return true;
}

bool optionShows(OptionButton *option, const QString &text, QString *why)
{
    option->setText(text);
    const QRect needed = option->textBoundingRect();
    const QRect ink = inkRect(drawn(option), option->textArea());
    // The option gives its own text area and text bounds, so the check is a chain: the ink within
    // the bounds, the bounds within the area, the area within the widget.
    if (!option->textArea().contains(needed) || !option->rect().contains(option->textArea())) {
        *why = overflow(text, needed.size(), option->textArea().size());
        return false;
    }
    if (ink.isEmpty() || !needed.adjusted(-1, -1, 1, 1).contains(ink)) {
        *why = text + QStringLiteral(": drawn outside its lines");
        return false;
    }
    return true;
}

bool buttonShows(QPushButton *button, const QString &text, QString *why)
{
    button->setText(text);
    // The size hint counts the style's frame and padding along with the caption, so it is compared
    // with the whole button.
    const QSize needed = button->sizeHint();
    if (needed.width() > button->width() || needed.height() > button->height()) {
        *why = overflow(text, needed, button->size());
        return false;
    }
    return true;
}

} // namespace

// QTest fills a table from the slot ending in _data and runs the slot of the same name once for
// each row.
class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void printedLineStandsWhereItsItemsPutIt_data();
    void printedLineStandsWhereItsItemsPutIt();
};

using Places = QList<int>;

void TestTextFit::printedLineStandsWhereItsItemsPutIt_data()
{
    // Liberation Mono at 20 pixels: every character, the blank and the dash
    // too, is 12 pixels wide.
    QTest::addColumn<std::vector<PrintItem>>("items");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Places>("places");
    QTest::addColumn<int>("right");

    // Column 40 is 40 × 12 = 480. The 12 characters of the question take 144, so the dash starts
    // at 624; its 3 characters take 36, so the answer starts at 660 and ends at 660 + 144 = 804.
    QTest::newRow("column 40, a question and its answer")
            << std::vector<PrintItem> { PrintColumn { 40 }, QStringLiteral("Альков - это"),
                   QStringLiteral("ниша в стене") }
            << QStringList { QStringLiteral("Альков - это"), QStringLiteral(" — "),
                   QStringLiteral("ниша в стене") }
            << Places { 480, 624, 660 } << 804;
    QTest::newRow("one text at the left edge")
            << std::vector<PrintItem> { QStringLiteral("арбалет") }
            << QStringList { QStringLiteral("арбалет") } << Places { 0 } << 84;
    // Column 2 is pixel 24, left of pixel 36 where the first text ends, so the position stays at
    // 36. A dash joins two texts that follow each other directly, as in the first row; here the
    // column item stands between them.
    QTest::newRow("a column behind the print position leaves it, and no dash")
            << std::vector<PrintItem> { QStringLiteral("абв"), PrintColumn { 2 },
                   QStringLiteral("где") }
            << QStringList { QStringLiteral("абв"), QStringLiteral("где") } << Places { 0, 36 }
            << 72;
}

void TestTextFit::printedLineStandsWhereItsItemsPutIt()
{
    QFETCH(std::vector<PrintItem>, items);
    QFETCH(QStringList, texts);
    QFETCH(Places, places);
    QFETCH(int, right);
    // Liberation Mono itself, found through fontconfig, not a stand-in for it.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(20);
    // QFont keeps the name that was asked for, while QFontInfo tells which font was matched. With
    // another font the 12-pixel steps of the rows would not hold.
    QVERIFY2(QFontInfo(font).family() == u"Liberation Mono",
            "no Liberation Mono (the package fonts-liberation2)");

    const std::vector<PrintedText> placed = PrintedLine::place(font, items);
    QStringList placedTexts;
    Places placedAt;
    for (const PrintedText &segment : placed) {
        placedTexts << segment.text;
        placedAt << segment.x;
    }
    QCOMPARE(placedTexts, texts);
    QCOMPARE(placedAt, places);
    QCOMPARE(PrintedLine::rightEdge(font, placed), right);
}

void TestTextFit::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<Program>("program");

    const struct {
        const char *family;
        QFont::Weight weight;
    } fonts[] = {
        { "DejaVu Sans", QFont::Normal }, { "DejaVu Sans", QFont::Bold },
        { "DejaVu Sans Mono", QFont::Normal }, { "DejaVu Serif", QFont::Normal },
        { "Liberation Sans", QFont::Normal }, { "Liberation Sans", QFont::Bold },
        { "Liberation Mono", QFont::Normal }, { "Noto Sans", QFont::Normal },
        { "Noto Sans", QFont::Bold }, { "Noto Serif", QFont::Normal },
        { "Noto Nastaliq Urdu", QFont::Normal }, // a family that stands very tall
    };
    for (const auto &font : fonts) {
        for (Program program : allPrograms()) {
            // The weight goes into the row's name because some families are listed twice, and
            // their rows could not be told apart without it.
            const QString row = QStringLiteral("%1%2, %3")
                                        .arg(QLatin1StringView(font.family),
                                                font.weight == QFont::Bold ? QStringLiteral(" Bold")
                                                                           : QString(),
                                                nameOf(program));
            QTest::newRow(qPrintable(row))
                    << QString::fromLatin1(font.family) << int(font.weight) << program;
        }
    }
}

void TestTextFit::everyTextFitsItsBox()
{
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(Program, program);
    // Font matching would quietly put another family in place of a missing one, and the row would
    // measure the wrong font.
    QVERIFY2(QFontDatabase::hasFamily(family),
            qPrintable(family + QStringLiteral(" is not installed (scripts/setup installs it)")));
    QFont font(family, 9, weight);
    // Declared before the window: locals are destroyed in reverse order, so the window is gone
    // before the old font returns.
    DesktopFont desktop(font);

    auto window = start(program);
    QVERIFY(show(*window));
    // The window's font may be smaller than the desktop's 9 points, but not below 7.
    QVERIFY2(window->font().pointSizeF() >= 7,
            qPrintable(
                    QStringLiteral("the window's font is %1 pt").arg(window->font().pointSizeF())));
    const QList<testdata::Question> bank = testdata::bank(nameOf(program));
    QString why;

    const testdata::SharedTexts shared = testdata::sharedTexts();
    // Label 1 shows the result words, the prompt and the questions by turns, so one box has to
    // hold them all.
    QStringList questions { shared.resultWords };
    if (program == Program::Zorvik2)
        questions << testdata::zorvik2Texts().prompt;
    for (const testdata::Question &question : bank)
        questions << question.text;
    for (const QString &text : questions)
        QVERIFY2(labelShows(window->Label(1), text, &why), qPrintable(why));
    for (const testdata::Question &question : bank) {
        for (int k = 1; k <= question.answers.size(); ++k)
            QVERIFY2(
                    optionShows(window->Option(k), question.answers[k - 1], &why), qPrintable(why));
    }
    // A run asks no question twice, so neither a score nor a count can pass the size of the bank.
    for (int number = 0; number <= bank.size(); ++number) {
        QVERIFY2(labelShows(window->Label(2), QString::number(number), &why), qPrintable(why));
        QVERIFY2(labelShows(window->Label(4), QString::number(number), &why), qPrintable(why));
    }
    QVERIFY2(labelShows(window->Label(3), shared.outOf, &why), qPrintable(why));
    QVERIFY2(labelShows(window->Label(5), window->Label(5)->text(), &why), qPrintable(why));
    // Command1 changes its caption during a run, and the same button has to take each of these.
    QStringList captions { testdata::designText(nameOf(program), QStringLiteral("Command1")),
        shared.showResultCaption, shared.finishCaption };
    if (program == Program::Zorvik2) {
        const testdata::Zorvik2Texts texts = testdata::zorvik2Texts();
        captions << texts.nextCaption << texts.startCaption;
    }
    for (const QString &caption : captions)
        QVERIFY2(buttonShows(window->Command1(), caption, &why), qPrintable(why));
    if (window->Command2())
        QVERIFY2(buttonShows(window->Command2(),
                         testdata::designText(nameOf(program), QStringLiteral("Command2")), &why),
                qPrintable(why));
    if (QLineEdit *text = window->Text1()) {
        // 30 is the largest count a run accepts. More than eight pixels have to stay free beside
        // it.
        text->setText(QStringLiteral("30"));
        QVERIFY(text->fontMetrics().horizontalAdvance(text->text()) < text->width() - 8);
        QVERIFY(text->sizeHint().height() <= text->height());
    }
    if (program != Program::Zorvik2)
        return;

    // The longest review: a run of thirty, every answer wrong.
    zorvik2::Form1 form(RandomGenerator::fromSeed(3));
    QVERIFY(show(form));
    click(form.Text1());
    QTest::keyClicks(form.Text1(), QStringLiteral("30"));
    // Thirty-one clicks: the first accepts the count and shows a question, the other thirty each
    // leave a question without a pick, which counts as wrong. The last of them brings the result.
    for (int s = 0; s <= 30; ++s)
        next(form);
    click(form.Command2());
    QCOMPARE(form.printedLines().size(), std::size_t(30));
    QVERIFY2(printedLinesAreDrawn(form, &why), qPrintable(why));
    for (const PrintedLine *line : form.printedLines()) {
        // The review may use a smaller font than the window, down to 6 points, but each line must
        // be as tall as its font or letters would be cut.
        const qreal size = line->font().pointSizeF();
        QVERIFY2(size >= 6, qPrintable(QStringLiteral("the review's font is %1 pt").arg(size)));
        QVERIFY2(QFontMetrics(line->font()).height() <= line->height(),
                qPrintable(line->text() + QStringLiteral(": its line is too low for the font")));
    }
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
