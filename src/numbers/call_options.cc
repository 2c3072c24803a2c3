/*
 * Checks a call's option bits in two steps: first against the set its kind takes, then against the
 * groups whose bits exclude each other. The order decides the cause when both fail. CallKind's
 * values index the first table, so its rows must keep the enum's order.
 */
#include "numbers/call_options.h"

#include "letrado_money.h"

namespace {

constexpr unsigned Everywhere = LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8 | LETRADO_MONEY_ASCII |
                                LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE;

// By CallKind.
constexpr unsigned Taken[] = {
    Everywhere | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UN_MIL,
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE |
        LETRADO_MONEY_DECIMAL_POINT,
    Everywhere | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE,
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL,
};

// Sets of bits of which at most one may be given.
constexpr unsigned OneOf[] = {
    LETRADO_MONEY_UPPER | LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE,
    LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL,
};

}  // namespace

int CheckCallOptions(CallKind kind, unsigned options) {
  if ((options & ~Taken[static_cast<int>(kind)]) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  for (unsigned set : OneOf) {
    const unsigned given = options & set;
    // Clearing the lowest set bit leaves something only if two or more were given: UPPER with
    // TITLE is 257, and 257 & 256 is 256, a conflict; TITLE alone gives 256 & 255, 0.
    if ((given & (given - 1)) != 0) return LETRADO_CAUSE_CONFLICTING_OPTIONS;
  }
  return LETRADO_CAUSE_NONE;
}
