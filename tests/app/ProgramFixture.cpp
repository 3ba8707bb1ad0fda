#include "ProgramFixture.h"

#include "tests/support/AnswerModal.h"

void ProgramFixture::AnswerModal() { AnswerAnyModal(); }
