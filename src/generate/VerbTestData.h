#pragma once
// The activity generated last: its test items, the scores the verb test pages
// keep, the word games' working array, the conjugation page's verb list, and
// the counts that the selection check, the verb filter, test set-up and item
// drawing hand to each other. Everything here lives for the whole run; a
// generation overwrites the items it makes and leaves the others as they
// were, so readers stop at nVerbsInTest - 1.
//
// Generation reads the setup page's choices from CurrentSelection()
// (SetupSelection.h); of Preferences it reads only the learner's options
// (NoShowVOS), the custom lists' verbs and the random generator. It writes
// the word-game boards through Boards() (GameBoards.h). It shows nothing: what
// it refuses or asks comes back as a Status (GenerationStatus.h) for the page
// to tell or ask.

#include "generate/GenerationStatus.h"

#include <QString>
#include <array>
#include <functional>

namespace VerbTestData {

constexpr int MaxItems = 61;          // items 0..60
constexpr int MaxScores = 31;         // questions 0..30
constexpr int ScrambledSize = 34;     // 0..33
constexpr int MaxWordGameAnswer = 31; // longest answer a word-game board holds

template <typename T>
using PerItem = std::array<T, MaxItems>;
template <typename T>
using PerScore = std::array<T, MaxScores>;

// ---- Item arrays, indexed by item 0..60 ----
extern PerItem<int> Index;                                    // verb index
extern PerItem<int> Tense;                                    // tense code 0..16 (linked verbs leave it)
extern PerItem<int> Pronoun;                                  // person 0..5; imperative person 0..4 for 15; -1 for 5, 6, 16
extern PerItem<bool> Positive;                                // imperative items: positive (True) or negative
extern PerItem<int> LinkVerb;                                 // linked-verb items: first verb 0..9
extern std::array<std::array<QString, 6>, MaxItems> VerbStrs; // [item][row 0..5]
extern PerItem<QString> Answer;
extern PerItem<QString> EngTrans;
extern PerItem<QString> Header;
extern PerItem<QString> TenseStr;
extern PerItem<QString> PronounStr;
extern PerItem<QString> StemStr;
extern PerItem<QString> Infin; // linked-verb items: the second verb
extern PerItem<int> ClueNo;    // crossword items: clue number

// Word games' working array 0..33.
extern std::array<QString, ScrambledSize> Scrambled;

// ---- Score arrays, indexed by question 0..30 ----
extern PerScore<int> Score;  // -1 not scored, 0 wrong, 1 right
extern PerScore<int> Score2; // the infinitive part of a linked-verb question
extern PerScore<int> TotalScore;
extern std::array<PerScore<bool>, 3> AnsShow; // [k 0..2][question]

// Conjugation page's verb list: the verb of each row, -1 for none.
extern std::array<int, 711> VerbsInCnList;

// ---- Counts and state ----
extern int nVerbsInTest;
extern int nVerbsInList;
extern bool VerbsOmitted;
extern int nTensesSelected;
extern int nTenses;
extern int nLinkVerbs;
// The first verb that is gustar ("me gusta"), in LinkVerb's order: its own
// pronoun stands before it.
constexpr int LinkVerbGustar = 4;
extern int nPronouns;
extern int nPronounsImp;
extern int LastTestIdx;
extern int nCodes;
extern int ThisTest;
extern int ShowTestNo;

// ---- Selection check, verb filter, set-up ----
// Refuses a selection that lacks a needed choice; counts nTensesSelected.
Status CheckAll();
// Marks the verbs that take part (VerbList::InThis), counts them, sets VerbsOmitted.
void GetVerbList();
// Start's first step: checks, counts, filter and verb-count questions. A
// question is asked (Status::Kind::Asks) until answers holds its O.K.; run
// again with it, set-up does the same work again and goes on past it.
Status GetTestDataInit(const Answers& answers = {});
// Set-up to its end: each question put to ask (True for O.K.) and set-up run
// again with each O.K. Ends Ready, with a refusal, or with the question the
// learner answered with Cancel.
Status SetUpAsking(const std::function<bool(const Status& question)>& ask);

// ---- Drawing one item ----
bool GetNextWord(int item);
bool GetNextMinWord(int minLen, int item);
bool CheckVerbOK(int item);

// ---- Item builders ----
void AllTenseCalc(int item);
void CalcStem(int item);
void ImperativeCalc(int item);
void ParticipleCalc(int item);
void InfinitiveCalc(int item);
void LinkVerbsCalc(int item);
// The content of an item of a verb test, puzzle or game, by its tense:
// ImperativeCalc, ParticipleCalc, InfinitiveCalc or AllTenseCalc.
void TenseItemCalc(int item);

// ---- Generation driver ----
// Makes a new activity from the last set-up; a refusal when it cannot. A
// failed generation leaves the current activity (items, boards, grids) as it
// was.
Status GetTestDataMain();

// ---- Word-game boards (run by the driver after the items are drawn) ----
void FillScrambledBoard();
void FillMatchBoard();
void FillCodeBoard();
void FillSelectBoard();

// Puts every array and count back to its process-start value (tests only).
void ResetState();

} // namespace VerbTestData
