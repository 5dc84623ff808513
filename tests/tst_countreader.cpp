/*
 * Checks how a typed text becomes a number of questions: readCount turns the text into a whole
 * double, and countAccepted decides whether a run can have that many. Functions ending in _data
 * fill a table, and QtTest then runs the test of the same name once for each row, fetching the
 * values by column name. The first table takes a text through both functions, the second holds
 * texts of extreme length, and the third gives countAccepted numbers directly, with bounds taken
 * from the test data. The locale test has no table and changes process-wide settings, so it must
 * put them back before it checks anything.
 */
#include "testdata.h"
#include "zorvik2/countreader.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Expected where a number is too large for a double. QCOMPARE matches an infinity only with one of
// the same sign, so a finite maximum or a wrong sign fails the row.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Takes the character first and the length second, the reverse of the QString constructor it
// calls.
QString repeated(QChar c, qsizetype n)
{
    return QString(n, c);
}

} // namespace

// QtTest finds the tests through the private slots, and pairs a table with its test by the suffix
// _data; renaming one without the other leaves the test with no rows to fetch.
class TestCountReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLeadingNumber_data();
    void readsTheLeadingNumber();
    void ignoresTheUsersLocale();
    void readsLongTexts_data();
    void readsLongTexts();
    void acceptsTheCountsOfARun_data();
    void acceptsTheCountsOfARun();
};

