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
// handles what the three programs handle alike (the Click of each option
// button, the scoring of an answer). Each program derives its Form1 from it
// and adds the handlers that are its own.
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

    // Where the run stands, by the ordinal of the question on screen against
    // AskCount: before its first question (the ordinal 0), at a question
    // before the last, at the last, or past it, with the result on screen.
    // Which value is the ordinal is the program's setting of the last question.
    enum class RunPoint { BeforeTheRun, BeforeTheLast, AtTheLast, PastTheLast };
    RunPoint runPoint() const { return pointOf(ordinalOf(Current)); }

    // Scores the answer on screen: one more right answer when the pick is the
    // right answer of the question on screen. Returns whether it was.
    bool scoreAnswer();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Writes a line of items at the print position and moves it to the next line.
    void print(const std::vector<PrintItem> &items = {});

    // What a program shows in a box besides what the window itself puts there
    // (the questions, the answers, the result and the captions of ShowQuestion
    // and ShowResult), and the longest print it can make, so that the fonts
    // are chosen to fit them too.
    void alsoShows(QWidget *control, const QStringList &texts);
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
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();

private:
    qint16 ordinalOf(qint16 n) const;
    RunPoint pointOf(qint16 ordinal) const;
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
