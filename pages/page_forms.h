// The pieces every advice page lays its rows out with, so that the pages
// read alike: captions at the left, rows close together, and emphasis by
// weight in the label's own size rather than by a size of its own.
#pragma once

#include <Qt>

class QFormLayout;
class QLabel;

// A form without margins of its own (the tab page gives it its margins).
// A caption beside a figure of several lines may stand at its first line:
// pass Qt::AlignLeft | Qt::AlignTop.
QFormLayout *MakePageForm(Qt::Alignment captionAlignment = Qt::AlignLeft);

// A heading or a verdict: bold, in the desktop's size as the rest of the page.
void MakeBold(QLabel &label);