void TestCountReader::readsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    // The values of a row must have exactly the column's type, in the column's order. That is why
    // counts are written 5.0 and not 5: QtTest stops on an int streamed into a double column.
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("accepted");

    // The bounds of the accepted range and just outside it.
    QTest::newRow("five") << "5" << 5.0 << true;
    QTest::newRow("thirty") << "30" << 30.0 << true;
    QTest::newRow("four") << "4" << 4.0 << false;
    QTest::newRow("thirty-one") << "31" << 31.0 << false;
    QTest::newRow("zero") << "0" << 0.0 << false;
    QTest::newRow("minus seven") << "-7" << -7.0 << false;
    // QCOMPARE holds 0.0 and -0.0 equal, so this row leaves the sign of a zero result open.
    QTest::newRow("minus zero") << "-0" << 0.0 << false;

    // Fractions are rounded down, toward minus infinity.
    QTest::newRow("decimal point") << "7.9" << 7.0 << true;
    QTest::newRow("decimal comma") << "7,9" << 7.0 << true;
    QTest::newRow("thirty and a half") << "30.5" << 30.0 << true;
    QTest::newRow("just below five") << "4.9999999" << 4.0 << false;
    // The double nearest to this text is 5.0, so converting first and rounding down afterwards
    // would accept it. The whole part has to be settled from the digits themselves, which gives 4.
    QTest::newRow("below five, past double precision") << "4.99999999999999999999" << 4.0 << false;
    // The same trap at the upper bound: as a double the text becomes 31.0 and would be refused,
    // while its digits give 30, which is accepted.
    QTest::newRow("below thirty-one, past double precision")
            << "30.99999999999999999" << 30.0 << true;
    // Shows the direction of rounding: cutting off the fraction would give 0, rounding down gives
    // -1.
    QTest::newRow("minus a half") << "-0.5" << -1.0 << false;
    QTest::newRow("minus a half, no integer digit") << "-.5" << -1.0 << false;
    QTest::newRow("a half, no integer digit") << ".5" << 0.0 << false;
    QTest::newRow("point with nothing after it") << "5." << 5.0 << true;
    QTest::newRow("a second point ends the number") << "12.3.4" << 12.0 << true;
    QTest::newRow("a comma after a point ends the number") << "12.3,4" << 12.0 << true;

    // No number at the start reads as 0.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    QTest::newRow("latin letters") << "abc" << 0.0 << false;
    QTest::newRow("a number in words") << "пять" << 0.0 << false;
    QTest::newRow("words before the number") << "вопросов 12" << 0.0 << false;
    QTest::newRow("lone point") << "." << 0.0 << false;
    QTest::newRow("lone comma") << "," << 0.0 << false;
    QTest::newRow("lone minus") << "-" << 0.0 << false;
    QTest::newRow("lone plus") << "+" << 0.0 << false;
    QTest::newRow("minus point") << "-." << 0.0 << false;
    // The C library's strtod takes "inf" and "nan" as numbers; here letters at the start mean no
    // number, hence 0.
    QTest::newRow("infinity in letters") << "inf" << 0.0 << false;
    QTest::newRow("not-a-number in letters") << "nan" << 0.0 << false;
    // Read as hexadecimal this would be 26 and accepted. The number ends at the x, leaving 0.
    QTest::newRow("hexadecimal reads its leading zero") << "0x1A" << 0.0 << false;
    QTest::newRow("full-width digits are not digits") << "１２" << 0.0 << false;

    // What may stand around the number.
    QTest::newRow("leading blanks") << "   12" << 12.0 << true;
    QTest::newRow("leading tab and line break") << "\t\n12" << 12.0 << true;
    QTest::newRow("plus sign") << "+12" << 12.0 << true;
    QTest::newRow("minus sign U+2212") << "−7" << -7.0 << false;
    // Both 0 and -7 would be refused, so it is the count column that shows the blank ending the
    // attempt to read a number.
    QTest::newRow("blank between sign and digits") << "- 7" << 0.0 << false;
    QTest::newRow("trailing words") << "12 вопросов" << 12.0 << true;
    QTest::newRow("trailing letters") << "12abc" << 12.0 << true;
    QTest::newRow("leading zeros") << "0005" << 5.0 << true;

    // Format characters (Unicode category Cf) show as nothing in the box, and
    // count as nothing wherever they stand.
    QTest::newRow("left-to-right mark before the number")
            << QStringLiteral("\u200E12") << 12.0 << true;
    QTest::newRow("zero-width space before the number")
            << QStringLiteral("\u200B12") << 12.0 << true;
    QTest::newRow("zero-width non-joiner before the number")
            << QStringLiteral("\u200C12") << 12.0 << true;
    QTest::newRow("zero-width joiner before the number")
            << QStringLiteral("\u200D12") << 12.0 << true;
    QTest::newRow("left-to-right embedding before the number")
            << QStringLiteral("\u202A12\u202C") << 12.0 << true;
    QTest::newRow("left-to-right override before the number")
            << QStringLiteral("\u202D12\u202C") << 12.0 << true;
    QTest::newRow("left-to-right isolate around the number")
            << QStringLiteral("\u206612\u2069") << 12.0 << true;
    QTest::newRow("word joiner before the number") << QStringLiteral("\u206012") << 12.0 << true;
    QTest::newRow("byte order mark before the number")
            << QStringLiteral("\uFEFF12") << 12.0 << true;
    QTest::newRow("soft hyphen before the number") << QStringLiteral("\u00AD12") << 12.0 << true;
    QTest::newRow("Mongolian vowel separator before the number")
            << QStringLiteral("\u180E12") << 12.0 << true;
    // \U takes exactly eight hexadecimal digits, so this is U+E0001 followed by the text 12. In a
    // QString that character is a surrogate pair, and both halves have to be skipped together.
    QTest::newRow("language tag, beyond U+FFFF, before the number")
            << QStringLiteral("\U000E000112") << 12.0 << true;
    QTest::newRow("zero-width space between the digits")
            << QStringLiteral("1\u200B2") << 12.0 << true;
    QTest::newRow("left-to-right mark after blanks")
            << QStringLiteral(" \u200E 12") << 12.0 << true;
    QTest::newRow("zero-width space before the point")
            << QStringLiteral("7\u200B.9") << 7.0 << true;
    QTest::newRow("zero-width space inside the exponent")
            << QStringLiteral("1e\u200B1") << 10.0 << true;
    QTest::newRow("only format characters") << QStringLiteral("\u200E\u200B\uFEFF") << 0.0 << false;
    // This is the first half of the pair for U+E0001, standing alone. Without its second half it
    // forms no format character; it follows the number, and 12 is still read.
    QTest::newRow("a lone high surrogate is no format character")
            << QStringLiteral("12") + QChar(0xDB40) << 12.0 << true;

    // Where a character lays out right to left, the box may show the digits
    // in another order than they are typed in: «\u202E12» shows «21», and
    // «12\u05D034» shows «1234\u05D0». Such a text is refused.
    QTest::newRow("right-to-left override before the number")
            << QStringLiteral("\u202E12\u202C") << 0.0 << false;
    QTest::newRow("right-to-left override, not closed")
            << QStringLiteral("\u202E12") << 0.0 << false;
    // The count is 0 and not 1: a refused text loses even the digits that stand before the
    // offending character.
    QTest::newRow("right-to-left override after the first digit")
            << QStringLiteral("1\u202E23") << 0.0 << false;
    QTest::newRow("right-to-left embedding before the number")
            << QStringLiteral("\u202B12\u202C") << 0.0 << false;
    QTest::newRow("right-to-left isolate around the number")
            << QStringLiteral("\u206712\u2069") << 0.0 << false;
    QTest::newRow("first-strong isolate around the number")
            << QStringLiteral("\u206812\u2069") << 0.0 << false;
    QTest::newRow("right-to-left mark before two numbers")
            << QStringLiteral("\u200F12 34") << 0.0 << false;
    QTest::newRow("Arabic letter mark before the number")
            << QStringLiteral("\u061C12") << 0.0 << false;
    QTest::newRow("right-to-left mark between sign and digits")
            << QStringLiteral("-\u200F7") << 0.0 << false;
    QTest::newRow("Hebrew letter among the digits") << QStringLiteral("12\u05D034") << 0.0 << false;
    // The refusal depends on the whole text, not just on the part up to the end of the number.
    // Here 12 is already complete, yet the result is 0, while "12 вопросов" above gives 12.
    QTest::newRow("Arabic words after the number")
            << QStringLiteral("12 \u0633\u0624\u0627\u0644") << 0.0 << false;

    // Only the digits 0 to 9 count.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << 0.0 << false;
    QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968") << 0.0 << false;
    // The full-width digit ends the number, giving 1. Taking it as a digit would give 12, which is
    // accepted.
    QTest::newRow("full-width digit after the number") << QStringLiteral("1\uFF12") << 1.0 << false;

    // Control characters as the box shows them: those below U+0020 as a
    // blank, those from U+007F to U+009F as nothing.
    QTest::newRow("NUL before the number") << QChar(0x0000) + QStringLiteral("12") << 12.0 << true;
    // A NUL counts as a blank, so it ends the number at 1; the delete character further down
    // counts as nothing, so there the digits join to 12. The NUL is added as a QChar because a
    // plain string literal would be cut off at it.
    QTest::newRow("NUL between the digits") << u"1" + QChar(0x0000) + u"2" << 1.0 << false;
    QTest::newRow("escape before the number")
            << QChar(0x001B) + QStringLiteral("12") << 12.0 << true;
    QTest::newRow("delete between the digits") << u"1" + QChar(0x007F) + u"2" << 12.0 << true;
    QTest::newRow("next line (C1) between the digits")
            << u"1" + QChar(0x0085) + u"2" << 12.0 << true;
    QTest::newRow("line separator before the number") << QStringLiteral("\u202812") << 12.0 << true;

    // Exponents.
    QTest::newRow("exponent") << "1e1" << 10.0 << true;
    QTest::newRow("capital exponent with fraction") << "2.5E1" << 25.0 << true;
    QTest::newRow("exponent with plus") << "3e+1" << 30.0 << true;
    QTest::newRow("negative exponent") << "250e-1" << 25.0 << true;
    // 31e-1 is 3.1, so rounding down comes after scaling and gives 3.
    QTest::newRow("negative exponent into a fraction") << "31e-1" << 3.0 << false;
    QTest::newRow("exponent with minus sign U+2212") << "70e−1" << 7.0 << true;
    QTest::newRow("e without digits is not taken") << "7e" << 7.0 << true;
    QTest::newRow("e and sign without digits are not taken") << "7e+" << 7.0 << true;
    QTest::newRow("e and a letter are not taken") << "7ex" << 7.0 << true;
    // A zero mantissa has to win over the size of the exponent; otherwise the result would be
    // infinity, or NaN from zero times infinity.
    QTest::newRow("zero mantissa with a large exponent") << "0e999999" << 0.0 << false;
    QTest::newRow("small fraction scaled into range") << "0.0007e4" << 7.0 << true;

    // Numbers of any size are compared at full range, never wrapped.
    QTest::newRow("2^16 + 7") << "65543" << 65543.0 << false;
    // Kept in 32 bits this would wrap to 7 and be accepted. The row before wraps to 7 in 16 bits,
    // and the next one to 5 in 64 bits.
    QTest::newRow("2^32 + 7") << "4294967303" << 4294967303.0 << false;
    QTest::newRow("2^64 + 5") << "18446744073709551621" << 18446744073709551621.0 << false;
    QTest::newRow("forty digits") << "1234567890123456789012345678901234567890"
                                  << 1234567890123456789012345678901234567890.0 << false;
    QTest::newRow("minus forty digits") << "-1234567890123456789012345678901234567890"
                                        << -1234567890123456789012345678901234567890.0 << false;
    QTest::newRow("beyond double range by exponent") << "1e400" << infinity << false;
    QTest::newRow("beyond double range by exponent, negative") << "-1e400" << -infinity << false;
    QTest::newRow("beyond double range by digits") << QString(400, u'9') << infinity << false;
    // 309 whole digits, the most a double can hold, and still too large for one.
    QTest::newRow("just beyond the largest double") << "4e308" << infinity << false;
    QTest::newRow("the largest power of ten") << "1e308" << 1e308 << false;
    QTest::newRow("beyond double range by digits, negative")
            << QString(u'-') + QString(400, u'9') << -infinity << false;
    QTest::newRow("exponent beyond any integer width")
            << "1e99999999999999999999999" << infinity << false;
    QTest::newRow("negative exponent beyond any integer width")
            << "5e-99999999999999999999999" << 0.0 << false;
    QTest::newRow("too small for a double") << "1e-400" << 0.0 << false;
    // The value is below zero, however slightly, so rounding down gives -1. A conversion to double
    // first would underflow to zero and lose that.
    QTest::newRow("too small for a double, negative") << "-1e-400" << -1.0 << false;
    // The digits alone exceed the range of a double, so converting them before applying the
    // exponent would give infinity. Moving the point back 400 places first leaves 7.
    QTest::newRow("four hundred digits scaled back into range")
            << QString(u'7') + QString(400, u'0') + QStringLiteral("e-400") << 7.0 << true;
    // The reverse case: 400 zeros and then 12 after the point, moved 402 places to the right, make
    // 12. Converted before scaling, the fraction would already have become 0.
    QTest::newRow("four hundred fraction zeros scaled into range")
            << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("12e402") << 12.0 << true;
}

