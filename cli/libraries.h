/*
 * libraries.h - the command's calls into the libraries, each through its
 * public header, as any host makes them: the core form (SpellDecimal's
 * buffer call for a decimal, TranslateNumberToWords for a double), the
 * money form (SpellMoneyForm) and the cheque lines (ChequeLines), and for
 * each the library's cause of a NULL.
 *
 * TakeText(block, words)
 *   The text of a block the library returned: puts its bytes in *words
 *   (keeping its capacity from one call to the next) and gives true, or
 *   gives false when there is no block or it could not be locked (the block
 *   is freed then too). When the copy cannot be allocated, the block is
 *   freed and the std::bad_alloc goes on to the line that asked.
 *
 * Core, Money, Cheque, Number, Ordinal, Date, Reader
 *   The CoreLibrary (request.h), MoneyLibrary (money_request.h),
 *   ChequeLibrary (cheque_layout.h), TextLibrary (text_request.h) and
 *   ReadLibrary (read_request.h) of the real libraries; a null or empty form is SpellMoney's own
 * line, as the library has it.
 *
 * OptionsCause(spelling, options)
 *   The library's cause for the options alone in the call of a spelling
 *   (options.h), asked with a text every call spells ("0" in MXN, "1",
 *   "1", "2000-01-01"): 0 when it takes them, undefined-option for a bit
 *   it does not take, conflicting-options for bits that exclude each
 *   other. The command asks it which option goes with which call.
 */
#ifndef LETRADO_CLI_LIBRARIES_H
#define LETRADO_CLI_LIBRARIES_H

#include <string>

#include "cheque_layout.h"
#include "letrado.h"
#include "money_request.h"
#include "options.h"
#include "read_request.h"
#include "request.h"
#include "text_request.h"

namespace letrado_cli {

bool TakeText(HGLOBAL block, std::string* words);

extern const CoreLibrary Core;
extern const MoneyLibrary Money;
extern const ChequeLibrary Cheque;
extern const TextLibrary Number;
extern const TextLibrary Ordinal;
extern const TextLibrary Date;
extern const ReadLibrary Reader;

int OptionsCause(Spelling spelling, unsigned options);

}  // namespace letrado_cli

#endif
