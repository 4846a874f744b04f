// What assistive tools are told about our own widget classes: the two
// windows are frames with their titles, and the boxes and the copyright
// sign that react to a click offer that click as a "Press" action, and a
// passing note is a notification.
#pragma once

// Registers the interfaces with Qt's accessibility. Safe to call more than
// once; each window calls it as it is built.
void InstallAccessibleWidgets();