void TestCountReader::readsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, count);
    QFETCH(bool, accepted);

    const double read = readCount(text);
    QVERIFY2(!std::isnan(read), "a count is never NaN");
    // Needed beside the QCOMPARE below, which compares doubles with a small relative tolerance: a
    // result a hair under 7 would pass there as 7.0, but not here.
    QVERIFY2(std::isinf(read) || read == std::floor(read), "a count is a whole number");
    QCOMPARE(read, count);
    QCOMPARE(countAccepted(read), accepted);
}

void TestCountReader::ignoresTheUsersLocale()
{
    // Copied into a std::string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so skipping at this point leaves no locale to restore.
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        QSKIP("the locale ru_RU.UTF-8 is not installed on this machine");
    // A default-constructed QLocale takes the current default, so it must be made before
    // setDefault replaces that.
    const QLocale previousQtLocale;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    const double point = readCount(u"7.9");
    const double comma = readCount(u"7,9");
    // Russian writes a decimal comma. A reader bound to the locale would stop at the point and
    // give 2 instead of 25; with 7.9 that slip would not show, since both readings round down to
    // 7.
    const double exponent = readCount(u"2.5e1");
    const double longFraction = readCount(u"4.99999999999999999999");

    // Both locales are restored before the first QCOMPARE, because a failing one returns from the
    // function at once and would leave the Russian settings to the tests that follow.
    QLocale::setDefault(previousQtLocale);
    std::setlocale(LC_ALL, previous.c_str());

    QCOMPARE(point, 7.0);
    QCOMPARE(comma, 7.0);
    QCOMPARE(exponent, 25.0);
    QCOMPARE(longFraction, 4.0);
}

