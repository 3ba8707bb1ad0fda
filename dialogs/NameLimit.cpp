/*
 * Measures text in Shift-JIS bytes and judges an edit box's input by that measure.
 */
#include "dialogs/NameLimit.h"

#include <QLineEdit>

namespace {

bool IsSingleByte(char32_t c)
{
    return c <= 0x7F || (c >= 0xFF61 && c <= 0xFF9F);
}

} // namespace

int ShiftJisLength(const QString& text)
{
    int bytes = 0;
    // toUcs4 joins surrogate pairs, so such a character counts 2, not 4.
    for (const char32_t c : text.toUcs4())
        bytes += IsSingleByte(c) ? 1 : 2;
    return bytes;
}

CShiftJisLimit::CShiftJisLimit(int limit, QLineEdit* edit) : QValidator(edit), m_limit(limit), m_edit(edit) {}

QValidator::State CShiftJisLimit::validate(QString& input, int&) const
{
    const int length = ShiftJisLength(input);
    if (length <= m_limit || length < ShiftJisLength(m_edit->text()))
        return Acceptable;
    return Invalid;
}
