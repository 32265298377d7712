#pragma once
// Word-game boards written straight into the generation state: answers
// chosen by the test, the boards laid out by hand or by the generator with
// a seeded random source.

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"

#include <QStringList>
#include <gtest/gtest.h>

class BoardTest : public ::testing::Test {
protected:
    GameBoards& b = Boards();
    VerbTestData::PerItem<QString>& a = VerbTestData::Answer;

    void SetUp() override
    {
        VerbTestData::ResetState();
        b = GameBoards{};
        Preferences::RndNum.Seed(20261213);
    }

    // Answers of the six (or sixteen) words; missing words are "".
    void Words(const QStringList& words)
    {
        VerbTestData::nVerbsInTest = int(words.size());
        for (int i = 0; i < int(words.size()); ++i) a[std::size_t(i)] = words[i];
    }

    // A scrambled-words board whose source rows read as given ("=" blank).
    void Scrambled(const QStringList& answers, const QStringList& sources)
    {
        Words(answers);
        for (int w = 0; w < int(answers.size()); ++w) {
            for (int i = 0; i < int(answers[w].size()); ++i) {
                b.Show1[std::size_t(w)][std::size_t(i)] = QStringLiteral(" ");
                b.Show2[std::size_t(w)][std::size_t(i)] = QStringLiteral("+") + sources[w].mid(i, 1);
            }
        }
    }

    // The answer row of word w as one string.
    QString Row(int w, int n = -1) const
    {
        QString s;
        const int cells = n >= 0 ? n : int(a[std::size_t(w)].size());
        for (int i = 0; i < cells; ++i) s += b.Show1[std::size_t(w)][std::size_t(i)];
        return s;
    }
    // The source row of word w joined by "|".
    QString Sources(int w, int n = -1) const
    {
        QStringList s;
        const int cells = n >= 0 ? n : int(a[std::size_t(w)].size());
        for (int i = 0; i < cells; ++i) s << b.Show2[std::size_t(w)][std::size_t(i)];
        return s.join(QLatin1Char('|'));
    }
};
