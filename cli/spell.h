/*
 * spell.h - the command's one call into the library, as any host makes it.
 *
 * SpellAmount(amount, places)
 *   Calls TranslateNumberToWords(amount, places), locks the returned block,
 *   copies its NUL-terminated Windows-1252 text, unlocks the block and frees
 *   it with GlobalFree. Gives the text, or nothing when the library returned
 *   no block or the block could not be locked (the block is freed then too).
 *   When the copy cannot be allocated, the block is freed and the
 *   std::bad_alloc goes on to the caller.
 *     SpellAmount(0.25, 2) -> "cero 25 / 100"
 */
#ifndef LETRADO_CLI_SPELL_H
#define LETRADO_CLI_SPELL_H

#include <optional>
#include <string>

namespace letrado_cli {

std::optional<std::string> SpellAmount(double amount, int places);

}  // namespace letrado_cli

#endif
