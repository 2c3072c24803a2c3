/*
 * wide_arguments.h - the command's arguments as text, the one place that
 * knows how each system hands them over.
 *
 * On POSIX systems the arguments are argv's bytes, as the terminal or the
 * calling program wrote them (UTF-8 on any current system). A Windows
 * program gets its command line as UTF-16, and argv holds it converted to
 * the ANSI code page, where every character that page lacks is lost ("?")
 * and «€» is 0x80, not UTF-8. So on Windows the command starts at wmain
 * (linked with -municode) and takes the wide arguments as UTF-8.
 *
 * Utf8Arguments(argc, wide)            (Windows only)
 *   The wide arguments in UTF-8, argv[0] included: L"\u20AC" -> "\xE2\x82\xAC".
 *   A lone surrogate, which has no UTF-8, keeps the three bytes of its
 *   code point (L"\xD800" -> "\xED\xA0\x80"), which are not UTF-8: the
 *   library refuses such an argument with that argument's own cause
 *   (amount malformed-amount, currency unknown-currency, form
 *   form-encoding), as it refuses any text that is not UTF-8.
 *
 * FormInWindows1252(form)
 *   A form (or the words to read back) for --encoding cp1252, where the
 *   library takes Windows-1252 bytes. On POSIX systems the argument's bytes are already what was
 *   meant, and are kept. On Windows the UTF-8 argument is converted to
 *   Windows-1252 ("\xE2\x82\xAC" -> "\x80"); false, the form unchanged,
 *   when a character has no byte there («₡», the colón sign).
 */
#ifndef LETRADO_CLI_WIDE_ARGUMENTS_H
#define LETRADO_CLI_WIDE_ARGUMENTS_H

#include <string>
#include <vector>

namespace letrado_cli {

#ifdef _WIN32
std::vector<std::string> Utf8Arguments(int argc, wchar_t** wide);
#endif
bool FormInWindows1252(std::string* form);

}  // namespace letrado_cli

#endif
