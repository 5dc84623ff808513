#pragma once

#include "commandbutton.h"
#include "controldesign.h"
#include "optionbutton.h"
#include "printitem.h"
#include "questionbank.h"
#include "quizsettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>
#include <vector>

// The one window of a quiz program: built from a design table, it owns the
// quiz state and the bank, and puts a question or the result on screen.
// Each program derives its Form1 from it and adds its own handlers.
class QuizWindow : public QWidget
{
    Q_OBJECT

public:
    QuizWindow(const WindowDesign &design, const QuizSettings &settings, const QuestionBank &bank,
            QWidget *parent = nullptr);

    // The controls, by their design names.
    QLabel *Label(int i) const;
    OptionButton *Option(int k) const;
    CommandButton *Command1() const;
    CommandButton *Command2() const;
    QLineEdit *Text1() const;
    QWidget *control(const QString &name) const;
    const std::vector<QWidget *> &controls() const { return m_tabOrder; }

    // A control's place in the tab order, counted from 0, over every control of
    // the window (labels included, though they take no focus).
    int TabIndex(const QWidget *control) const;
    void SetTabIndex(QWidget *control, int index);

    // The lines printed onto the client area so far.
    const std::vector<QLabel *> &printedLines() const { return m_printedLines; }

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

    // Writes a line of items at the print position and moves it to the next line.
    void Print(std::initializer_list<PrintItem> items = {});
    void EndProgram();

    // Quiz state shared by every program; each Form1 adds its own.
    qint16 Chosen = 0;
    qint16 Score = 0;
    qint16 Current = 0;
    qint16 Step = 0;
    double AskCount = 0; // a whole number; read from the user in one program

private:
    void applyTabOrder();

    QuizSettings m_settings;
    const QuestionBank &m_bank;
    std::vector<QWidget *> m_tabOrder;
    QWidget *m_bottomControl = nullptr; // first in the stacking order
    std::vector<QLabel *> m_printedLines;
    int m_printTop = 0;
};