void TestCountReader::readsLongTexts_data()
{
    // As long as a text box's longest text.
    constexpr qsizetype length = 32767;
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("count");

    QTest::newRow("digits") << repeated(u'9', length) << infinity;
    QTest::newRow("leading zeros") << repeated(u'0', length - 1) + u'7' << 7.0;
    QTest::newRow("zeros after a point")
            << QStringLiteral("7.") + repeated(u'0', length - 3) + u'1' << 7.0;
    // The exponent takes away exactly the 32757 zeros that follow 12 (length - 10), so the two
    // numbers must change together if length does.
    QTest::newRow("digits scaled back by the exponent")
            << QStringLiteral("12") + repeated(u'0', length - 10) + QStringLiteral("e-32757")
            << 12.0;
    QTest::newRow("blanks") << repeated(u' ', length - 1) + u'9' << 9.0;
    QTest::newRow("blanks only") << repeated(u' ', length) << 0.0;
    QTest::newRow("letters") << repeated(u'я', length) << 0.0;
    QTest::newRow("a number, then letters")
            << QStringLiteral("25") + repeated(u'z', length - 2) << 25.0;
    QTest::newRow("exponent digits")
            << QStringLiteral("1e") + repeated(u'9', length - 2) << infinity;
    // The exponent itself fits no integer type. The value is a tiny negative number, which rounds
    // down to -1.
    QTest::newRow("negative exponent digits")
            << QStringLiteral("-1e-") + repeated(u'9', length - 4) << -1.0;
}

