/*
 * Binds the library's functions to the callable tables that the rest of the command is handed,
 * evening out two styles of result. Calls that return a global memory block pass through TakeText,
 * and their cause is asked in a separate call with the same arguments. Calls that fill a buffer
 * return a length or a negated cause, which becomes a string or a positive cause. OptionsCause
 * reuses some of these bindings with fixed texts.
 */
#include "libraries.h"

#include "letrado_money.h"

namespace letrado_cli {

bool TakeText(HGLOBAL block, std::string* words) {
  if (block == nullptr) return false;
  bool spelled = false;
  // A failed lock leaves spelled false and still reaches the GlobalFree below, so the block does
  // not leak.
  if (const char* locked = static_cast<const char*>(GlobalLock(block))) {
    try {
      // The copy ends at the block's first NUL. It may throw, so the handler has to undo the lock
      // and free the block before passing the exception on.
      words->assign(locked);
      spelled = true;
    } catch (...) {
      GlobalUnlock(block);
      GlobalFree(block);
      throw;
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return spelled;
}

const CoreLibrary Core{[](const char* amount, int places, std::string* words) {
                         char text[LETRADO_MONEY_MAX_TEXT_SIZE];
                         const int length =
                             LetradoSpellDecimalInto(text, sizeof text, amount, places);
                         // A negative length is the cause with its sign turned: -3 comes back as
                         // cause 3, and *words is left as it was.
                         if (length < 0) return -length;
                         words->assign(text, static_cast<std::size_t>(length));
                         return LETRADO_CAUSE_NONE;
                       },
                       [](double amount, int places, std::string* words) {
                         if (TakeText(TranslateNumberToWords(amount, places), words))
                           return LETRADO_CAUSE_NONE;
                         // The block call says nothing about why it gave no text, so the same
                         // amount and places are put to the cause function.
                         return LetradoCoreCause(amount, places);
                       }};

const MoneyLibrary Money{[](const char* amount, const MoneySettings& settings, std::string* words) {
                           return TakeText(SpellMoneyForm(amount, settings.currency.c_str(),
                                                          settings.options, settings.form.c_str()),
                                           words);
                         },
                         [](const char* amount, const MoneySettings& settings) {
                           // These are the same four arguments as in the spelling call above, so
                           // the cause belongs to that very request.
                           return LetradoMoneyCause(amount, settings.currency.c_str(),
                                                    settings.options, settings.form.c_str());
                         }};

const ChequeLibrary Cheque{
    [](const std::string& text, const ChequeSettings& settings, std::string* lines) {
      return TakeText(ChequeLines(text.c_str(), settings.options, settings.firstWidth,
                                  settings.width, settings.lines, settings.fill),
                      lines);
    },
    [](const std::string& text, const ChequeSettings& settings) {
      return LetradoChequeLinesCause(text.c_str(), settings.options, settings.firstWidth,
                                     settings.width, settings.lines, settings.fill);
    }};

namespace {

// The words of one of the buffer calls of a text and options, or its cause.
using IntoCall = int(LETRADO_MONEY_CALL*)(char*, int, const char*, unsigned);

// Shared by the three text tables below, which differ only in their label and the call they pass
// in. The text is built in a stack buffer, and *words changes only on success.
int WordsInto(IntoCall call, const char* text, unsigned options, std::string* words) {
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int length = call(buffer, sizeof buffer, text, options);
  if (length < 0) return -length;
  words->assign(buffer, static_cast<std::size_t>(length));
  return LETRADO_CAUSE_NONE;
}

}  // namespace

const TextLibrary Number{"a number", [](const char* text, unsigned options, std::string* words) {
                           return WordsInto(LetradoSpellNumberInto, text, options, words);
                         }};
const TextLibrary Ordinal{"an ordinal", [](const char* text, unsigned options, std::string* words) {
                            return WordsInto(LetradoSpellOrdinalInto, text, options, words);
                          }};
const TextLibrary Date{"a date", [](const char* text, unsigned options, std::string* words) {
                         return WordsInto(LetradoSpellDateInto, text, options, words);
                       }};

const ReadLibrary Reader{
    [](const char* text, const ReadSettings& settings, std::string* amount, int* where) {
      // One byte more than the longest amount, for the terminating NUL.
      char buffer[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
      const int length = LetradoReadMoney(buffer, sizeof buffer, text, settings.currency.c_str(),
                                          settings.options, where);
      if (length < 0) return -length;
      amount->assign(buffer, static_cast<std::size_t>(length));
      return LETRADO_CAUSE_NONE;
    },
    [](const char* amount, const char* text, const ReadSettings& settings) {
      // Unlike the length above, this result is already a cause and is returned without turning
      // its sign.
      return LetradoCheckMoney(amount, settings.currency.c_str(), text, settings.options);
    }};

int OptionsCause(Spelling spelling, unsigned options) {
  std::string words;
  switch (spelling) {
    case Spelling::Money:
      // Only the cause is asked here, so no words are produced; the other spellings write theirs
      // to a scratch string that is dropped.
      return LetradoMoneyCause("0", "MXN", options, nullptr);
    case Spelling::Number:
      return Number.spell("1", options, &words);
    case Spelling::Ordinal:
      return Ordinal.spell("1", options, &words);
    case Spelling::Date:
      return Date.spell("2000-01-01", options, &words);
    case Spelling::Core:
      break;
  }
  // The core calls bound above take no options, so for them any set bit is undefined.
  return options == 0 ? LETRADO_CAUSE_NONE : LETRADO_CAUSE_UNDEFINED_OPTION;
}

}  // namespace letrado_cli
