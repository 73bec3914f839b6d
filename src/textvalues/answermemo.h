#pragma once
// Answers of a pure computation remembered by their question: a statement
// asks the same questions (a description's payee, a title's column role, a
// date text's date) on every page and row.
//
// Bounded: when MaxAnswers are held the memo starts afresh, so memory
// stays bounded whatever the input. A question over storage it does not
// own (QString::fromRawData) may not outlive the call: the memo keeps its
// own copy of such a text (a question type holding texts provides
// 'owned(const Question&)' beside it to do the same). The owner empties the memo (clear) when a
// setting the computation reads has changed. Not thread-safe: one memo per
// thread (thread_local) or per object.

#include <QHash>
#include <QString>
#include <QStringList>

namespace answermemo_detail {

inline QString owned(const QString& text)
{
    if (text.isEmpty() || text.data_ptr().isMutable())
        return text;
    return QString(text.constData(), text.size());
}

template <typename T>
T owned(const T& question)
{
    return question;
}

}  // namespace answermemo_detail

template <typename Question, typename Answer, qsizetype MaxAnswers>
class TAnswerMemo {
public:
    // The remembered answer, or compute() remembered first.
    template <typename Compute>
    const Answer& get(const Question& question, Compute compute)
    {
        auto known = m_answers.constFind(question);
        if (known != m_answers.constEnd())
            return known.value();
        Answer answer = compute();
        if (m_answers.size() >= MaxAnswers)
            m_answers.clear();
        // A question type of its own may bring an owned() overload beside it.
        using answermemo_detail::owned;
        return m_answers.insert(owned(question), std::move(answer)).value();
    }

    void clear() { m_answers.clear(); }

private:
    QHash<Question, Answer> m_answers;
};
