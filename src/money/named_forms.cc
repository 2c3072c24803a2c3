// The named forms by their names, for the command and the bindings, which
// take a form as a name or a template and keep no list of their own.
#include "money/named_forms.h"

#include <cstring>

#include "letrado_money.h"

namespace {

// Every name is shorter than this; a longer text is no name.
constexpr std::size_t NameLimit = 32;
static_assert(FormNamesSize < NameLimit * NamedFormCount, "a name shorter than NameLimit");

}  // namespace

extern "C" {

LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoMoneyNamedForm(const char* name) {
  if (name == nullptr) return nullptr;
  const int row = FindNamedForm(std::string_view(name, strnlen(name, NameLimit)));
  return row >= 0 ? NamedFormTable[row].form.data() : nullptr;
}

LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoMoneyFormNames(void) {
  return FormNames.text;
}

}  // extern "C"
