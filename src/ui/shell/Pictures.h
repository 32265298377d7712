#pragma once
// The application's pictures: top-bar icons, arrows, ticks and crosses.
// Each is loaded once, by its resource number, on first use and shared for
// the rest of the run. Pictures are rendered for the screen's pixel ratio,
// so use PictureWidth / PictureHeight (not QPixmap::width) for layout.
// The plain forms have their white parts made transparent; the highlighted
// top-bar forms (names ending in x) keep every pixel.

#include <QPixmap>
#include <QSize>

// The picture with this resource number; a null pixmap for an unknown number
// (an unknown number is asked again on the next call).
const QPixmap& Picture(int resourceNumber);

// Size in layout pixels.
QSize PictureSize(const QPixmap& p);
inline int PictureWidth(const QPixmap& p) { return PictureSize(p).width(); }
inline int PictureHeight(const QPixmap& p) { return PictureSize(p).height(); }

// Top bar, plain and highlighted forms.
const QPixmap& TopVT();  // 181  Verb Tests
const QPixmap& TopVTx(); // 182
const QPixmap& TopLV();  // 175  Linked Verbs
const QPixmap& TopLVx(); // 176
const QPixmap& TopCJ();  // 170  Conjugate
const QPixmap& TopCJx(); // 171
const QPixmap& TopCW();  // 172  Crosswords
const QPixmap& TopCWx(); // 173
const QPixmap& TopWG();  // 183  Word Games
const QPixmap& TopWGx(); // 184
const QPixmap& TopCL();  // 195  Custom Lists
const QPixmap& TopCLx(); // 196
const QPixmap& TopOP();  // 177  Options
const QPixmap& TopOPx(); // 178
const QPixmap& TopHP();  // 174  Help (no highlighted form)

// Arrows.
const QPixmap& A1L();        // 186  help windows: previous page
const QPixmap& A1R();        // 187  help windows: next page
const QPixmap& ArrowDown();  // 188  sortable column headers of the translation grid
const QPixmap& ArrowLeft();  // 189  move buttons towards the left-hand list
const QPixmap& ArrowRight(); // 190  move buttons towards the right-hand list

// Ticks and crosses.
const QPixmap& VTCorrect();      // 191  beside the one-at-a-time answer
const QPixmap& VTCorrectSmall(); // 192  after a cell marked "**"
const QPixmap& VTWrong();        // 193
const QPixmap& VTWrongSmall();   // 194  after a cell marked "##"

// Every resource number, in table order (tests and tools).
const int* PictureNumbers(int* count);
