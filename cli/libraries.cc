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

const CoreLibrary Core{[](double amount, int places, std::string* words) {
                         return TakeText(TranslateNumberToWords(amount, places), words);
                       },
                       [](double amount, int places) { return LetradoCoreCause(amount, places); }};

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
