#pragma once

class QTranslator;

// Loads Qt's own texts (the standard buttons, the colour dialog and every
// other text that Qt makes) in the language the program speaks, Japanese,
// into translator and installs it on the application. The texts stay
// English when the translation is not installed.
void LoadQtTexts(QTranslator& translator);
