#pragma once

#include <QRect>

class QLabel;

// What a label draws, measured in pixels rather than by the sums that chose its print:
// the box around the ink it draws, and around the ink of its shown text drawn in the
// font it is shown in, laid out in the label's contents with room all round to spill
// into. Both are in the label's coordinates.
namespace LabelInk {

QRect drawn(const QLabel &label);
QRect unclipped(const QLabel &label, double points);

// Nothing of the text is cut: the label draws all the ink of its text drawn unclipped.
bool drawnWhole(const QLabel &label);
// The text drawn unclipped at `points` stays inside the label's contents.
bool fitsAt(const QLabel &label, double points);

} // namespace LabelInk
