#include "libraries.h"

#include "letrado_money.h"

namespace letrado_cli {

bool TakeText(HGLOBAL block, std::string* words) {
  if (block == nullptr) return false;
  bool spelled = false;
  if (const char* locked = static_cast<const char*>(GlobalLock(block))) {
    try {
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
                         if (length < 0) return -length;
                         words->assign(text, static_cast<std::size_t>(length));
                         return LETRADO_CAUSE_NONE;
                       },
                       [](double amount, int places, std::string* words) {
                         if (TakeText(TranslateNumberToWords(amount, places), words))
                           return LETRADO_CAUSE_NONE;
                         return LetradoCoreCause(amount, places);
                       }};

const MoneyLibrary Money{[](const char* amount, const MoneySettings& settings, std::string* words) {
                           return TakeText(SpellMoneyForm(amount, settings.currency.c_str(),
                                                          settings.options, settings.form.c_str()),
                                           words);
                         },
                         [](const char* amount, const MoneySettings& settings) {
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

}  // namespace letrado_cli
