#pragma once

#include "commandbutton.h"
#include "controldesign.h"
#include "optionbutton.h"
#include "printedline.h"
#include "printitem.h"
#include "questionbank.h"
#include "quizsettings.h"
#include "textbox.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// The one window of a quiz program: built from a design table, it owns the
// quiz state and the bank, puts a question or the result on screen, and
// handles what the programs handle alike (the Click of each option button,
// the step of the main button through the run, the scoring of an answer).
// Each program derives its Form1 from it and adds the handlers that are its
// own.
class Announcer;

class QuizWindow : public QWidget
{
    Q_OBJECT

public:
    QuizWindow(const WindowDesign &design, const QuizSettings &settings, const QuestionBank &bank,
            QWidget *parent = nullptr);

    // The controls, by their design names; Command2 and Text1 are null in a
    // window whose design has none.
    QLabel *Label(int i) const;
    OptionButton *Option(int k) const;
    int optionCount() const { return m_bank.answerCount(); }
    CommandButton *Command1() const { return m_commands[0]; }
    CommandButton *Command2() const { return m_commands[1]; }
    TextBox *Text1() const { return m_text1; }
    QWidget *control(QStringView name) const;
    const std::vector<QWidget *> &controls() const { return m_tabOrder; } // in tab order

    // A control's place in the tab order, counted from 0, over every control of
    // the window (labels included, though they take no focus).
    int tabIndex(const QWidget *control) const;
    void setTabIndex(QWidget *control, int index);

    // The lines printed onto the client area so far, top to bottom.
    const std::vector<PrintedLine *> &printedLines() const { return m_printedLines; }

    // Says what has changed on the window to assistive technology, once the
    // handler that changed it has returned; each action hands it its pieces.
    Announcer *announcer() const;

    const QuestionBank &bank() const { return m_bank; }
    qint16 chosen() const { return Chosen; }
    qint16 score() const { return Score; }
    qint16 current() const { return Current; }
    qint16 step() const { return Step; }
    double askCount() const { return AskCount; }

signals:
    // The program has ended: the window is closed and the event loop told to
    // return 0.
    void ended();

protected:
    void ShowQuestion(qint16 n);
    void ShowResult(qint16 score);

    // No answer scored yet, and Label2 … Label4, where the result is shown,
    // empty: how every run starts.
    void clearResult();

    // The step of the main button through the run. Before the first question
    // it shows the first; at a question before the last it scores the answer
    // and shows the next question; at the last it scores the answer and shows
    // the result; past the last, with the result on screen, it ends the
    // program.
    void takeStep();

    // The number of the next question to show: in bank order the one after
    // Current. A program whose questions are drawn (QuizSettings::Order::Drawn)
    // draws one here; left as it is, it would ask them in bank order.
    virtual qint16 nextQuestion();
    // What the program does with an answer that was not the right one, once
    // it is scored: nothing, unless the program keeps it.
    virtual void answeredWrong() { }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Writes a line of items at the print position and moves it to the next line.
    void print(const std::vector<PrintItem> &items = {});

    // Adds to the texts that a box must fit those a program shows in it,
    // beside what the window itself puts there (the questions, the answers,
    // the result and the captions of ShowQuestion and ShowResult); and sets
    // the longest print the program can make. The fonts are chosen to fit
    // them all.
    void addTextsToFit(QWidget *control, const QStringList &texts);
    void setLongestPrint(std::vector<std::vector<PrintItem>> lines);

    void setVisible(bool visible) override;

    void endProgram();

    // Quiz state shared by every program; each Form1 adds its own.
    qint16 Chosen = 0;
    qint16 Score = 0;
    qint16 Current = 0;
    qint16 Step = 0;
    double AskCount = 0; // a whole number; read from the user in one program

private slots:
    void Option_Click(int k);

private:
    // Where the run stands, by the ordinal of the question on screen against
    // AskCount: before its first question (the ordinal 0), at a question
    // before the last, at the last, or past it, with the result on screen.
    // The ordinal is Current in bank order and Step where questions are drawn.
    enum class RunPoint { BeforeTheRun, BeforeTheLast, AtTheLast, PastTheLast };
    RunPoint runPoint() const { return pointOf(ordinalOf(Current)); }
    qint16 ordinalOf(qint16 n) const; // of question n, were it on screen
    qint16 &ordinal(); // Current or Step, whichever counts the run
    RunPoint pointOf(qint16 ordinal) const;
    // The ordinal one on, and the next question on screen.
    void showNextQuestion();

    // Scores the answer on screen: one more right answer when the pick is the
    // right answer of the question on screen, and the program told otherwise.
    void scoreAnswer();

    void applyTabOrder();
    void chooseFont();
    QFont printFont();

    QuizSettings m_settings;
    const QuestionBank &m_bank;

    std::array<QLabel *, 5> m_labels {};
    std::array<OptionButton *, 5> m_options {};
    std::array<CommandButton *, 2> m_commands {};
    TextBox *m_text1 = nullptr;

    std::vector<QWidget *> m_tabOrder;
    QWidget *m_bottomControl = nullptr; // first in the stacking order
    std::vector<PrintedLine *> m_printedLines;
    int m_printTop = 0;

    QHash<QWidget *, QStringList> m_moreTexts;
    std::vector<std::vector<PrintItem>> m_longestPrint;
    bool m_fontChosen = false;
    std::optional<QFont> m_printFont;

    Announcer *m_announcer = nullptr;
};
