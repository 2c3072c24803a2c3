// call_options.h - which option bits each kind of call takes, and which
// of them cannot go together: one table for the money calls, the plain
// numbers, the ordinals and the dates.
//
//   bit                  money  number  ordinal  date
//   UPPER           1     yes    yes     yes      yes
//   CENTS_WORDS     2     yes     -       -        -
//   UTF8            4     yes    yes     yes      yes
//   UN_MIL          8     yes    yes      -       yes (the year)
//   ASCII          16     yes    yes     yes      yes
//   FEMININE       32      -     yes     yes       -
//   APOCOPE        64      -     yes     yes       -
//   CAPITALIZE    128     yes    yes     yes      yes
//   TITLE         256     yes    yes     yes      yes
//   DECIMAL_POINT 512      -     yes      -        -
//   DAY_FIRST    1024      -      -       -       yes
//   NOTARIAL     2048      -      -       -       yes
//
// CheckCallOptions(kind, options) gives 0, or the first cause of:
// LETRADO_CAUSE_UNDEFINED_OPTION for a bit the kind does not take, then
// LETRADO_CAUSE_CONFLICTING_OPTIONS for two or three of UPPER, CAPITALIZE
// and TITLE, or DAY_FIRST with NOTARIAL. Every call checks its options so,
// before it reads anything else.
// Example: CheckCallOptions(CallKind::Ordinal, LETRADO_MONEY_UN_MIL)
//            -> LETRADO_CAUSE_UNDEFINED_OPTION;
//          CheckCallOptions(CallKind::Money,
//                           LETRADO_MONEY_UPPER | LETRADO_MONEY_TITLE)
//            -> LETRADO_CAUSE_CONFLICTING_OPTIONS.
#ifndef LETRADO_NUMBERS_CALL_OPTIONS_H
#define LETRADO_NUMBERS_CALL_OPTIONS_H

#include "letrado_money.h"

enum class CallKind { Money, Number, Ordinal, Date };

namespace call_options {

inline constexpr unsigned Everywhere = LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8 |
                                       LETRADO_MONEY_ASCII | LETRADO_MONEY_CAPITALIZE |
                                       LETRADO_MONEY_TITLE;

// By CallKind.
inline constexpr unsigned Taken[] = {
    Everywhere | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UN_MIL,
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE |
        LETRADO_MONEY_DECIMAL_POINT,
    Everywhere | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE,
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL,
};

// Sets of bits of which at most one may be given.
inline constexpr unsigned OneOf[] = {
    LETRADO_MONEY_UPPER | LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE,
    LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL,
};

}  // namespace call_options

// Inline: every call makes it, the money calls on their quickest path.
inline int CheckCallOptions(CallKind kind, unsigned options) {
  using namespace call_options;
  if ((options & ~Taken[static_cast<int>(kind)]) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  // No bit that excludes another but UPPER: nothing to check.
  if ((options & ~LETRADO_MONEY_UPPER & (OneOf[0] | OneOf[1])) == 0) return LETRADO_CAUSE_NONE;
  for (unsigned set : OneOf) {
    const unsigned given = options & set;
    if ((given & (given - 1)) != 0) return LETRADO_CAUSE_CONFLICTING_OPTIONS;
  }
  return LETRADO_CAUSE_NONE;
}

#endif
