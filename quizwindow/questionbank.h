#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

// One question of a bank as literal data: its text, its answers (UTF-8) and the
// number, from 1, of its right answer. Banks of four answers leave the fifth
// slot empty.
struct Question {
    const char *text;
    std::array<const char *, 5> answers;
    qint16 right;
};

// A program's fixed bank of questions, read by number. Question numbers run
// from 1 to size(), answer numbers from 1 to answerCount().
class QuestionBank
{
public:
    constexpr QuestionBank(std::span<const Question> questions, int answerCount)
        : m_questions(questions), m_answerCount(answerCount)
    { }

    constexpr qint16 size() const { return qint16(m_questions.size()); }
    constexpr int answerCount() const { return m_answerCount; }

    QString Questions(qint16 n) const { return QString::fromUtf8(at(n).text); }
    QString Answers(qint16 n, int k) const
    {
        Q_ASSERT(k >= 1 && k <= m_answerCount);
        return QString::fromUtf8(at(n).answers[k - 1]);
    }
    qint16 RightAnswer(qint16 n) const { return at(n).right; }

private:
    const Question &at(qint16 n) const
    {
        Q_ASSERT(n >= 1 && n <= size());
        return m_questions[n - 1];
    }

    std::span<const Question> m_questions;
    int m_answerCount;
};
