// A short note that shows for a moment beside what it concerns ("Copied")
// and that a screen reader speaks as it appears: it reaches assistive tools
// as a notification, which Orca reads when it is shown. (Qt 6.4 has no
// announcement of its own, and a changed name or description of the focused
// control reaches the reader without its new text.)
#pragma once

#include <QLabel>
#include <QTimer>

class SpokenNote : public QLabel {
    Q_OBJECT
public:
    explicit SpokenNote(QWidget *parent = nullptr);

    // Shows the text, spoken afresh even if the note was showing, and hides
    // it again after the given time.
    void ShowFor(const QString &text, int milliseconds);

private:
    QTimer hideTimer_;
};
