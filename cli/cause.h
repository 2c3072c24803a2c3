/*
 * cause.h - why a library gave no text, in the library's own words: the
 * cause's short name (LetradoCauseName) and its message (LetradoCauseText),
 * so that the command and every binding name a failure alike and none of
 * them works the cause out again.
 *
 * CauseReason(cause)
 *   Takes a LETRADO_CAUSE_* code and gives "NAME (TEXT)". A call that gave
 *   no text although the library sees no cause in its arguments (code 0)
 *   can only have run out of memory, and is named as
 *   LETRADO_CAUSE_OUT_OF_MEMORY:
 *     LETRADO_CAUSE_TOO_LARGE  -> "too-large (...the library's text...)"
 *     0                        -> "out-of-memory (...)"
 *
 * IsAmountCause(cause)
 *   Whether the cause lies in the amount's text alone (malformed, too
 *   long), so that a message about it names the amount first.
 */
#ifndef LETRADO_CLI_CAUSE_H
#define LETRADO_CLI_CAUSE_H

#include <string>

namespace letrado_cli {

std::string CauseReason(int cause);
bool IsAmountCause(int cause);

}  // namespace letrado_cli

#endif
