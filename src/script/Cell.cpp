/*
 * Keeps numbers as decimal text, so toInt parses that text again; unreadable text counts as 0.
 */
#include "script/Cell.h"

#include "save/Value.h"
#include "toolkit/MyUtil.h"

namespace script {

Cell::Cell(double number) : text_(toolkit::MyUtil::numberText(number)), kind_(Kind::Number) {}

double Cell::toNumber() const {
    return save::readNumber(text_).value_or(0);
}

int Cell::toInt() const {
    return save::Value(toNumber()).toInt();
}

} // namespace script
