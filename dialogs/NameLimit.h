#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Length of text in the Shift-JIS encoding: ASCII and half-width katakana
// take one byte, every other character two.
int ShiftJisLength(const QString& text);

// Limits what can be typed into an edit box to a number of Shift-JIS bytes.
// Like the platform's edit limit it refuses only growth past the limit: a
// longer text put in by the program stays and can be shortened.
class CShiftJisLimit : public QValidator {
public:
    CShiftJisLimit(int limit, QLineEdit* edit);
    State validate(QString& input, int& pos) const override;
    int Limit() const { return m_limit; }

private:
    int m_limit;
    QLineEdit* m_edit;
};
