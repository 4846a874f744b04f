// Keeps a multi-line text box's designed line breaks. The face that stands
// in for the designed one can be a little wider, and a line wider than its
// box would wrap onto a line of its own; this takes the box's font down in
// small steps until every designed line fits the box's width.
#pragma once

class QPlainTextEdit;

void FitFontToDesignedLines(QPlainTextEdit &box);