void TestCountReader::readsLongTexts()
{
    QFETCH(QString, text);
    QFETCH(double, count);

    QCOMPARE(readCount(text), count);
}

void TestCountReader::acceptsTheCountsOfARun_data()
{
    // The bounds as the tests know them, not as the program states them.
    const testdata::Zorvik2Texts texts = testdata::zorvik2Texts();
    // Held as double so that least - 1 and the other sums below have the type of the count column.
    const double least = texts.leastCount;
    const double most = texts.mostCount;
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the fewest questions") << least << true;
    QTest::newRow("one fewer") << least - 1 << false;
    QTest::newRow("the most questions") << most << true;
    QTest::newRow("one more") << most + 1 << false;
    // Bounds with an odd sum have no whole middle: 5 and 30 give 17.5, which floor turns into 17.
    QTest::newRow("between the two") << std::floor((least + most) / 2) << true;
    QTest::newRow("minus the fewest") << -least << false;
    QTest::newRow("infinity") << infinity << false;
    QTest::newRow("minus infinity") << -infinity << false;
    // Every ordered comparison with NaN is false, so a check that merely looked for counts too
    // small or too large would let it through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestCountReader::acceptsTheCountsOfARun()
{
    QFETCH(double, count);
    QFETCH(bool, accepted);

    QCOMPARE(countAccepted(count), accepted);
}

// The test class is declared in a .cpp file, so the moc output included after this line supplies
// the code its Q_OBJECT needs to link.
QTEST_MAIN(TestCountReader)
#include "tst_countreader.moc"
