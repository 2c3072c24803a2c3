/*
 * failure_cause.h - why the library gave no text for an amount and places.
 *
 * The library's only failure signal is a null result. It gives one when the
 * amount is NaN or infinite, when the amount times 10^places overflows, when
 * the integral part after rounding is 10^39 or more (more groups than there
 * are scale words), and when an allocation fails. All but the last follow
 * from the amount and places, so the command works the cause out itself.
 *
 * NullResultCause(amount, places)
 *   Takes the amount and places of a call that gave no text (places clamped
 *   to 0..20 as the library clamps them) and gives the cause in words, by
 *   the library's rounding: scaled = |amount| * 10^places, rounded =
 *   floor(scaled + 0.5), integral = floor(rounded / 10^places).
 *     NaN                     -> "not a number"
 *     -inf                    -> "infinite"
 *     1e300, 10 places        -> "the amount times 10^places overflows"
 *     1e39 (the next double above the one nearest 10^39), 0 places
 *                             -> "too large to spell (10^39 or more)"
 *     123.45, 2 places        -> "out of memory" (a spellable amount: only
 *                                an allocation can have failed)
 */
#ifndef LETRADO_CLI_FAILURE_CAUSE_H
#define LETRADO_CLI_FAILURE_CAUSE_H

namespace letrado_cli {

const char* NullResultCause(double amount, int places);

}  // namespace letrado_cli

#endif
