#pragma once

// The programs side by side, for the tests that go through all of them.

#include "zorvik/form1.h"
#include "zorvik/questionbank.h"
#include "zorvik/windowdesign.h"
#include "zorvik1/form1.h"
#include "zorvik1/questionbank.h"
#include "zorvik1/windowdesign.h"
#include "zorvik2/form1.h"
#include "zorvik2/questionbank.h"
#include "zorvik2/windowdesign.h"

#include <QTest>

#include <iterator>
#include <memory>

namespace quiztest {

enum class Program { Zorvik, Zorvik1, Zorvik2 };

// The programs as the build names them (cmake/Programs.cmake), in the order
// of Program.
inline constexpr const char *programNames[] = { ZORVIK_PROGRAMS };
static_assert(std::size(programNames) == std::size_t(Program::Zorvik2) + 1);

inline QString nameOf(Program program)
{
    return QString::fromLatin1(programNames[std::size_t(program)]);
}

// Every program, in the order of Program.
inline QList<Program> allPrograms()
{
    QList<Program> programs;
    for (std::size_t i = 0; i < std::size(programNames); ++i)
        programs << Program(i);
    return programs;
}

// The program the build names so.
inline Program programNamed(const QString &name)
{
    for (Program program : allPrograms()) {
        if (nameOf(program) == name)
            return program;
    }
    qFatal("no program is named %s", qPrintable(name));
}

inline const WindowDesign &designOf(Program program)
{
    switch (program) {
    case Program::Zorvik:
        return zorvik::windowDesign;
    case Program::Zorvik1:
        return zorvik1::windowDesign;
    case Program::Zorvik2:
        return zorvik2::windowDesign;
    }
    Q_UNREACHABLE();
}

inline const QuestionBank &bankOf(Program program)
{
    switch (program) {
    case Program::Zorvik:
        return zorvik::questionBank;
    case Program::Zorvik1:
        return zorvik1::questionBank;
    case Program::Zorvik2:
        return zorvik2::questionBank;
    }
    Q_UNREACHABLE();
}

// The program's window after its start, as the user first sees it.
inline std::unique_ptr<QuizWindow> start(Program program, quint64 seed = 1)
{
    switch (program) {
    case Program::Zorvik:
        return std::make_unique<zorvik::Form1>();
    case Program::Zorvik1:
        return std::make_unique<zorvik1::Form1>(RandomGenerator::fromSeed(seed));
    case Program::Zorvik2:
        return std::make_unique<zorvik2::Form1>(RandomGenerator::fromSeed(seed));
    }
    Q_UNREACHABLE();
}

// A window in its design-time state, before any program has put a text on it.
inline std::unique_ptr<QuizWindow> designTime(Program program)
{
    return std::make_unique<QuizWindow>(designOf(program), QuizSettings {}, bankOf(program));
}

inline void addProgramRows()
{
    QTest::addColumn<Program>("program");
    for (Program program : allPrograms())
        QTest::newRow(qPrintable(nameOf(program))) << program;
}

} // namespace quiztest

Q_DECLARE_METATYPE(quiztest::Program)
