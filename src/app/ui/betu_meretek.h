#pragma once
// Sizes measured on the font a widget really got. A text size in points says
// little about the pixels: at the same size one family is a sixth taller
// than another, and narrower. Widths come from the widths of the texts that
// go in, heights from the heights of the lines.
#include <QFont>

namespace kvx {

// The width of a two-digit number: the unit of the number cells and columns.
double KetJegySzelesseg(const QFont& f);

// A ticket's square cell: its two digits with room on each side, and the
// line's height with room above and below.
int SzelvenyCella(const QFont& f);

// A list's column of numbers (a drawn number, a week) and its row: a line
// with room above and below.
int SzamOszlop(const QFont& f);
int ListaSor(const QFont& f);

}  // namespace kvx
