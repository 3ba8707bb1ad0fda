#pragma once

class QWidget;

// Gives a dialog a title bar, with a close box only when it has a way out
// besides its buttons, and neither a minimise nor a maximise button. Some
// window managers offer minimising anyway and take the owner along, which
// would leave the game waiting on a dialog nobody can see: a dialog that is
// minimised or maximised all the same is put back as it was at once.
void SetDialogFrame(QWidget* dialog, bool closeBox);
