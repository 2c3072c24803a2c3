// The named forms by their names, for the command and the bindings, which
// take a form as a name or a template and keep no list of their own.
#include <cstring>

#include "letrado_money.h"

namespace {

struct NamedForm {
  const char* name;
  const char* form;
};

constexpr NamedForm Forms[] = {
    {"fraction", LETRADO_FORM_FRACTION},
    {"mx", LETRADO_FORM_MX},
    {"me", LETRADO_FORM_ME},
    {"con", LETRADO_FORM_CON},
    {"sunat", LETRADO_FORM_SUNAT},
    {"m-cte", LETRADO_FORM_M_CTE},
    {"cents-words", LETRADO_FORM_CENTS_WORDS},
};

// The names in the table's order, blank-separated, made from the table.
struct NameList {
  char text[sizeof Forms / sizeof Forms[0] * 16];
};

constexpr NameList MakeNames() {
  NameList list{};
  int at = 0;
  for (const NamedForm& form : Forms) {
    if (at != 0) list.text[at++] = ' ';
    for (const char* c = form.name; *c != '\0'; ++c) list.text[at++] = *c;
  }
  return list;
}

constexpr NameList Names = MakeNames();

}  // namespace

extern "C" {

LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoMoneyNamedForm(const char* name) {
  if (name == nullptr) return nullptr;
  for (const NamedForm& form : Forms) {
    if (std::strcmp(form.name, name) == 0) return form.form;
  }
  return nullptr;
}

LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoMoneyFormNames(void) { return Names.text; }

}  // extern "C"
