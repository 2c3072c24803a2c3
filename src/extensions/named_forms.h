/*
 * named_forms.h - the named forms' names, for the hosts written in C (the
 * PHP and PostgreSQL extensions) that take a form as a name or a template.
 *
 * LetradoNamedForm(form)
 *   Takes a form argument and gives the header's template when it is one
 *   of the names ("fraction", "mx", "me", "con", "sunat", "m-cte",
 *   "cents-words"), else the argument itself, which the library then reads
 *   as a template (and refuses, with its cause, if it is not one):
 *
 *     LetradoNamedForm("sunat")      -> LETRADO_FORM_SUNAT
 *     LetradoNamedForm("SON {words}") -> "SON {words}"
 *     LetradoNamedForm(NULL)         -> NULL (no form)
 */
#ifndef LETRADO_EXTENSIONS_NAMED_FORMS_H
#define LETRADO_EXTENSIONS_NAMED_FORMS_H

#include <letrado_money.h>
#include <stddef.h>
#include <string.h>

static const char *LetradoNamedForm(const char *form) {
  static const struct {
    const char *name;
    const char *form;
  } named[] = {
      {"fraction", LETRADO_FORM_FRACTION},
      {"mx", LETRADO_FORM_MX},
      {"me", LETRADO_FORM_ME},
      {"con", LETRADO_FORM_CON},
      {"sunat", LETRADO_FORM_SUNAT},
      {"m-cte", LETRADO_FORM_M_CTE},
      {"cents-words", LETRADO_FORM_CENTS_WORDS},
  };
  for (size_t i = 0; form && i < sizeof named / sizeof named[0]; ++i) {
    if (strcmp(form, named[i].name) == 0) {
      return named[i].form;
    }
  }
  return form;
}

#endif /* LETRADO_EXTENSIONS_NAMED_FORMS_H */
