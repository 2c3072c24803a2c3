/*
 * exit_status.h - the command's exit statuses, written once:
 *   ExitSuccess  0  every amount was spelled;
 *   ExitFailure  1  an amount, places or input line could not be read,
 *                   spelled or named exactly, or a standard stream failed
 *                   (and, with no message, when the reader of standard
 *                   output went away);
 *   ExitUsage    2  the command line itself is wrong: an unknown option,
 *                   a missing, bad or contradicting option value, an
 *                   unknown currency code, too many arguments.
 */
#ifndef LETRADO_CLI_EXIT_STATUS_H
#define LETRADO_CLI_EXIT_STATUS_H

namespace letrado_cli {

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

}  // namespace letrado_cli

#endif
