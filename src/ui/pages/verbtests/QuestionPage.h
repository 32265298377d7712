#pragma once
// The one-question page's placement: the layout (QuestionLayout) for the
// window as it stands, its controls moved there and the letter squares'
// edges kept for the clicks. The paint and the refresh (so a resize too)
// both place the page.

#include "ui/pages/verbtests/QuestionLayout.h"
#include "ui/pages/verbtests/QuestionTable.h"

class Graphics;
class WndMain;

namespace QuestionPage {

// The table of question n as the page shows it (empty for a linked-verb
// question).
QuestionTable TableOf(const WndMain& w, int n);

// Places the page for question n with texts measured on `measure`, set to
// the main text size; returns the layout.
QuestionLayout::Layout Place(WndMain& w, Graphics& measure, const QuestionTable& tab);

// The layout of the question shown (VerbTestData::ShowTestNo) as the page
// stands, measured at the main text size; nothing is moved.
QuestionLayout::Layout Current(WndMain& w);

} // namespace QuestionPage
