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

enum class CallKind { Money, Number, Ordinal, Date };

int CheckCallOptions(CallKind kind, unsigned options);

#endif
