/*
 * named_forms.h - a form argument as the hosts written in C (the PHP and
 * PostgreSQL extensions) take it: a named form's name or a template.
 *
 * LetradoNamedForm(form)
 *   Takes a form argument and gives the library's template when it is the
 *   name of one of its named forms (LetradoMoneyNamedForm: "fraction",
 *   "mx", "sunat", ...), else the argument itself, which the library then
 *   reads as a template (and refuses, with its cause, if it is not one).
 *   The names are the library's, so no host keeps a list of them:
 *
 *     LetradoNamedForm("sunat")      -> LETRADO_FORM_SUNAT
 *     LetradoNamedForm("SON {words}") -> "SON {words}"
 *     LetradoNamedForm(NULL)         -> NULL (no form)
 */
#ifndef LETRADO_EXTENSIONS_NAMED_FORMS_H
#define LETRADO_EXTENSIONS_NAMED_FORMS_H

#include <letrado_money.h>
#include <stddef.h>

static const char *LetradoNamedForm(const char *form) {
  const char *named = LetradoMoneyNamedForm(form);
  return named != NULL ? named : form;
}

#endif /* LETRADO_EXTENSIONS_NAMED_FORMS_H */
