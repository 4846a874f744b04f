// The advice pages' shared form and emphasis.
#include "pages/page_forms.h"

#include <QFont>
#include <QFormLayout>
#include <QLabel>

// Makes a bare form for the caller to install in a layout or widget, and bolds a label without
// changing its font's size or family.
QFormLayout *MakePageForm(Qt::Alignment captionAlignment)
{
    auto *form = new QFormLayout;
    form->setLabelAlignment(captionAlignment);
    form->setVerticalSpacing(3);
    form->setContentsMargins(0, 0, 0, 0);
    return form;
}

void MakeBold(QLabel &label)
{
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
}
