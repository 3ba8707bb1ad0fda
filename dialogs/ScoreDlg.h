#pragma once

#include <QDialog>

class CZelDoc;

// "得点": for every seat taking part its name, its score of each finished
// deal (one line each) and its match total; a seat sitting out leaves its
// column blank. Only shows; opening it changes nothing.
class CScoreDlg : public QDialog {
    Q_OBJECT
public:
    // dealNo: the deal in progress, 1 to 12, or 13 after the twelfth.
    CScoreDlg(const CZelDoc& doc, unsigned dealNo, QWidget* parent = nullptr);
};
